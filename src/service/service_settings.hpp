#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "service/api/day_shares.hpp"
#include "service/api/forward_clock.hpp"
#include "service/api/gate.hpp"
#include "service/rooms/room_server_settings.hpp"

namespace tw::service {

std::int64_t SystemClockMs();
void ReportToStandardError(const std::string& trouble);

struct ServiceSettings {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;  ///< 0 lets the system choose.

    std::string dataFolder;      ///< Holds the SQLite file.
    std::string databaseUrl;     ///< "postgresql://...", to be used instead of SQLite.
    std::string operatorFolder;  ///< The featured parks and the objects that come with the service.
    std::string operatorToken;   ///< Without one, no request counts as the operator's.
    /// False for an operator's command on a server's folder: a folder without a database is a mistake then.
    bool makesDatabase = true;

    unsigned threads = 1;
    bool behindProxy = false;  ///< Every request comes through a proxy that sets X-Forwarded-For.
    std::size_t smallAnswerBytes = 64 << 10;  ///< Answers under it are sent however full the answers' budget.
    Rates rates;
    DayShares shares;
    rooms::ServerSettings rooms;
    /// Where the rooms listen (IPv4) when it is not beside HTTP, so that players reach them directly,
    /// by their own addresses, while HTTP is behind a proxy. Empty: HTTP's host and port.
    std::string roomsHost;
    std::uint16_t roomsPort = 0;  ///< 0 lets the system choose, when `roomsHost` is set.

    // Each is called on the service's threads, so none may touch the game or its log.
    std::function<std::int64_t()> clockMs = SystemClockMs;  ///< Milliseconds since 1970.
    /// Milliseconds of a clock that nobody sets.
    std::function<std::int64_t()> steadyMs = ForwardClock::SteadyMs;
    std::function<void(const std::string&)> report = ReportToStandardError;
};

}  // namespace tw::service
