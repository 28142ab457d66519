// One real game, and beside it in the room a bare client that sends whatever it likes.

#include <deque>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/scene/scene.hpp"
#include "net/rooms/room_client.hpp"
#include "online/rooms/net_view.hpp"
#include "online/word_filter.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "support/room_player.hpp"
#include "support/server_process.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using namespace std::chrono_literals;
using rooms::Values;

const std::string kWear = "1,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0";
const std::string kEve = "eveeveeve0eeeeeeeeeeeeeeeeeeeeee";
constexpr int kStranger = 2;

Values Identity(std::string wear = kWear, std::string name = "Eve", std::string id = "eve",
                std::string letter = "G", int index = 0, int player = kStranger, bool isAi = false) {
    return {wear, name, id, letter, index, player, isAi};
}

class RoomManners : public testing::Test {
protected:
    void Until(const std::function<bool()>& isSo) {
        for (int turn = 0; !isSo(); ++turn) {
            ASSERT_LT(turn, 30000);
            stranger.Poll(2ms);
            game.Frame();
        }
    }

    void JoinTheGamesRoom() {
        stranger.Connect("1.95");
        Until([this] { return stranger.Connected(); });
        stranger.JoinRoom(game.Value("room.name").AsString());
        Until([this] { return stranger.InRoom(); });
        view = NewSkater();
    }

    int NewSkater() { return stranger.CreateObject("SkaterPeer", {}, {0, 0, 0, 1}); }

    /// Calls keep their order, so when the object that follows them is there, all have been heard.
    void Send(const std::vector<std::pair<std::string, Values>>& calls, int on = 0) {
        for (const auto& [name, arguments] : calls) stranger.SendCall(on ? on : view, name, arguments);
        const std::string marker = "SkaterPeer" + std::to_string(NewSkater());
        Until([&] { return game.CurrentScene().Find(marker) != nullptr; });
    }

    TempDir folder;
    ServerProcess server{"--data", folder.Path()};
    Driver game{{.server = server.address}};
    rooms::RoomListener deaf;
    rooms::RoomClient stranger{RoomsOfPlayer(server.address, kEve), deaf};
    int view = 0;
};

TEST_F(RoomManners, NonsenseIsDropped) {
    game.Run("meet somebody\nuntil room.players 1 5");
    JoinTheGamesRoom();
    for (const Values& identity :
         {Identity("7,7"), Identity(kWear, std::string(200, 'x')), Identity(kWear, "a\nb"),
          Identity(kWear, "Eve", "../x"), Identity(kWear, "Nobody", ""), Identity(kWear, "Eve", "eve", "Z"),
          Identity(kWear, "Eve", "eve", "G", -1), Identity(kWear, "Eve", "eve", "G", 0, 1),
          Identity(kWear, "Eve", "eve", "G", 0, kStranger, true)}) {
        stranger.SendCall(view, "receiveEditSkater", identity);
    }
    Send({{"receiveAnimation", {"Push", 0.1f}}, {"receiveWear", {kWear}}, {"receiveScore", {5.f}}});
    game.Run("expect skaters.length 1");

    Send({{"receiveEditSkater", Identity()}});
    Send({{"receiveEditSkater", Identity()}}, NewSkater());
    Send({{"receiveAnimation", {"NoSuchClip", 0.1f}},
          {"receiveAnimation", {"Push", -1.f}},
          {"receiveWear", {"0,99"}},
          {"receiveDisplayName", {std::string(200, 'x')}},
          {"receiveTrickInfo", {4000, 1}},
          {"receiveRgd", {true, rooms::Float3{9e4f, 0, 0}}},
          {"receiveChat", {"eve", std::string(200, 'x')}},
          {"receiveChat", {DB::instance().UserID, "I am you"}}});
    game.Run(
        "wait 1\nexpect skaters.length 2\nexpect skaters.1.name Eve\nexpect skaters.1.clip !Push\n"
        "expect skaters.1.state !FALLOVER\nexpect texts !~txChat\nexpect errors 0\nexpect skaters.1.wear " +
        kWear);
    EXPECT_EQ(DB::instance().Skaters[1]->TrickInfoOnAir, nullptr);

    // A skater cannot be traded for another.
    const int second = NewSkater();
    stranger.DestroyObject(view);
    NewSkater();  // Takes the number that has come free, which could not serve as a marker.
    Send({});
    Send({{"receiveEditSkater", Identity(kWear, "Mallory")}}, second);
    game.Run("expect skaters.length 2\nexpect skaters.1.name Eve");
    EXPECT_EQ(DB::instance().Skaters.size(), 2u);

    // What was never listed goes with its owner too.
    stranger.Disconnect();
    Until([this] { return game.CurrentScene().FindAllWithTag("Skater").size() == 1; });
}

TEST_F(RoomManners, ACopyStartsWhereItsSkaterIsAndThenGlidesAfterIt) {
    game.Run("meet somebody\nuntil room.players 1 5");
    JoinTheGamesRoom();
    Send({{"receiveEditSkater", Identity()}});
    const SceneObject& copy = DB::instance().Skaters.at(1)->Object();

    const Vec3 start{10, 0, 0};
    Until([&] {
        stranger.SendStream({{view, rooms::Pack(start, Quat(1, 0, 0, 0))}});
        return copy.Position() == start;
    });
    const Quat turned = AngleAxis(90, kUp);
    stranger.SendStream({{view, rooms::Pack(Vec3(22, 0, 0), turned)}});
    Until([&] { return copy.Position() != start; });

    // A sixth of the way in a frame of 1/60 s, along the straight line between the two rotations, which
    // turns it less than an even pace would.
    EXPECT_NEAR(copy.Position().x, 12, 1e-3);
    const Quat expected = glm::normalize(Quat(1, 0, 0, 0) * (5.f / 6) + turned * (1.f / 6));
    EXPECT_LT(AngleBetween(copy.Rotation(), expected), 0.05f);
}

TEST_F(RoomManners, OnlyTheMasterStartsABattleAndOnlyTheOwnerScores) {
    // Game time runs ahead of the stranger, so the room must not fill meanwhile.
    game.Run(
        "tap BtnMenu\ntap btnGoOnline\ntap btnBattle\ntap btnYes\nuntil scene BattlePark 1\nuntil skaters "
        "~own 1\ntimescale 0");
    JoinTheGamesRoom();
    Send({{"receiveEditSkater", Identity()}, {"receiveScore", {-5.f}}, {"receiveScore", {3e38f}}});
    Send({{"prepareBattle", {}}, {"startBattle", {}}, {"receiveScore", {500.f}}},
         game.OwnSkater().netView->ViewId());
    game.Run("expect skaters ~Eve\nexpect widgets.btnLeave true\nexpect errors 0");
    for (const Json skaters = game.Value("skaters"); const Json& skater : skaters.Items())
        EXPECT_EQ(skater["total"].AsDouble(), 0);
}

TEST_F(RoomManners, APlayerLooksForAnOpenBattleOfItsClassGroupAndRidesThePark) {
    std::deque<rooms::RoomClient> makers;
    const auto enterBattle = [&](const char* history,
                                 const std::vector<std::pair<std::string, bool>>& rooms) {
        for (const auto& [name, isOpen] : rooms) {
            rooms::RoomClient& maker = makers.emplace_back(
                RoomsOfPlayer(server.address, fmt::format("maker{}{:0>26}", makers.size(), 0)), deaf);
            maker.Connect("1.95");
            Until([&] { return maker.Poll(), maker.Connected(); });
            maker.CreateRoom(name);
            Until([&] { return maker.Poll(), maker.InRoom(); });
            if (!isOpen) maker.CloseRoom();
            maker.Flush();
        }
        DB::instance().CurrentRankHistory = history;
        game.Run(
            "tap BtnMenu\ntap btnGoOnline\ntap btnBattle\nuntil scene BattlePark 1\nuntil skaters ~own 1");
        const std::string joined = game.Value("room.name").AsString();
        game.Run("key escape\ntap btnYes\nuntil scene SoloPark 1");
        return joined;
    };

    // Class D, of the group DE.
    EXPECT_EQ(enterBattle("3,3,3,3,3,3,3,3,3,3",
                          {{"battle_FG_p0_a", true}, {"battle_DE_p1_b", false}, {"battle_DE_p3_c", true}}),
              "battle_DE_p3_c");
    EXPECT_EQ(DB::instance().NumParkBattle, 3);

    // Class S, of the group SA. A name that tells no park is no room to ride in, and the player makes one.
    // The open room behind it is of the park just ridden, which a new room never takes, so the server
    // does not seat the maker there as it would a second maker of the same park.
    const std::string made =
        enterBattle("1,1,1,1,1,1,1,1,1,1", {{"battle_SA_d", true}, {"battle_SA_p3_e", true}});
    EXPECT_THAT(made, testing::MatchesRegex("battle_SA_p[0-3]_[a-z0-9]{10}"));
}

TEST_F(RoomManners, ANewMasterIntroducesTheOpponentsToWhoeverTheOldOneMissed) {
    const std::string room = "battle_N_p1_x";
    stranger.Connect("1.95");
    Until([this] { return stranger.Connected(); });
    stranger.CreateRoom(room, {.keepObjects = true});
    Until([this] { return stranger.InRoom(); });
    const int opponent = stranger.CreateRoomObject("SkaterPeer", {}, {0, 0, 0, 1});
    game.Run(
        "tap BtnMenu\ntap btnGoOnline\ntap btnBattle\ntap btnYes\nuntil scene BattlePark 1\nuntil skaters "
        "~own 1\ntimescale 0");
    Until([this] { return stranger.Room().players.size() == 2; });
    Send({{"receiveEditSkater", Identity(kWear, "Bot", "bot", "G", 0, 1, true)}}, opponent);

    struct : rooms::RoomListener {
        void OnCall(const rooms::Call& call) override {
            if (call.name == "receiveEditSkater") introduced = call.view;
        }
        int introduced = 0;
    } heard;
    rooms::RoomClient late{RoomsOfPlayer(server.address, "latelatel0llllllllllllllllllllll"), heard};
    late.Connect("1.95");
    Until([&] { return late.Poll(), late.Connected(); });
    late.JoinRoom(room);
    Until([&] { return late.Poll(), late.InRoom(); });
    stranger.Disconnect();
    Until([&] { return late.Poll(), heard.introduced == opponent; });
}

TEST_F(RoomManners, ChatIsFilteredBothWays) {
    game.Run("meet somebody\nuntil room.players 1 5");
    JoinTheGamesRoom();
    // Claiming the player's own id does not put words in the player's mouth: the stranger is who the
    // service found it to be.
    const std::string ownId = DB::instance().UserID;
    Send({{"receiveEditSkater", Identity(kWear, "Eve", ownId)},
          {"receiveChat", {ownId, "I am you"}},
          {"receiveChat", {kEve, "you Bastard"}}});
    game.Run(R"(
        expect texts.txChat[0] null
        expect texts.txChat[1] " "
        tap btnChat
        wait 6
        expect texts.txChat[1] " "
        type 123456
        key enter
        expect texts.txChat[0] 123456
        wait 5.1
        expect texts !~txChat
        tap btnChat
        type 7
        tap btnSend
        expect dialog ~numbers
        tap btnOk)");
    for (int i = 0; i < 3; ++i)
        game.Run("tap btnChat\ntype sh*t\ntap btnSend\nexpect dialog ~prohibited\ntap btnOk");
    game.Run("tap btnChat\nexpect dialog \"Chat restricted.\"\nexpect texts !~txChat");
}

TEST(WordFilter, TellsWordsFromTheirLookalikes) {
    for (const char* line : {"", "hi", "first class pass", "Scunthorpe grape", "nice bash it", "いいね"})
        EXPECT_FALSE(WordFilter::IsBadWord(line)) << line;
    for (const char* line : {"you ASS", "bullSH!Tter", "f u-c_k", "B#I#T#C#H"})
        EXPECT_TRUE(WordFilter::IsBadWord(line)) << line;
}

}  // namespace
}  // namespace tw
