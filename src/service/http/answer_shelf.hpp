#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tw::service {

/// Holds the answers that are being sent. Large ones stay within a budget of bytes in all and a share of
/// each address block (see ShareFits). Answers of the same bytes share one copy: a crowd that asks for one
/// large object and never reads holds it once. A block is charged once for each copy that its answers
/// hold, and the budget once for each copy. Small answers and refusals are never held to the budget, so
/// that however full it is they can always be sent: a connection holds one answer at a time, so they are
/// bounded by the connections. Any thread may call it.
class AnswerShelf {
public:
    struct Copy;

    /// One answer's hold on its copy, from its shelving until it is destroyed.
    class Held {
    public:
        Held() = default;
        Held(Held&& other) noexcept { *this = std::move(other); }
        Held& operator=(Held&& other) noexcept;
        ~Held() { Release(); }

        explicit operator bool() const { return copy_ != nullptr; }
        std::string_view Bytes() const;

    private:
        friend class AnswerShelf;
        Held(AnswerShelf* shelf, Copy* copy, std::string block)
            : shelf_(shelf), copy_(copy), block_(std::move(block)) {}
        void Release();

        AnswerShelf* shelf_ = nullptr;
        Copy* copy_ = nullptr;
        std::string block_;
    };

    /// Answers under `smallBytes` are small.
    AnswerShelf(std::size_t totalBytes, std::size_t bytesPerBlock, std::size_t smallBytes)
        : totalBytes_(totalBytes), bytesPerBlock_(bytesPerBlock), smallBytes_(smallBytes) {}
    ~AnswerShelf();

    /// An empty hold when a large answer does not fit; a small one always does.
    Held Shelve(const std::string& block, std::string bytes);
    /// A refusal, whatever its size, which is never held to the budget.
    Held ShelveRefusal(const std::string& block, std::string bytes);

private:
    void Release(Copy* copy, const std::string& block);

    const std::size_t totalBytes_;
    const std::size_t bytesPerBlock_;
    const std::size_t smallBytes_;
    std::mutex mutex_;
    std::size_t held_ = 0;
    std::unordered_map<std::string, std::size_t> heldByBlock_;
    /// The copies that may be shared, by a digest of their size and ends.
    std::unordered_multimap<std::size_t, Copy*> shared_;
};

}  // namespace tw::service
