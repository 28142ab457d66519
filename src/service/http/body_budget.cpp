#include "service/http/body_budget.hpp"

namespace tw::service {

bool ShareFits(std::size_t held, std::size_t ofBlock, std::size_t bytes, std::size_t total,
               std::size_t perBlock) {
    constexpr std::size_t kShareOfFree = 4;
    const std::size_t free = total > held ? total - held : 0;
    return bytes <= free && ofBlock + bytes <= perBlock && ofBlock * kShareOfFree < free;
}

BodyBudget::Share& BodyBudget::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        Return();
        budget_ = std::exchange(other.budget_, nullptr);
        block_ = std::move(other.block_);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

void BodyBudget::Share::Return() {
    if (budget_) budget_->Give(block_, bytes_);
    budget_ = nullptr;
}

BodyBudget::Share BodyBudget::Take(const std::string& block, std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    std::size_t& ofBlock = heldByBlock_[block];
    if (!ShareFits(held_, ofBlock, bytes, totalBytes_, bytesPerBlock_)) {
        if (ofBlock == 0) heldByBlock_.erase(block);
        return {};
    }
    held_ += bytes;
    ofBlock += bytes;
    return {this, block, bytes};
}

void BodyBudget::Give(const std::string& block, std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    held_ -= bytes;
    const auto ofBlock = heldByBlock_.find(block);
    if ((ofBlock->second -= bytes) == 0) heldByBlock_.erase(ofBlock);
}

}  // namespace tw::service
