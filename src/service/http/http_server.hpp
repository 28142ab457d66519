#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "service/http/message.hpp"

struct MHD_Daemon;

namespace tw::service {

/// Serves HTTP on threads of its own, from its construction to its destruction.
class HttpServer {
public:
    struct Settings {
        std::string host;
        std::uint16_t port = 0;  ///< 0 lets the system choose.
        unsigned threads = 1;
        // Both are 0 for no bound, as there is none behind a proxy.
        unsigned connectionsPerAddress = 0;
        unsigned connectionsPerBlock = 0;  ///< An IPv4 /24 or an IPv6 /64.
        bool behindProxy = false;          ///< Take the sender's address from X-Forwarded-For.
        /// Bodies held at once, together and from one address block; a body holds what has come of it. Any
        /// sixteen blocks hold at most 160 MiB, which leaves 48 MiB: room for the largest body, 8 MiB, of
        /// another block, which may hold no more than a quarter of what it leaves free.
        std::size_t bodyBytesInFlight = 208 << 20;
        std::size_t bodyBytesInFlightPerBlock = 10 << 20;
        /// Large answers held while they are sent, together and for one address block; answers of the same
        /// bytes share one copy. A block's share holds the longest page of rows.
        std::size_t answerBytesInFlight = 128 << 20;
        std::size_t answerBytesInFlightPerBlock = 64 << 20;
        /// Smaller answers, and every refusal, are sent whatever the large ones hold: a connection holds one
        /// answer at a time, so they take at most this much for each connection.
        std::size_t smallAnswerBytes = 64 << 10;
        /// How long a request waits for the database, in all, before it is answered with 503.
        std::chrono::milliseconds databaseWait{1'500};
        /// From the connection, or from the end of the last answer, until the head is in.
        std::chrono::milliseconds headDeadline{10'000};
        /// A body, or an answer, has this long from its start, plus a second for each `bytesPerSecond` of it
        /// that has come or gone since: 64 kbit/s, which the slowest home upload or throttled phone line
        /// still keeps up. Bytes that never come push no deadline back.
        std::chrono::milliseconds bodyDeadline{10'000};
        std::size_t bytesPerSecond = 8 << 10;
        /// Called on any of the threads with the head of a request; it must neither throw nor wait. What
        /// needs the database it leaves to its admission's `consult`, which the server runs on threads of its
        /// own, `threads` of them, at least four.
        std::function<Admission(const Request&)> admit;
    };

    /// Throws std::runtime_error when it cannot listen.
    explicit HttpServer(Settings settings);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    std::uint16_t Port() const;

    struct State;

private:
    std::unique_ptr<State> state_;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace tw::service
