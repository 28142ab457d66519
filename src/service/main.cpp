// tarnwick-server: the service as a program of its own. docs/server.md says how to run it.

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <semaphore>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/platform/files.hpp"
#include "engine/platform/game_data.hpp"
#include "engine/platform/text.hpp"
#include "net/cloud/featured_parks.hpp"
#include "service/api/api.hpp"
#include "service/rooms/room_directory.hpp"
#include "service/service.hpp"
#include "service/start_checks.hpp"
#include "service/storage/database.hpp"

namespace tw::service {
namespace {

/// Larger blocks are taken from the system and given back to it as soon as they are freed.
constexpr int kLargestHeapBlock = 1 << 20;

constexpr std::uint16_t kDefaultPort = 7460;
constexpr std::size_t kMinTokenLength = 16;
constexpr auto kStopPatience = std::chrono::milliseconds(1500);

struct Gift {
    std::string shortId;
    int x = 0;
    std::string parkFile;
    bool toUnclaimedId = false;
};

void SetListenAddress(ServiceSettings& settings, const std::string& address) {
    const std::size_t colon = address.rfind(':');
    const int port = colon == std::string::npos ? -1 : text::ParseInt(address.substr(colon + 1)).value_or(-1);
    if (port < 0 || port > UINT16_MAX) throw CLI::ValidationError("--listen takes HOST:PORT");
    settings.host = address.substr(0, colon);
    std::erase_if(settings.host, [](char c) { return c == '[' || c == ']'; });
    settings.port = static_cast<std::uint16_t>(port);
}

void SetRoomsListenAddress(ServiceSettings& settings, const std::string& address) {
    const std::size_t colon = address.rfind(':');
    const int port = colon == std::string::npos ? -1 : text::ParseInt(address.substr(colon + 1)).value_or(-1);
    if (colon == 0 || port < 0 || port > UINT16_MAX || address.find(':') != colon)
        throw CLI::ValidationError("--rooms-listen takes IPV4-HOST:PORT");
    settings.roomsHost = address.substr(0, colon);
    settings.roomsPort = static_cast<std::uint16_t>(port);
}

void SetRoomsAddress(ServiceSettings& settings, const std::string& address) {
    const std::size_t colon = address.rfind(':');
    const int port = colon == std::string::npos ? 0 : text::ParseInt(address.substr(colon + 1)).value_or(0);
    if (colon == 0 || port <= 0 || port > UINT16_MAX || address.size() > rooms::kMaxRoomsAddressBytes)
        throw CLI::ValidationError("--rooms-address takes HOST:PORT");
    settings.rooms.address = address;
}

void LiftLimits(ServiceSettings& settings) {
    settings.rates = Rates::Unbounded();
    settings.rooms.rates = rooms::Rates::Unbounded();
    settings.rooms.maxPlayersPerAddress = settings.rooms.maxPlayers;
    settings.rooms.maxSilentPerBlock = settings.rooms.maxPlayers;
    settings.rooms.shareOfFree = 0;
    settings.rooms.lobbySharePerBlock = settings.rooms.maxPlayers;
}

void AddServerFlags(CLI::App& flags, ServiceSettings& settings) {
    auto* storage = flags.add_option_group("Storage")->require_option();
    storage->add_option("--data", settings.dataFolder, "Folder of the SQLite database");
    storage->add_option("--database", settings.databaseUrl, "postgresql://... instead of SQLite")
        ->envname("TARNWICK_DATABASE");
    flags.add_option_function<std::string>(
        "--listen", [&](const std::string& address) { SetListenAddress(settings, address); },
        fmt::format("HOST:PORT (default {}:{})", settings.host, settings.port));
    flags.add_option_function<std::string>(
        "--rooms-address", [&](const std::string& address) { SetRoomsAddress(settings, address); },
        "HOST:PORT by which players reach this process's rooms (default: where it listens)");
    flags.add_option_function<std::string>(
        "--rooms-listen", [&](const std::string& address) { SetRoomsListenAddress(settings, address); },
        "IPV4-HOST:PORT on which the rooms listen (default: beside HTTP)");
    flags.add_option("--operator-data", settings.operatorFolder, "Folder of the featured parks and faces");
    flags.add_option("--threads", settings.threads, "Threads that serve HTTP")->check(CLI::Range(1, 256));
    flags.add_flag("--behind-proxy", settings.behindProxy, "Take senders' addresses from X-Forwarded-For");
    flags
        .add_option("--small-answer-bytes", settings.smallAnswerBytes,
                    "Answers under this size are sent whatever the large ones hold (default 65536)")
        ->check(CLI::Range(std::size_t{0}, std::size_t{8} << 20));
    flags
        .add_option_function<int>(
            "--room-timeout", [&](int seconds) { settings.rooms.timeout = std::chrono::seconds(seconds); },
            "Seconds of silence after which a player has left the room")
        ->check(CLI::Range(1, 3600));
    flags.add_flag_callback(
        "--no-rate-limits", [&] { LiftLimits(settings); }, "For measuring only");
}

CLI::App* AddGrantCommand(CLI::App& flags, Gift& gift) {
    CLI::App* grant = flags.add_subcommand("grant", "Leave a gift for a player and exit")->fallthrough();
    grant->add_option("SHORT_ID", gift.shortId, "The first ten characters of the player's id")->required();
    grant->add_option("X", gift.x, "The amount of X")->required();
    grant->add_option("--park", gift.parkFile, "A park file to restore as well")->check(CLI::ExistingFile);
    grant->add_flag("--force", gift.toUnclaimedId, "Grant it even if no player has claimed the id yet");
    return grant;
}

CLI::App* AddBackupCommand(CLI::App& flags, std::string& copyFolder) {
    CLI::App* backup =
        flags.add_subcommand("backup", "Copy the SQLite database, while it serves or not, and exit")
            ->fallthrough();
    backup->add_option("DEST", copyFolder, "A new data folder for the copy")->required();
    return backup;
}

void Grant(ServiceSettings settings, const Gift& gift) {
    settings.makesDatabase = false;
    Api(settings).GrantGift(gift.shortId, gift.x, gift.parkFile.empty() ? "" : files::Read(gift.parkFile),
                            gift.toUnclaimedId);
    fmt::print("{} X are waiting for {}\n", gift.x, gift.shortId);
}

void BackUp(const ServiceSettings& settings, const std::string& copyFolder) {
    if (!settings.databaseUrl.empty()) {
        throw std::runtime_error(
            "PostgreSQL is backed up with pg_dump: see \"Backing up\" in docs/server.md");
    }
    const std::string copy = SqliteFile(copyFolder);
    CopySqlite(SqliteFile(settings.dataFolder), copy);
    fmt::print("Copied {} to {}: a server started with --data {} serves it\n",
               SqliteFile(settings.dataFolder), copy, copyFolder);
}

/// It comes from the environment, because other users of a machine can read a command line.
std::string OperatorToken() {
    const char* given = std::getenv("TARNWICK_OPERATOR_TOKEN");
    std::string token = given ? given : "";
    if (!token.empty() && token.size() < kMinTokenLength) {
        throw std::runtime_error(fmt::format("The operator's token needs {} characters", kMinTokenLength));
    }
    return token;
}

/// Every connection is an open file, and the usual soft limit is only 1024.
void AllowManyConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void ServeUntilStopped(const ServiceSettings& settings) {
    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    AllowManyConnections();

    // What was acknowledged is committed already, so a database that hangs does not keep the server
    // from ending: a moment after it was told, it ends without waiting for what it still asks of it.
    // Whichever ends the server first, this or the stop below, is the only one to: an ordinary end
    // keeps its exit handlers, the sanitizers' checks among them.
    static std::binary_semaphore told{0};
    static std::atomic<bool> ending{false};
    std::thread([stops] {
        int received = 0;
        sigwait(&stops, &received);
        told.release();
        std::this_thread::sleep_for(kStopPatience);
        if (ending.exchange(true)) return;
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }).detach();

    // Checked before the database is touched, so that nothing is made for a server that will not start.
    const int featuredParks = FeaturedParksIn(settings.operatorFolder);
    std::optional<DataFolderLock> lock;
    if (settings.databaseUrl.empty()) lock.emplace(settings.dataFolder);
    {
        const Service service(settings);
        // One line that says what is served, and ends with the address that scripts look for.
        fmt::print("Serving {}, with {} featured parks from {}, rooms on UDP {}. Listening on {}\n",
                   StorageLocation(settings), featuredParks,
                   std::filesystem::absolute(settings.operatorFolder).lexically_normal().string(),
                   service.RoomsAddress(), service.Address());
        std::fflush(stdout);
        told.acquire();
    }
    // Too late: the forced end has begun, and this thread must not run the exit handlers beside it.
    if (ending.exchange(true)) {
        for (;;) pause();
    }
}

int Main(int argc, char** argv) {
    // A park or a page of rows is read, sent and dropped on whichever thread served it; held in the
    // threads' own heaps after that, they would keep hundreds of megabytes that nothing uses.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    ServiceSettings settings{.port = kDefaultPort,
                             .operatorFolder = game_data::Path(cloud::kOperatorFolder),
                             .operatorToken = OperatorToken(),
                             .threads = std::clamp(std::thread::hardware_concurrency(), 2u, 16u)};
    Gift gift;
    std::string copyFolder;
    CLI::App flags("Tarnwick's online service");
    AddServerFlags(flags, settings);
    const CLI::App* grant = AddGrantCommand(flags, gift);
    const CLI::App* backup = AddBackupCommand(flags, copyFolder);
    flags.require_subcommand(0, 1);
    CLI11_PARSE(flags, argc, argv);

    if (grant->parsed()) {
        Grant(settings, gift);
    } else if (backup->parsed()) {
        BackUp(settings, copyFolder);
    } else {
        ServeUntilStopped(settings);
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tw::service

int main(int argc, char** argv) {
    try {
        return tw::service::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
