// A game sent to a room of another process that was killed or stands still, in the seconds before the
// others drop that process from their lists: real servers on one PostgreSQL, and players without a game.

#include <csignal>
#include <optional>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "net/rooms/room_client.hpp"
#include "service/storage/room_directory_table.hpp"
#include "support/frozen_thread.hpp"
#include "support/room_player.hpp"
#include "support/server_process.hpp"
#include "support/throwaway_postgres.hpp"

namespace tw {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

enum class Stall { Killed, Stopped, RoomsThreadFrozen, NeverChallenges };

std::string Name(const testing::TestParamInfo<Stall>& stall) {
    constexpr const char* kNames[] = {"Killed", "Stopped", "RoomsThreadFrozen", "NeverChallenges"};
    return kNames[static_cast<int>(stall.param)];
}

constexpr const char* kRoom = "free_owner_made";

/// What the game does with its rooms client, without the game.
struct Player : rooms::RoomListener {
    Player(const std::string& address, const std::string& userId)
        : client(RoomsOfPlayer(address, userId), *this) {
        client.LookFor({"free_owner_"});
    }

    void OnJoinRoomFailed(rooms::Refusal /*reason*/) override { joinFailed = true; }

    /// Until the server has answered, for a minute at most.
    void Settle() {
        for (const auto end = Clock::now() + 60s; client.AnswerOutstanding() && Clock::now() < end;)
            client.Poll(1ms);
    }

    /// Enters the lobby again and again until it lists the room.
    void AwaitListed(const std::string& room) {
        for (const auto end = Clock::now() + 60s; Clock::now() < end;) {
            client.Connect("1.95");
            Settle();
            if (!client.RoomList().empty() && client.RoomList().front().name == room) return;
            client.Disconnect();
            Settle();
            std::this_thread::sleep_for(100ms);
        }
        throw std::runtime_error("the room was never listed");
    }

    rooms::RoomClient client;
    bool joinFailed = false;
};

/// Accepts connections and never says a word on them, and lists a room there as a process would.
class Mute {
public:
    explicit Mute(const std::string& databaseUrl)
        : table_(service::OpenPostgres(databaseUrl)),
          transport_({.listenAddress = "127.0.0.1",
                      .maxPeers = 16,
                      .maxIncomingBytes = rooms::kMaxRequestBytes,
                      .timeout = 60s}),
          address_(fmt::format("127.0.0.1:{}", transport_.Port())) {
        table_.Renew("mute", address_, rooms::kProtocolVersion, "");
        table_.Change("mute", rooms::kProtocolVersion,
                      {{.gameVersion = "1.95",
                        .name = kRoom,
                        .place = "free_owner_",
                        .players = 1,
                        .maxPlayers = 5,
                        .createdMs = 1}},
                      {});
        serving_ = std::jthread([this](const std::stop_token& stop) {
            for (auto renewed = Clock::now(); !stop.stop_requested(); transport_.Service(10ms)) {
                if (Clock::now() - renewed < 300ms) continue;
                table_.Renew("mute", address_, rooms::kProtocolVersion, "");
                renewed = Clock::now();
            }
        });
    }

private:
    service::RoomDirectoryTable table_;
    rooms::Transport transport_;
    std::string address_;
    std::jthread serving_;
};

class StalledServer : public testing::TestWithParam<Stall> {
protected:
    void SetUp() override {
        if (GetParam() == Stall::NeverChallenges) {
            mute.emplace(postgres.Url());
            return;
        }
        away.emplace("--database", postgres.Url());
        maker.emplace(away->address, kAnn);
        maker->client.Connect("1.95");
        maker->Settle();
        maker->client.CreateRoom(kRoom);
        maker->Settle();
        ASSERT_TRUE(maker->client.InRoom());
    }

    void StallAway() {
        switch (GetParam()) {
            case Stall::Killed: away->Stop(SIGKILL); break;
            case Stall::Stopped: kill(away->Id(), SIGSTOP); break;
            case Stall::RoomsThreadFrozen: frozen.emplace(away->Id(), "rooms"); break;
            case Stall::NeverChallenges: break;
        }
    }

    ThrowawayPostgres postgres;
    ServerProcess home{"--database", postgres.Url()};
    std::optional<Mute> mute;
    std::optional<ServerProcess> away;
    std::optional<Player> maker;
    std::optional<FrozenThread> frozen;  ///< Let go before the process ends.
};

TEST_P(StalledServer, AGameSentThereGoesHomeAndIsSeatedThereWithinSeconds) {
    Player game(home.address, kBob);
    game.AwaitListed(kRoom);
    StallAway();
    const auto stalled = Clock::now();

    game.client.JoinRoom(kRoom);
    game.Settle();
    const auto failedAfter = Clock::now() - stalled;
    EXPECT_TRUE(game.joinFailed);
    // It did go there, and waited for a challenge that never came; then it came home.
    EXPECT_GT(failedAfter, 1s);
    EXPECT_LT(failedAfter, 2s);

    // The game makes a room of its own then; the other process still holds the place for a moment,
    // but the game is not sent back there.
    game.client.CreateRoom("free_owner_home");
    game.Settle();
    EXPECT_LT(Clock::now() - stalled, 3s);
    ASSERT_TRUE(game.client.InRoom());
    EXPECT_EQ(game.client.Room().name, "free_owner_home");
    EXPECT_EQ(game.client.Room().players.size(), 1u);
}

// Against the clock, so CTest gives them cores of their own as it does the games.
INSTANTIATE_TEST_SUITE_P(Multiplayer, StalledServer,
                         testing::Values(Stall::Killed, Stall::Stopped, Stall::RoomsThreadFrozen,
                                         Stall::NeverChallenges),
                         Name);

}  // namespace
}  // namespace tw
