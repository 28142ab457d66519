#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "service/rooms/identity_check.hpp"

namespace tw::rooms {

/// Checks hellos against the identities on a thread of its own, so that a slow database, or a
/// stranger's flood of hellos, never holds up the rooms' relaying. The keys of players it has
/// proven lately are kept, so that they get in at once, even while the database is away. When they
/// are too many, the oldest goes, unless a block of addresses holds more than the oldest one's: then
/// that block gives its own oldest up, so that a stranger who proves a crowd of free ids pushes out
/// nobody else's.
class ProofDesk {
public:
    /// An IPv4 /24, as the rooms count them.
    using AddressBlock = std::uint32_t;

    struct Answer {
        std::uint64_t ticket = 0;
        bool proven = false;
    };

    struct Settings {
        std::size_t maxWaiting = 0;            ///< Hellos waiting for the identities at once.
        std::size_t maxKnown = 0;              ///< Keys of players proven lately.
        std::chrono::milliseconds knownFor{};  ///< Since each was last proven.
    };

    ProofDesk(IdentityCheck identities, const Settings& settings);
    ~ProofDesk();
    ProofDesk(const ProofDesk&) = delete;
    ProofDesk& operator=(const ProofDesk&) = delete;

    /// Whether `answer` proves `userId` on the connection that was challenged with `nonce`.
    /// False, and nothing is checked, when too many hellos are waiting already. A player known
    /// lately is answered at once, and never waits.
    bool Ask(std::uint64_t ticket, AddressBlock block, std::string userId, std::string nonce,
             std::string answer);
    /// What has been checked since the last call, in no promised order.
    std::vector<Answer> TakeAnswers();

private:
    struct Question {
        std::uint64_t ticket = 0;
        AddressBlock block = 0;
        std::string userId;
        std::string nonce;
        std::string answer;
    };
    struct Known {
        std::string key;
        std::chrono::steady_clock::time_point provenAt;
        AddressBlock block = 0;  ///< Of the connection that proved it last.
        std::list<std::string>::iterator age;
        std::list<std::string>::iterator ageInBlock;
    };

    void Work(const std::stop_token& stop);
    /// With the lock held: the key of a player proven lately, or null.
    const Known* Recall(const std::string& userId);
    void Remember(const std::string& userId, std::string key, AddressBlock block);
    void Forget(std::string userId);
    /// Files the block by how many it holds now, when it held `before`.
    void Recount(AddressBlock block, std::size_t before);

    IdentityCheck identities_;
    Settings settings_;
    std::mutex mutex_;
    std::condition_variable_any asked_;
    std::deque<Question> questions_;
    std::size_t checking_ = 0;  ///< Taken from the queue, not yet answered.
    std::vector<Answer> answers_;
    std::unordered_map<std::string, Known> known_;
    std::list<std::string> ages_;  ///< Of the known, the last proven first.
    std::unordered_map<AddressBlock, std::list<std::string>> agesInBlock_;  ///< As `ages_`, by block.
    std::set<std::pair<std::size_t, AddressBlock>> largest_;  ///< Each block by how many it holds.
    std::jthread worker_;                                     ///< Last: it stops before what it uses goes.
};

}  // namespace tw::rooms
