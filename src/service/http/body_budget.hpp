#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace tw::service {

/// Whether a block that holds `ofBlock` of a budget of `total`, of which `held` are taken in all, may take
/// `bytes` more: what it would then hold stays within `perBlock` and within a quarter of what would still
/// be free. So a block that holds nothing cannot take everything, every taker leaves room behind it, and
/// however many blocks are greedy, each new one still finds a share.
bool ShareFits(std::size_t held, std::size_t ofBlock, std::size_t bytes, std::size_t total,
               std::size_t perBlock);

/// Bounds the bytes of all request bodies held at once, and the share of one address block (see
/// ShareFits), so that no crowd of half-sent bodies can take the server's memory. A body holds only what
/// has come of it, and grows its share as more comes. Any thread may call it.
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
        std::size_t Bytes() const { return bytes_; }
        /// False, and nothing changes, when the block's share or the budget has no room for `more`.
        bool Grow(std::size_t more);

    private:
        friend class BodyBudget;
        Share(BodyBudget* budget, std::string block) : budget_(budget), block_(std::move(block)) {}
        void Return();

        BodyBudget* budget_ = nullptr;
        std::string block_;
        std::size_t bytes_ = 0;
    };

    BodyBudget(std::size_t totalBytes, std::size_t bytesPerBlock)
        : totalBytes_(totalBytes), bytesPerBlock_(bytesPerBlock) {}

    /// A share of nothing yet, for a body that is about to come.
    Share Open(const std::string& block) { return {this, block}; }

private:
    bool Take(const std::string& block, std::size_t bytes);
    void Give(const std::string& block, std::size_t bytes);

    const std::size_t totalBytes_;
    const std::size_t bytesPerBlock_;
    std::mutex mutex_;
    std::size_t held_ = 0;
    std::unordered_map<std::string, std::size_t> heldByBlock_;
};

}  // namespace tw::service
