/*
 * Admits bytes by one rule and books them twice, in a total and under their block. Take checks and
 * books under one lock, so two growing shares cannot both claim the same room. A Share remembers
 * what it took and gives back exactly that.
 */
#include "service/http/body_budget.hpp"

namespace tw::service {

bool ShareFits(std::size_t held, std::size_t ofBlock, std::size_t bytes, std::size_t total,
               std::size_t perBlock) {
    constexpr std::size_t kShareOfFree = 4;
    // Testing held first keeps the subtraction from wrapping. With total 100, held 20 and an empty
    // block, 16 bytes fit, as a quarter of the 64 left is 16; 17 do not, as 63 / 4 is 15.
    if (held > total || bytes > total - held) return false;
    const std::size_t freeAfter = total - held - bytes;
    const std::size_t ofBlockAfter = ofBlock + bytes;
    return ofBlockAfter <= perBlock && ofBlockAfter <= freeAfter / kShareOfFree;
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

bool BodyBudget::Share::Grow(std::size_t more) {
    if (!budget_ || !budget_->Take(block_, more)) return false;
    bytes_ += more;
    return true;
}

void BodyBudget::Share::Return() {
    // A share that never grew may have no entry in the map, and Give does not check for one.
    if (budget_ && bytes_ > 0) budget_->Give(block_, bytes_);
    budget_ = nullptr;
    bytes_ = 0;
}

bool BodyBudget::Take(const std::string& block, std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    const auto found = heldByBlock_.find(block);
    const std::size_t ofBlock = found == heldByBlock_.end() ? 0 : found->second;
    if (!ShareFits(held_, ofBlock, bytes, totalBytes_, bytesPerBlock_)) return false;
    held_ += bytes;
    heldByBlock_[block] = ofBlock + bytes;
    return true;
}

void BodyBudget::Give(const std::string& block, std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    held_ -= bytes;
    const auto ofBlock = heldByBlock_.find(block);
    if ((ofBlock->second -= bytes) == 0) heldByBlock_.erase(ofBlock);
}

}  // namespace tw::service
