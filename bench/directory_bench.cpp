// The shared room directory at the scale of the internet: fifty processes of a thousand rooms each on
// one PostgreSQL, stood in for by rows that are written, renewed and looked up as a process does, and
// two real rooms servers beside them. Every game looks at the same featured parks, whose oldest rooms
// are full, as they are where everybody goes. Newcomers enter the lobby of one of them and make a room,
// and new rooms on the other are looked for until they can be joined. It fails when a lookup takes
// above 2 ms or PostgreSQL above one core. TARNWICK_DIRECTORY_SECONDS sets how long it is measured (ten
// by default; six hundred shows that the tables stay the same size).

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fmt/core.h>

#include "bench_credentials.hpp"
#include "net/rooms/room_client.hpp"
#include "net/rooms/room_proof.hpp"
#include "processor_time.hpp"
#include "service/rooms/room_server.hpp"
#include "service/rooms/shared_room_directory.hpp"
#include "service/storage/room_directory_table.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw::rooms {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kStandIns = 50;
constexpr int kRoomsEach = 1000;
constexpr int kStandInThreads = 10;
constexpr int kChangesPerSecond = 25;  ///< Of each stand-in: players that come and go, rooms made and gone.
constexpr int kLooksPerSecond = 5;     ///< Of each stand-in: its newcomers' lobbies.
constexpr int kFeatured = 24;
/// The stand-ins whose rooms in the featured parks have free places: the youngest.
constexpr int kWithFreeFeaturedRooms = 3;
constexpr const char* kVersion = "bench";
constexpr double kMostMsPerLookup = 2;
constexpr double kMostCoresOfPostgres = 1;

std::string FreePlace(int process, int room) {
    return fmt::format("free_s{:02d}o{:04d}_", process, room);
}

std::string FeaturedPlace(int park) {
    return fmt::format("free_featured{:02d}_", park);
}

/// A room that a player who leaves it leaves full all the same: the next newcomer takes the place.
bool StaysFull(int process, int room) {
    return room % 5 == 1 && process < kStandIns - kWithFreeFeaturedRooms;
}

/// One of the stand-ins' rooms: most are a park's free room, one in five a battle and one in five in a
/// featured park. Those of the featured parks are full, but for the youngest.
service::RoomDirectoryTable::Room StandInRoom(int process, int room, std::mt19937& random) {
    static constexpr const char* kGroups[] = {"N", "FG", "DE", "BC", "SA"};
    std::string name =
        room % 5 == 0
            ? fmt::format("battle_{}_p{}_s{:02d}r{:04d}", kGroups[room / 5 % 5], room % 4, process, room)
        : room % 5 == 1 ? fmt::format("{}s{:02d}r{:04d}", FeaturedPlace(room / 5 % kFeatured), process, room)
                        : FreePlace(process, room) + "abcdefghij";
    std::string place = PlaceOf(name);
    return {.gameVersion = kVersion,
            .name = std::move(name),
            .place = std::move(place),
            .players = StaysFull(process, room) ? 5 : static_cast<int>(random() % 5) + 1,
            .maxPlayers = 5,
            .open = random() % 10 != 0,
            .createdMs = 1'700'000'000'000 + process * kRoomsEach + room};
}

/// What a lobby of a game looks for: its battle group, the featured parks, and the park that it visits.
std::vector<std::string> PlacesOfGame(std::mt19937& random) {
    std::vector<std::string> places{"battle_DE_p0_", "battle_DE_p1_", "battle_DE_p2_", "battle_DE_p3_"};
    for (int park = 0; park < kFeatured; ++park) places.push_back(FeaturedPlace(park));
    places.push_back(
        FreePlace(static_cast<int>(random() % kStandIns), static_cast<int>(random() % kRoomsEach)));
    return places;
}

/// What the stand-ins did, and how long their lookups took.
struct Load {
    std::atomic<long> looks = 0;
    std::atomic<long> lookNs = 0;
    std::atomic<long> changes = 0;
};

/// Fifty processes' rows, written, renewed and looked up as theirs would be.
void StandIn(const std::stop_token& stop, const std::string& url, int first, Load& load) {
    struct Process {
        std::string name;
        std::unique_ptr<service::RoomDirectoryTable> table;
        std::vector<service::RoomDirectoryTable::Room> rooms;
    };
    std::mt19937 random(first);
    std::vector<Process> processes;
    for (int p = first; p < kStandIns; p += kStandInThreads) {
        Process& process =
            processes.emplace_back(fmt::format("standin{:02d}", p),
                                   std::make_unique<service::RoomDirectoryTable>(service::OpenPostgres(url)));
        for (int room = 0; room < kRoomsEach; ++room) process.rooms.push_back(StandInRoom(p, room, random));
        process.table->Renew(process.name, fmt::format("127.0.0.2:{}", 10000 + p), kProtocolVersion, "");
        process.table->Change(process.name, kProtocolVersion, process.rooms, {});
    }
    for (auto due = Clock::now(); !stop.stop_requested(); due += 1s) {
        for (Process& process : processes) {
            const int number = std::stoi(process.name.substr(7));
            process.table->Renew(process.name, fmt::format("127.0.0.2:{}", 10000 + number), kProtocolVersion,
                                 EncodePlayers({{kVersion, 3 * kRoomsEach}}));
            process.table->OthersPlayers(process.name, kProtocolVersion, 3000);
            std::vector<service::RoomDirectoryTable::Room> changed, gone;
            for (int i = 0; i < kChangesPerSecond; ++i) {
                const int index = static_cast<int>(random() % kRoomsEach);
                auto& room = process.rooms[index];
                room.players = StaysFull(number, index) ? 5 : static_cast<int>(random() % 5) + 1;
                changed.push_back(room);
            }
            process.table->Change(process.name, kProtocolVersion, changed, gone);
            load.changes += kChangesPerSecond;
            for (int i = 0; i < kLooksPerSecond; ++i) {
                const std::vector<std::string> places = PlacesOfGame(random);
                const auto start = Clock::now();
                process.table->Look(kVersion, kProtocolVersion, places, process.name, 3000);
                load.lookNs +=
                    std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
                ++load.looks;
            }
        }
        std::this_thread::sleep_until(due + 1s);
    }
}

/// The database server and every process that it has started, alive now.
double PostgresSeconds(pid_t server) {
    double seconds = ProcessSeconds(server);
    DIR* folder = opendir("/proc");
    while (const dirent* entry = readdir(folder)) {
        const int id = std::atoi(entry->d_name);
        if (id <= 0) continue;
        std::ifstream stat(fmt::format("/proc/{}/stat", id));
        std::string pid, name, state, parent;
        stat >> pid >> name >> state >> parent;
        if (std::atoi(parent.c_str()) == server) seconds += ProcessSeconds(id);
    }
    closedir(folder);
    return seconds;
}

double TableBytes(service::Database& database) {
    const auto size = database.Run(
        R"(SELECT (pg_total_relation_size('room_listings') + pg_total_relation_size('room_servers') +
                   pg_total_relation_size('room_places'))::text)",
        {});
    return std::stod(size.at(0));
}

/// A game that enters the lobby and then joins or makes a room.
class Game : public RoomListener {
public:
    Game(std::uint16_t port, const std::string& userId, std::vector<std::string> places)
        : client_(
              {.host = "127.0.0.1", .port = port, .credential = [userId] { return CredentialOf(userId); }},
              *this) {
        client_.LookFor(std::move(places));
    }

    const std::vector<RoomListing>& Enter(const std::function<void()>& serve) {
        client_.Connect(kVersion);
        Await(serve);
        return client_.RoomList();
    }

    bool Make(const std::string& room, const std::function<void()>& serve) {
        client_.CreateRoom(room);
        Await(serve);
        return client_.InRoom();
    }

    bool Join(const std::string& room, const std::function<void()>& serve) {
        client_.JoinRoom(room);
        Await(serve);
        return client_.InRoom();
    }

    void Leave(const std::function<void()>& serve) {
        client_.Disconnect();
        Await(serve);
    }

private:
    void Await(const std::function<void()>& serve) {
        for (const auto end = Clock::now() + 10s; client_.AnswerOutstanding() && Clock::now() < end;) {
            serve();
            client_.Poll();
        }
    }

    RoomClient client_;
};

int Seconds() {
    const char* seconds = std::getenv("TARNWICK_DIRECTORY_SECONDS");
    return seconds ? std::atoi(seconds) : 10;
}

void RoomsDirectoryOfFiftyProcesses(benchmark::State& state) {
    const ThrowawayPostgres postgres(/*waitsForDisk=*/true);
    const ServerSettings settings{.identities = KeyOfBenchPlayer,
                                  .maxPlayersPerAddress = 1000,
                                  .maxSilentPerBlock = 1000,
                                  .shareOfFree = 0,
                                  .lobbySharePerBlock = 1000,
                                  .rates = Rates::Unbounded()};
    const auto directoryOf = [&] {
        return std::make_shared<SharedRoomDirectory>(
            std::make_unique<service::RoomDirectoryTable>(service::OpenPostgres(postgres.Url())),
            [](const std::string& trouble) { fmt::print(stderr, "{}\n", trouble); });
    };
    ServerSettings measuredSettings = settings;
    measuredSettings.directory = directoryOf();
    RoomServer measured("127.0.0.1", 0, measuredSettings);
    ServerSettings otherSettings = settings;
    otherSettings.directory = directoryOf();
    RoomServer other("127.0.0.1", 0, otherSettings);
    other.Start();

    Load load;
    std::vector<std::jthread> standIns;
    for (int i = 0; i < kStandInThreads; ++i)
        standIns.emplace_back(StandIn, postgres.Url(), i, std::ref(load));
    const auto database = service::OpenPostgres(postgres.Url());
    const auto serve = [&] { measured.Serve(1ms); };
    for (const auto end = Clock::now() + 60s; Clock::now() < end;) {
        serve();
        if (std::stoi(database->Run("SELECT count(*)::text FROM room_listings", {}).at(0)) >=
            kStandIns * kRoomsEach)
            break;
    }
    for (const auto end = Clock::now() + 2s; Clock::now() < end;) serve();

    std::mt19937 random(7);
    for (auto _ : state) {
        const double seconds = Seconds();
        const double bytesBefore = TableBytes(*database);
        const long looksBefore = load.looks, lookNsBefore = load.lookNs, changesBefore = load.changes;
        const double postgresBefore = PostgresSeconds(postgres.Id());
        const auto start = Clock::now();
        double roomsThread = 0, joinable = 0;
        int newcomers = 0, fewestListed = 1 << 30, made = 0, joined = 0;
        for (int i = 0; Clock::now() - start < std::chrono::duration<double>(seconds); ++i) {
            // A newcomer here: its lobby, then a room of a place of its own, timed on the rooms thread.
            Game newcomer(measured.Port(), fmt::format("newcomer{}", i), PlacesOfGame(random));
            double used = ThreadSeconds();
            fewestListed = std::min(fewestListed, static_cast<int>(newcomer.Enter(serve).size()));
            made += newcomer.Make(fmt::format("free_n{}_abcdefghij", i), serve);
            roomsThread += ThreadSeconds() - used;
            ++newcomers;
            newcomer.Leave(serve);

            // Every tenth, a room made on the other process, looked for here until it can be joined.
            if (i % 10 != 0) continue;
            Game maker(other.Port(), fmt::format("maker{}", i), {});
            maker.Enter(serve);
            maker.Make(fmt::format("free_m{}_abcdefghij", i), serve);
            const auto madeAt = Clock::now();
            Game seeker(measured.Port(), fmt::format("seeker{}", i), {fmt::format("free_m{}_", i)});
            while (seeker.Enter(serve).empty() && Clock::now() - madeAt < 10s) seeker.Leave(serve);
            joined += seeker.Join(fmt::format("free_m{}_abcdefghij", i), serve);
            joinable = std::max(joinable, std::chrono::duration<double>(Clock::now() - madeAt).count());
        }
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        const int rows = std::stoi(database->Run("SELECT count(*)::text FROM room_listings", {}).at(0));
        const double postgresShare = (PostgresSeconds(postgres.Id()) - postgresBefore) / elapsed;
        const long looked = load.looks - looksBefore;
        const double msPerLookup =
            (load.lookNs - lookNsBefore) / 1e6 / static_cast<double>(std::max(looked, 1L));
        const double changesPerSecond = (load.changes - changesBefore) / elapsed;
        state.counters["rooms thread ms per newcomer"] = 1000 * roomsThread / newcomers;
        state.counters["postgres share of a core"] = postgresShare;
        state.counters["ms per lookup"] = msPerLookup;
        state.counters["changes a second"] = changesPerSecond;
        state.counters["new room joinable elsewhere s, longest"] = joinable;
        state.counters["table MB before"] = bytesBefore / 1e6;
        state.counters["table MB after"] = TableBytes(*database) / 1e6;
        state.counters["rooms listed"] = rows;
        state.counters["lookups a second"] = (looked + newcomers) / elapsed;
        state.counters["newcomers"] = newcomers;
        state.counters["fewest rooms in a lobby"] = fewestListed;
        if (rows < kStandIns * kRoomsEach) state.SkipWithError("Fewer rooms listed than the load asks for");
        if (made < newcomers || joined * 10 < newcomers) state.SkipWithError("A newcomer found no room");
        // Behind the load, the figures would flatter the database.
        if (looked < 0.95 * kStandIns * kLooksPerSecond * elapsed ||
            changesPerSecond < 0.95 * kStandIns * kChangesPerSecond)
            state.SkipWithError("The stand-ins fell behind the load");
        if (msPerLookup > kMostMsPerLookup || postgresShare > kMostCoresOfPostgres) {
            state.SkipWithError(
                fmt::format("A lookup took {:.2f} ms and PostgreSQL {:.2f} of a core, above {} "
                            "ms or {} core, at {:.0f} lookups a second",
                            msPerLookup, postgresShare, kMostMsPerLookup, kMostCoresOfPostgres,
                            (looked + newcomers) / elapsed)
                    .c_str());
        }
    }
}
BENCHMARK(RoomsDirectoryOfFiftyProcesses)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tw::rooms
