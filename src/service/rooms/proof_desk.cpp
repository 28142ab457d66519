#include "service/rooms/proof_desk.hpp"

#include <exception>
#include <utility>

namespace tw::rooms {

ProofDesk::ProofDesk(IdentityCheck identities, std::size_t maxWaiting)
    : identities_(std::move(identities)),
      maxWaiting_(maxWaiting),
      worker_([this](const std::stop_token& stop) { Work(stop); }) {}

ProofDesk::~ProofDesk() {
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

bool ProofDesk::Ask(std::uint64_t ticket, std::string userId, std::string secret) {
    {
        const std::scoped_lock lock(mutex_);
        if (questions_.size() + checking_ >= maxWaiting_) return false;
        questions_.push_back({ticket, std::move(userId), std::move(secret)});
    }
    asked_.notify_one();
    return true;
}

std::vector<ProofDesk::Answer> ProofDesk::TakeAnswers() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(answers_, {});
}

void ProofDesk::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (asked_.wait(lock, stop, [&] { return !questions_.empty(); }) && !stop.stop_requested()) {
        Question question = std::move(questions_.front());
        questions_.pop_front();
        ++checking_;
        lock.unlock();
        bool proven = false;
        try {
            proven = identities_ && identities_(question.userId, question.secret);
        } catch (const std::exception&) {
            // An identity that cannot be checked is not proven; the player may say hello again.
        }
        lock.lock();
        --checking_;
        answers_.push_back({question.ticket, proven});
    }
}

}  // namespace tw::rooms
