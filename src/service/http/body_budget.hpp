#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace tw::service {

/// Whether `bytes` more fit a budget of `total` of which `held` are taken, `ofBlock` of them by the
/// block that asks. A block holds at most `perBlock`, and never more than a quarter of what is still
/// free, so that a few greedy blocks always leave room for a new one.
bool ShareFits(std::size_t held, std::size_t ofBlock, std::size_t bytes, std::size_t total,
               std::size_t perBlock);

/// Bounds the bytes of all request bodies held at once, and the share of one address block (see
/// ShareFits), so that no crowd of half-sent bodies can take the server's memory. Any thread may call it.
class BodyBudget {
public:
    /// Bytes held from a take until it is destroyed.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept { *this = std::move(other); }
        Share& operator=(Share&& other) noexcept;
        ~Share() { Return(); }

        explicit operator bool() const { return budget_ != nullptr; }

    private:
        friend class BodyBudget;
        Share(BodyBudget* budget, std::string block, std::size_t bytes)
            : budget_(budget), block_(std::move(block)), bytes_(bytes) {}
        void Return();

        BodyBudget* budget_ = nullptr;
        std::string block_;
        std::size_t bytes_ = 0;
    };

    BodyBudget(std::size_t totalBytes, std::size_t bytesPerBlock)
        : totalBytes_(totalBytes), bytesPerBlock_(bytesPerBlock) {}

    /// An empty share when the bytes do not fit.
    Share Take(const std::string& block, std::size_t bytes);

private:
    void Give(const std::string& block, std::size_t bytes);

    const std::size_t totalBytes_;
    const std::size_t bytesPerBlock_;
    std::mutex mutex_;
    std::size_t held_ = 0;
    std::unordered_map<std::string, std::size_t> heldByBlock_;
};

}  // namespace tw::service
