// A real tarnwick-server as an operator starts it: what it says it serves, why it will not start, and
// what it tells of its database while it runs.

#include <chrono>
#include <filesystem>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/platform/files.hpp"
#include "engine/platform/game_data.hpp"
#include "net/cloud/featured_parks.hpp"
#include "support/raw_http.hpp"
#include "support/server_process.hpp"
#include "support/small_disk.hpp"
#include "support/temp_dir.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::Not;

const std::string kAskReady = "GET /ready HTTP/1.1\r\n\r\n";
const std::string kAskTime = "POST /functions/getUtcTime HTTP/1.1\r\nContent-Length: 0\r\n\r\n";

// Opens a connection for each question, so an answer never depends on what an earlier request left
// behind on the line.
int Ask(std::uint16_t port, const std::string& request) {
    RawConnection asker(port);
    asker.Send(request);
    return asker.Status(5s);
}

/// The port of a server's first line, which ends with where it listens.
std::uint16_t PortOf(const std::string& line) {
    return static_cast<std::uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
}

/// What a server that does not start says, all of it.
std::string Refusal(const std::vector<std::string>& arguments) {
    ChildProcess server(ServerCommand(arguments));
    std::string said;
    try {
        // Await hands over one line at a time and throws once there are no more, which is the way
        // out of this endless loop.
        for (;;) said += server.Await("") + "\n";
    } catch (const std::runtime_error&) {
        // It has ended.
    }
    // A server that refuses to start must also end with a failure, so that whatever started it can
    // tell without reading the text.
    EXPECT_FALSE(server.Finish()) << said;
    return said;
}

/// A socket of the test's own on a port of the system's choice on loopback.
class HeldPort {
public:
    // The port is left at 0 in the address, which makes the system choose a free one at bind;
    // getsockname then reads back which it was. SOCK_CLOEXEC keeps the socket out of the servers
    // that the test starts, so that it is held by the test alone.
    explicit HeldPort(int type) : socket_(::socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            (type == SOCK_STREAM && ::listen(socket_, 1) != 0) ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("Cannot hold a port");
        }
        // The kernel gives the port in network byte order, while the flags and messages need the
        // plain number.
        port = ntohs(address.sin_port);
    }
    ~HeldPort() { ::close(socket_); }

    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }

    std::uint16_t port = 0;

private:
    // Open for as long as the object lives; closing it gives the port back.
    int socket_;
};

TEST(ServerStartTest, AStartThatCannotServeSaysWhyAndMakesNothing) {
    TempDir folder;
    files::MakeFolders(folder.Path("empty"));
    files::MakeFolders(folder.Path("unlisted"));
    // The list holds a comment and no park, which counts as an empty list and not as a valid one
    // with nothing to feature.
    files::Replace(folder.Path("unlisted/featured_parks.txt"), "# release | owner | name | look | tricks\n");
    const HeldPort tcp(SOCK_STREAM), udp(SOCK_DGRAM);
    struct Case {
        std::vector<std::string> flags;
        std::string says;
    };
    // Each case has one thing wrong. In the last, HTTP is given port 0 and can listen, so that the
    // held UDP port alone stops the start.
    const Case cases[] = {
        {{"--operator-data", folder.Path("operatr")},
         "The operator's folder " + folder.Path("operatr") + " is missing"},
        {{"--operator-data", folder.Path("empty")},
         "The list of featured parks " + folder.Path("empty/featured_parks.txt") + " is missing"},
        {{"--operator-data", folder.Path("unlisted")},
         "The list of featured parks " + folder.Path("unlisted/featured_parks.txt") + " is empty"},
        {{"--listen", tcp.Address()}, "Cannot listen on " + tcp.Address() + ": Address already in use"},
        {{"--listen", "127.0.0.1:0", "--rooms-listen", udp.Address()},
         "cannot open UDP port " + std::to_string(udp.port) + ": Address already in use"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--data", folder.Path("data")};
        arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
        EXPECT_THAT(Refusal(arguments), HasSubstr(c.says));
        // The cases share one data folder, and this check needs it still unmade. The operator's
        // cases therefore stand before those that fail on a port.
        if (c.flags[0] == "--operator-data") {
            EXPECT_FALSE(std::filesystem::exists(folder.Path("data")))
                << "A database was made for " << c.says;
        }
    }
    // A mistyped scheme is not taken for the name of a database on the local socket, and an address that
    // libpq cannot read is not quoted with its password.
    for (const auto& [url, says] :
         {std::pair{"postgresq://tarnwick:hunter2@db/tarnwick", R"(it begins with "postgresq://")"},
          {"tarnwick", "it has no scheme"},
          {"tarnwick:hunter2@db/x?sslrootcert=file://y", "it has no scheme"},
          {"postgresql://tarnwick:hunter2@[::1/tarnwick?password=hunter2&port=1",
           R"("postgresql://tarnwick:***@[::1/tarnwick?password=***&port=1")"}}) {
        const std::string said = Refusal({"--database", url, "--listen", "127.0.0.1:0"});
        EXPECT_THAT(said, HasSubstr("The database's address is not understood: "));
        // In the last address the password stands both before the @ and among the parameters, and
        // both places must show *** instead.
        EXPECT_THAT(said, HasSubstr(says));
        EXPECT_THAT(said, Not(HasSubstr("hunter2")));
        // libpq names its local socket .s.PGSQL. and a port number when it cannot connect there,
        // so the word would show that a mistyped address had been tried as a database's name.
        EXPECT_THAT(said, Not(HasSubstr("PGSQL")));
    }
}

TEST(ServerStartTest, OneServerServesADataFolderAndSaysWhatItServes) {
    TempDir folder;
    const std::string list =
        game_data::Path(cloud::kOperatorFolder) + "/" + std::string(cloud::kFeaturedParksFile);
    // The number is counted from the list itself, so parks can be added to it without a change
    // here.
    const std::size_t featured = cloud::ParseFeaturedParks(files::Read(list)).size();
    {
        // The first server lives to the end of this inner block. The checks inside need it
        // running, and the one after the block needs it gone.
        ChildProcess first(ServerCommand({"--data", folder.Path(), "--listen", "127.0.0.1:0"}));
        const std::string line = first.Await("Serving ");
        EXPECT_THAT(line, HasSubstr("SQLite " + folder.Path("service.sqlite") + ", with " +
                                    std::to_string(featured) + " featured parks from /"));
        // Given port 0 for HTTP and no address for the rooms, the server uses one number for both,
        // in TCP and in UDP.
        EXPECT_THAT(line, HasSubstr("rooms on UDP 127.0.0.1:" + std::to_string(PortOf(line)) +
                                    ". Listening on 127.0.0.1:"));
        EXPECT_EQ(Ask(PortOf(line), kAskReady), 200);

        // The second server asks for a port of its own choice too, so the folder is the one thing
        // that the two can dispute.
        EXPECT_THAT(Refusal({"--data", folder.Path(), "--listen", "127.0.0.1:0"}),
                    HasSubstr("Another tarnwick-server is serving " + folder.Path()));
        EXPECT_TRUE(
            ChildProcess(ServerCommand({"--data", folder.Path(), "backup", folder.Path("copy")})).Finish())
            << "An operator's command goes on beside it";
    }
    EXPECT_NO_THROW(ServerProcess("--data", folder.Path())) << "The folder is free once the first has ended";
}

TEST(ServerStartTest, AFullDiskAtTheStartIsNamed) {
    // With no room the schema is not written; with some, it is, and the featured parks are not.
    for (const std::uintmax_t room : {0u, 160u << 10}) {
        SmallDisk disk;
        if (!disk.IsMounted()) GTEST_SKIP() << disk.Refusal();
        disk.Fill();
        const std::string filler = disk.Path("filler");
        // Cutting the filler short frees that many bytes: none in the first round and 163,840 in
        // the second.
        std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - room);
        const std::string said = Refusal({"--data", disk.Path("data"), "--listen", "127.0.0.1:0"});
        EXPECT_THAT(said, HasSubstr("tarnwick-server: " + disk.Path("data/service.sqlite") + ": ")) << room;
        EXPECT_THAT(said, HasSubstr("full")) << room;
    }
}

TEST(ServerStartTest, TheLogTellsWhenTheDatabaseIsLostAndBackAndReadinessFollowsIt) {
    ThrowawayPostgres postgres;
    std::string url = postgres.Url();
    // Puts a password after the user's name, just before the @, to see that the line about serving
    // leaves it out.
    url.insert(url.find('@'), ":hunter2");
    ChildProcess server(ServerCommand({"--database", url, "--listen", "127.0.0.1:0"}));
    const std::string line = server.Await("Serving ");
    EXPECT_THAT(line, HasSubstr("PostgreSQL user=tarnwick host=" + postgres.SocketFolder() +
                                " dbname=postgres, with "));
    EXPECT_THAT(line, Not(HasSubstr("hunter2")));
    const std::uint16_t port = PortOf(line);
    EXPECT_EQ(Ask(port, kAskReady), 200);

    // Returns the time it took, not whether it worked: after 5 s without the wanted status it
    // gives up, and the callers' tighter bounds fail. In each round the time must still be served,
    // since it needs no database.
    const auto awaitReady = [&](int status) {
        const auto start = Clock::now();
        while (Ask(port, kAskReady) != status && Clock::now() - start < 5s) {
            EXPECT_EQ(Ask(port, kAskTime), 200) << "The time waited for the database";
            std::this_thread::sleep_for(50ms);
        }
        return Clock::now() - start;
    };
    postgres.Freeze(true);
    // Within a second of patience, and the half second between questions.
    EXPECT_LT(awaitReady(503), 2500ms) << "A hanging database";
    EXPECT_THAT(server.Await("service: The database is lost"), HasSubstr("has not answered for a second"));
    postgres.Freeze(false);
    server.Await("service: The database answers again");
    EXPECT_LT(awaitReady(200), 1500ms);

    postgres.Stop();
    // A stopped database refuses at once where a frozen one hangs, so the second of patience is
    // not in this bound.
    EXPECT_LT(awaitReady(503), 1500ms) << "A database that is gone";
    EXPECT_THAT(server.Await("service: The database is lost: "), HasSubstr("PostgreSQL"));
    postgres.Restart();
    server.Await("service: The database answers again");
    EXPECT_LT(awaitReady(200), 1500ms);
}

}  // namespace
}  // namespace tw
