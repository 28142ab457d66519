#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace tw::service {

/// Bounds the bytes of all request bodies held at once, and the share of one address block, so that
/// no crowd of half-sent bodies can take the server's memory. Any thread may call it.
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
