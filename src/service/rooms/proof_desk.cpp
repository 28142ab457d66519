/*
 * Answers hellos by two paths that end in the same `answers_` list. An id proven lately is checked
 * within Ask itself; the others queue for the worker, which looks up the key and remembers it if
 * the proof holds. One mutex guards the queue, the answers and the known players, and it is let go
 * only around the lookup. The known players are filed by age, by age within their block and by
 * block size, and these must change together.
 */
#include "service/rooms/proof_desk.hpp"

#include <exception>
#include <utility>

#include "engine/platform/digest.hpp"
#include "net/rooms/room_proof.hpp"

namespace tw::rooms {
namespace {

bool Proves(std::string_view key, std::string_view nonce, std::string_view answer) {
    return digest::SameInConstantTime(rooms::AnswerOf(key, nonce), answer);
}

}  // namespace

ProofDesk::ProofDesk(IdentityCheck identities, const Settings& settings)
    : identities_(std::move(identities)),
      settings_(settings),
      worker_([this](const std::stop_token& stop) { Work(stop); }) {}

ProofDesk::~ProofDesk() {
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

bool ProofDesk::Ask(std::uint64_t ticket, AddressBlock block, std::string userId, std::string nonce,
                    std::string answer) {
    {
        const std::scoped_lock lock(mutex_);
        if (const Known* known = Recall(userId)) {
            // A claimed id keeps its key for good, so what was proven once needs no database.
            const bool proven = Proves(known->key, nonce, answer);
            // Only a proof that holds renews the age and block; a wrong answer leaves the entry as
            // it was.
            if (proven) Remember(userId, known->key, block);
            answers_.push_back({ticket, proven});
            return true;
        }
        // The question in the worker's hands still counts: with `maxWaiting` 2, one being checked
        // and one queued turn a third away.
        if (questions_.size() + checking_ >= settings_.maxWaiting) return false;
        questions_.push_back({ticket, block, std::move(userId), std::move(nonce), std::move(answer)});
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
    // A stop ends the wait even while questions are queued, hence the second test; those left over
    // get no answer.
    while (asked_.wait(lock, stop, [&] { return !questions_.empty(); }) && !stop.stop_requested()) {
        Question question = std::move(questions_.front());
        questions_.pop_front();
        ++checking_;
        // The lookup may be slow, so Ask and TakeAnswers must be able to take the lock meanwhile.
        lock.unlock();
        std::optional<std::string> key;
        try {
            if (identities_) key = identities_(question.userId);
        } catch (const std::exception&) {
            // An identity that cannot be checked is not proven; the player may say hello again.
        }
        const bool proven = key && Proves(*key, question.nonce, question.answer);
        lock.lock();
        --checking_;
        if (proven) Remember(question.userId, std::move(*key), question.block);
        answers_.push_back({question.ticket, proven});
    }
}

const ProofDesk::Known* ProofDesk::Recall(const std::string& userId) {
    const auto found = known_.find(userId);
    if (found == known_.end()) return nullptr;
    if (std::chrono::steady_clock::now() - found->second.provenAt < settings_.knownFor) return &found->second;
    Forget(userId);
    return nullptr;
}

void ProofDesk::Remember(const std::string& userId, std::string key, AddressBlock block) {
    if (settings_.maxKnown == 0) return;
    const auto now = std::chrono::steady_clock::now();
    std::list<std::string>& inBlock = agesInBlock_[block];
    const std::size_t before = inBlock.size();
    if (const auto found = known_.find(userId); found != known_.end()) {
        Known& known = found->second;
        const AddressBlock was = known.block;
        std::list<std::string>& wasInBlock = agesInBlock_.at(was);
        const std::size_t wasBefore = wasInBlock.size();
        ages_.splice(ages_.begin(), ages_, known.age);
        // Splicing moves the node without invalidating its iterator, so `age` and `ageInBlock`
        // still point at the right names. Within one block this only moves the name to the front,
        // and no size changes.
        inBlock.splice(inBlock.begin(), wasInBlock, known.ageInBlock);
        known.provenAt = now;
        known.block = block;
        if (was != block) {
            Recount(was, wasBefore);
            Recount(block, before);
        }
        return;
    }
    ages_.push_front(userId);
    inBlock.push_front(userId);
    known_[userId] = {std::move(key), now, block, ages_.begin(), inBlock.begin()};
    Recount(block, before);
    if (known_.size() <= settings_.maxKnown) return;
    const auto& [most, crowded] = *largest_.rbegin();
    const std::string& oldest = ages_.back();
    // With `maxKnown` 4, a fifth player that brings one block to 4 costs that block its own
    // oldest, if the oldest of all sits in a block of 1. On equal sizes the oldest of all goes.
    // The newcomer is at the front of both lists, so it is never the one to go.
    Forget(most > agesInBlock_.at(known_.at(oldest).block).size() ? agesInBlock_.at(crowded).back() : oldest);
}

void ProofDesk::Forget(std::string userId) {  // A copy: it may be one of the names that go.
    const auto found = known_.find(userId);
    const AddressBlock block = found->second.block;
    std::list<std::string>& inBlock = agesInBlock_.at(block);
    const std::size_t before = inBlock.size();
    ages_.erase(found->second.age);
    inBlock.erase(found->second.ageInBlock);
    known_.erase(found);
    Recount(block, before);
}

void ProofDesk::Recount(AddressBlock block, std::size_t before) {
    // The set is ordered by size, so the pair can be found only under its old size. For a block
    // that is new here `before` is 0 and nothing is erased.
    largest_.erase({before, block});
    const auto inBlock = agesInBlock_.find(block);
    if (inBlock->second.empty()) {
        agesInBlock_.erase(inBlock);
    } else {
        largest_.emplace(inBlock->second.size(), block);
    }
}

}  // namespace tw::rooms
