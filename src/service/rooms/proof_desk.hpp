#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "service/rooms/identity_check.hpp"

namespace tw::rooms {

/// Checks hellos against the identities on a thread of its own, so that a slow database, or a
/// stranger's flood of hellos, never holds up the rooms' relaying.
class ProofDesk {
public:
    struct Answer {
        std::uint64_t ticket = 0;
        bool proven = false;
    };

    /// At most `maxWaiting` hellos wait to be checked at once.
    ProofDesk(IdentityCheck identities, std::size_t maxWaiting);
    ~ProofDesk();
    ProofDesk(const ProofDesk&) = delete;
    ProofDesk& operator=(const ProofDesk&) = delete;

    /// False, and nothing is checked, when too many hellos are waiting already.
    bool Ask(std::uint64_t ticket, std::string userId, std::string secret);
    /// What has been checked since the last call, in no promised order.
    std::vector<Answer> TakeAnswers();

private:
    struct Question {
        std::uint64_t ticket = 0;
        std::string userId;
        std::string secret;
    };

    void Work(const std::stop_token& stop);

    IdentityCheck identities_;
    std::size_t maxWaiting_;
    std::mutex mutex_;
    std::condition_variable_any asked_;
    std::deque<Question> questions_;
    std::size_t checking_ = 0;  ///< Taken from the queue, not yet answered.
    std::vector<Answer> answers_;
    std::jthread worker_;  ///< Last: it stops before what it uses goes.
};

}  // namespace tw::rooms
