#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tw::service {

/// Holds the answers that are being sent, within a budget of bytes in all and a share of each address
/// block (see ShareFits). Answers of the same bytes share one copy: a crowd that asks for one large
/// object and never reads holds it once. A block is charged once for each copy that its answers hold,
/// and the budget once for each copy. Any thread may call it.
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

    AnswerShelf(std::size_t totalBytes, std::size_t bytesPerBlock)
        : totalBytes_(totalBytes), bytesPerBlock_(bytesPerBlock) {}
    ~AnswerShelf();

    /// An empty hold when the answer does not fit.
    Held Shelve(const std::string& block, std::string bytes);

private:
    void Release(Copy* copy, const std::string& block);

    const std::size_t totalBytes_;
    const std::size_t bytesPerBlock_;
    std::mutex mutex_;
    std::size_t held_ = 0;
    std::unordered_map<std::string, std::size_t> heldByBlock_;
    /// The copies that may be shared, by a digest of their size and ends.
    std::unordered_multimap<std::size_t, Copy*> shared_;
};

}  // namespace tw::service
