// A real tarnwick-server on PostgreSQL ends soon after it is told to, whatever the database does.

#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "service/rooms/rooms_fixture.hpp"
#include "support/raw_http.hpp"
#include "support/room_player.hpp"
#include "support/server_process.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw {
namespace {

using namespace std::chrono_literals;

enum class Database { Answers, Stopped, Hangs };

void PrintTo(Database database, std::ostream* out) {
    *out << (database == Database::Answers ? "Answers" : database == Database::Stopped ? "Stopped" : "Hangs");
}

/// Waits up to `patience` for the process to end, without reaping it.
bool EndsWithin(pid_t process, std::chrono::milliseconds patience) {
    for (const auto end = std::chrono::steady_clock::now() + patience;
         std::chrono::steady_clock::now() < end;) {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(process), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid != 0)
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

class StoppingTest : public testing::TestWithParam<Database> {};

TEST_P(StoppingTest, TheServerEndsWithinTwoSecondsOfBeingTold) {
    ThrowawayPostgres postgres;
    ServerProcess server("--database", postgres.Url());
    // A player in a room, so that the rooms and their directory are at work.
    rooms::Device ann(RoomsOfPlayer(server.address, kAnn));
    ann.client.Connect("1.95");
    while (ann.client.AnswerOutstanding()) ann.client.Poll(1ms);
    ann.client.CreateRoom("free_owner_1");
    while (ann.client.AnswerOutstanding()) ann.client.Poll(1ms);
    ASSERT_TRUE(ann.client.InRoom());

    if (GetParam() == Database::Stopped) postgres.Stop();
    if (GetParam() == Database::Hangs) postgres.Freeze(true);
    // Requests that wait for the database meanwhile, on the threads that must end too.
    const auto port =
        static_cast<std::uint16_t>(std::stoi(server.address.substr(server.address.rfind(':') + 1)));
    std::vector<RawConnection> waiting;
    for (int i = 0; i < 8; ++i) {
        waiting.emplace_back(port);
        waiting.back().Send(
            "PUT /objects/tw-img-face/f_" + kAnn + ".jpg HTTP/1.1\r\nAuthorization: Bearer " + kAnn + "." +
            kAnn + kAnn + "\r\nContent-Length: " + std::to_string(kSomeJpeg.size()) + "\r\n\r\n" + kSomeJpeg);
    }
    std::this_thread::sleep_for(500ms);

    const auto told = std::chrono::steady_clock::now();
    ASSERT_EQ(kill(server.Id(), SIGTERM), 0);
    const bool ended = EndsWithin(server.Id(), 5s);
    EXPECT_TRUE(ended);
    if (ended) {
        EXPECT_LT(std::chrono::steady_clock::now() - told, 2s);
        EXPECT_TRUE(server.Finish());
    } else {
        server.Stop(SIGKILL);
    }
    if (GetParam() == Database::Hangs) postgres.Freeze(false);
}

INSTANTIATE_TEST_SUITE_P(WhateverTheDatabaseDoes, StoppingTest,
                         testing::Values(Database::Answers, Database::Stopped, Database::Hangs),
                         [](const testing::TestParamInfo<Database>& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

}  // namespace
}  // namespace tw
