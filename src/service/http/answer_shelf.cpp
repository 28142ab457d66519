#include "service/http/answer_shelf.hpp"

#include <functional>
#include <utility>

#include "service/http/body_budget.hpp"

namespace tw::service {
namespace {

/// Smaller answers are too many and too cheap to be worth looking for a twin.
constexpr std::size_t kLeastShared = 64 << 10;
constexpr std::size_t kDigestedEnd = 4 << 10;

/// Cheap, and enough to tell most answers apart; those that agree are compared in full.
std::size_t DigestOf(std::string_view bytes) {
    const std::hash<std::string_view> hash;
    return hash(bytes.substr(0, kDigestedEnd)) ^ (hash(bytes.substr(bytes.size() - kDigestedEnd)) * 31) ^
           bytes.size();
}

}  // namespace

struct AnswerShelf::Copy {
    std::string bytes;
    std::size_t digest = 0;
    bool isShared = false;
    bool isCounted = true;  ///< In the budget, and in the shares of the blocks that hold it.
    std::unordered_map<std::string, unsigned> holdsByBlock;
};

AnswerShelf::Held& AnswerShelf::Held::operator=(Held&& other) noexcept {
    if (this != &other) {
        Release();
        shelf_ = std::exchange(other.shelf_, nullptr);
        copy_ = std::exchange(other.copy_, nullptr);
        block_ = std::move(other.block_);
    }
    return *this;
}

std::string_view AnswerShelf::Held::Bytes() const {
    return copy_->bytes;
}

void AnswerShelf::Held::Release() {
    if (copy_) shelf_->Release(copy_, block_);
    copy_ = nullptr;
}

AnswerShelf::~AnswerShelf() = default;

AnswerShelf::Held AnswerShelf::ShelveRefusal(const std::string& block, std::string bytes) {
    // Its one holder is the answer, so it needs no lock.
    return {this, new Copy{.bytes = std::move(bytes), .isCounted = false}, block};
}

AnswerShelf::Held AnswerShelf::Shelve(const std::string& block, std::string bytes) {
    if (bytes.size() < smallBytes_) return ShelveRefusal(block, std::move(bytes));
    const bool mayShare = bytes.size() >= kLeastShared;
    const std::size_t digest = mayShare ? DigestOf(bytes) : 0;
    const std::scoped_lock lock(mutex_);
    std::size_t& ofBlock = heldByBlock_[block];
    Copy* copy = nullptr;
    if (mayShare) {
        const auto [first, last] = shared_.equal_range(digest);
        for (auto twin = first; twin != last && !copy; ++twin) {
            if (twin->second->bytes == bytes) copy = twin->second;
        }
    }
    const std::size_t size = bytes.size();
    const bool blockHoldsIt = copy && copy->holdsByBlock.contains(block);
    // A copy already shelved is in the budget, so it fits there as if it came again.
    if (!blockHoldsIt &&
        !ShareFits(copy ? held_ - size : held_, ofBlock, size, totalBytes_, bytesPerBlock_)) {
        if (ofBlock == 0) heldByBlock_.erase(block);
        return {};
    }
    if (!copy) {
        copy = new Copy{.bytes = std::move(bytes), .digest = digest, .isShared = mayShare};
        if (mayShare) shared_.emplace(digest, copy);
        held_ += size;
    }
    if (!blockHoldsIt) ofBlock += size;
    if (ofBlock == 0) heldByBlock_.erase(block);
    ++copy->holdsByBlock[block];
    return {this, copy, block};
}

void AnswerShelf::Release(Copy* copy, const std::string& block) {
    if (!copy->isCounted) {
        delete copy;
        return;
    }
    const std::scoped_lock lock(mutex_);
    const auto holds = copy->holdsByBlock.find(block);
    if (--holds->second > 0) return;
    copy->holdsByBlock.erase(holds);
    if (const auto ofBlock = heldByBlock_.find(block); ofBlock != heldByBlock_.end()) {
        if ((ofBlock->second -= copy->bytes.size()) == 0) heldByBlock_.erase(ofBlock);
    }
    if (!copy->holdsByBlock.empty()) return;
    held_ -= copy->bytes.size();
    if (copy->isShared) {
        const auto [first, last] = shared_.equal_range(copy->digest);
        for (auto entry = first; entry != last; ++entry) {
            if (entry->second == copy) {
                shared_.erase(entry);
                break;
            }
        }
    }
    delete copy;
}

}  // namespace tw::service
