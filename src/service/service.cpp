/*
 * Starts the HTTP server, the rooms and a periodic sweep as one unit, and stops them together. The
 * constructor of `State` readies `api`, binds HTTP and then the rooms, and only then starts the
 * rooms' thread and checks the address that other processes send players to. HTTP asks `api` whom
 * to admit and the rooms ask it for proofs of identity, so it is declared before them and the
 * sweeper, and is destroyed after them. `Service` forwards questions about ports and addresses to
 * `State`.
 */
#include "service/service.hpp"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/core.h>

#include "service/api/api.hpp"
#include "service/http/http_server.hpp"
#include "service/rooms/room_server.hpp"
#include "service/rooms/shared_room_directory.hpp"
#include "service/storage/room_directory_table.hpp"

namespace tw::service {
namespace {

constexpr std::chrono::minutes kSweepInterval{1};
constexpr int kPortAttempts = 20;

bool IsIpv6(const std::string& host) {
    return host.find(':') != std::string::npos;
}

constexpr auto kRoomsAddressPatience = std::chrono::seconds(3);

/// Rooms speak only IPv4. They listen on all interfaces if HTTP does, and otherwise on loopback.
std::string RoomsHost(const std::string& host) {
    if (!IsIpv6(host)) return host;
    return host == "::" ? "0.0.0.0" : "127.0.0.1";
}

/// Processes that share PostgreSQL share their rooms too; with SQLite each has its own.
std::shared_ptr<rooms::RoomDirectory> RoomsDirectory(const ServiceSettings& settings) {
    if (settings.databaseUrl.empty()) return nullptr;
    return std::make_shared<rooms::SharedRoomDirectory>(
        std::make_unique<RoomDirectoryTable>(OpenPostgres(settings.databaseUrl)), settings.report);
}

// A minute without a stop makes the wait return false and a sweep follow; a stop ends it at once.
// The mutex guards nothing and is there because the wait needs one.
void KeepSweeping(std::stop_token stop, Api& api) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any alarm;
    while (!alarm.wait_for(lock, stop, kSweepInterval, [&] { return stop.stop_requested(); })) api.Sweep();
}

}  // namespace

struct Service::State {
    explicit State(const ServiceSettings& settings)
        : host(settings.host), api(settings), sweeper(KeepSweeping, std::ref(api)) {
        // KeepSweeping() waits a full interval before its first sweep.
        api.Sweep();
        api.WatchDatabase();
        // The system's choice of a TCP port may be taken for UDP.
        for (int attemptsLeft = settings.port == 0 ? kPortAttempts : 1; !rooms;) {
            // Each turn replaces the HTTP server, which frees its port and lets the system choose
            // anew, up to 20 times. A fixed port gets one try, since it would be the same again.
            ListenForHttp(settings);
            try {
                ListenForRooms(settings);
            } catch (const std::runtime_error&) {
                if (--attemptsLeft == 0) throw;
            }
        }
        // Has to run before the probe below, which only a serving hub can answer.
        rooms->Start();
        // Other processes send players there, so an address that leads nowhere, or to another server's
        // rooms, would lose them.
        const std::string& roomsAddress = settings.rooms.address;
        if (directory && !roomsAddress.empty()) {
            const std::optional<bool> reached = rooms->ReachedAt(roomsAddress, kRoomsAddressPatience);
            // No value means no answer, while a false value means that other rooms answered.
            // Throwing from here stops the threads already started, as the finished members are
            // destroyed.
            if (!reached)
                throw std::runtime_error(fmt::format("--rooms-address {} does not answer", roomsAddress));
            if (!*reached) {
                throw std::runtime_error(
                    fmt::format("--rooms-address {} leads to another server's rooms", roomsAddress));
            }
        }
    }

    void ListenForHttp(const ServiceSettings& settings) {
        http.emplace(HttpServer::Settings{.host = settings.host,
                                          .port = settings.port,
                                          .threads = settings.threads,
                                          .connectionsPerAddress = settings.rates.connectionsPerAddress,
                                          .connectionsPerBlock = settings.rates.connectionsPerBlock,
                                          .behindProxy = settings.behindProxy,
                                          .smallAnswerBytes = settings.smallAnswerBytes,
                                          .admit = [this](const Request& head) { return api.Admit(head); }});
    }

    void ListenForRooms(const ServiceSettings& settings) {
        rooms::ServerSettings limits = settings.rooms;
        limits.identities = [this](std::string_view userId) { return api.ProofOf(userId); };
        // Rooms that are reached through the proxy see every player at its address.
        const bool besideHttp = settings.roomsHost.empty();
        if (settings.behindProxy && besideHttp) limits.maxPlayersPerAddress = limits.maxPlayers;
        // Kept from one attempt to the next, so that retrying a port does not open the database
        // again.
        if (!directory) directory = RoomsDirectory(settings);
        limits.directory = directory;
        roomsHost = besideHttp ? RoomsHost(settings.host) : settings.roomsHost;
        // Reads the port that HTTP got, so ListenForHttp() comes first.
        rooms.emplace(roomsHost, besideHttp ? http->Port() : settings.roomsPort, limits);
    }

    std::string host;
    std::string roomsHost;
    Api api;
    std::optional<HttpServer> http;
    std::shared_ptr<rooms::RoomDirectory> directory;
    std::optional<rooms::RoomServer> rooms;
    std::jthread sweeper;
};

Service::Service(const ServiceSettings& settings) : state_(std::make_unique<State>(settings)) {}

Service::~Service() = default;

std::uint16_t Service::Port() const {
    return state_->http->Port();
}

std::uint16_t Service::RoomsPort() const {
    return state_->rooms->Port();
}

std::string Service::Address() const {
    return IsIpv6(state_->host) ? fmt::format("[{}]:{}", state_->host, Port())
                                : fmt::format("{}:{}", state_->host, Port());
}

std::string Service::RoomsAddress() const {
    return fmt::format("{}:{}", state_->roomsHost, RoomsPort());
}

}  // namespace tw::service
