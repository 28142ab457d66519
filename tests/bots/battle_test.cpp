/*
 * Plays whole online battles through the scripted Driver and checks when the clock acts, what the
 * result pays and what the camera shows. Battle::Enter brings a player with a given history into a
 * park, and PlayOut takes that battle to its result and back to SoloPark, where the next Enter can
 * begin. The DB singleton carries the history, last rank, EX and skaters between them, so the
 * history must be set before the battle button is tapped. BattleTags has its own Driver, because
 * its window width varies.
 */
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "bots/battle_manager.hpp"
#include "bots/skater_ai.hpp"
#include "bots/time_manager.hpp"
#include "drive/driver.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/widget.hpp"
#include "skater/skater.hpp"
#include "skater/skater_score.hpp"
#include "state/db.hpp"
#include "ui/ui_battle.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

// Ten places from earlier battles, lower being better: the park tests expect the opponents' mean
// score to rise from the nines through the threes to the ones.
constexpr const char* kClassG = "9,9,9,9,9,9,9,9,9,9";
constexpr const char* kClassD = "3,3,3,3,3,3,3,3,3,3";
constexpr const char* kClassS = "1,1,1,1,1,1,1,1,1,1";

class Battle : public testing::Test {
protected:
    /// As a player with that history; in that park, unless it is -1.
    void Enter(const char* history, int park = -1) {
        // The game picks the park, so a wrong one is left again through the escape dialog and
        // another battle is entered until NumParkBattle fits. With -1 the first park is taken.
        for (;; game.Run("key escape\ntap btnYes\nuntil scene SoloPark 1")) {
            db.CurrentRankHistory = history;
            db.CountBattle = 0;
            game.Run(
                "tap BtnMenu\ntap btnGoOnline\ntap btnBattle\nuntil scene BattlePark 1\nuntil skaters ~own "
                "1");
            if (park < 0 || db.NumParkBattle == park) return;
        }
    }

    /// The computer skaters' totals. The player stands still meanwhile, and comes last.
    std::vector<float> PlayOut(int park) {
        const std::string history = db.CurrentRankHistory;
        const int ex = db.CurrentEx;
        game.Run("until widgets.btnEnd true 130");
        const BattleManager& battle = *game.CurrentScene().FindComponent<BattleManager>();
        EXPECT_EQ(battle.rankMine, 10);
        EXPECT_EQ(db.GetLastRank(), 10);
        EXPECT_EQ(db.CurrentEx, ex);
        // A beginner is told how to score better, unless the park has nothing that the advice is about.
        EXPECT_EQ(battle.uiBattle->goTips->IsActive(), history == kClassG && park != 2) << history;

        // Read while still in BattlePark, because btnEnd leaves the scene that these skaters play
        // in. With the own skater left out, ten entrants give nine totals.
        std::vector<float> totals;
        for (const Handle<Skater>& skater : db.Skaters) {
            if (skater->IsAi) totals.push_back(skater->score->TotalScoreBattle);
        }
        game.Run("tap btnEnd\nuntil scene SoloPark 1\nexpect errors 0");
        return totals;
    }

    Driver game;
    DB& db = DB::instance();
};

TEST_F(Battle, ANewcomerWinsIsPaidAndKeepsTheClass) {
    game.Run(R"(
        tap BtnMenu
        tap btnGoOnline
        expect texts.txClass N
        tap btnBattle
        tap btnYes
        until dialog "The battle will start as soon as 10 skaters are join." 3
        until camera BATTLEPAUSE 60
        expect dialog ""
        expect skaters.length 10
        expect texts.txAchieves[0] 15EX
        expect widgets.btnLeave false
        until texts.txCountDown GO! 10)");
    // The score is put in directly, far above the opponents'. The list must show 99998 for it, so
    // the half point is not rounded up to 99999.
    game.OwnSkater().score->TotalScoreBattle = 99998.5f;
    // The result still says N, and class G shows afterwards. The restart in between checks that
    // the 15 EX and the new class outlast it.
    game.Run(R"(
        until texts.txCountDown FINISH! 61
        expect widgets.btnOllie false
        until widgets.btnEnd true 4
        expect texts.txMyRank 1
        expect texts.txScoresR[0] 99998
        expect texts.txResultClass[0] N
        tap btnEnd
        expect dialog "Got 15 EX"
        tap btnOk
        until scene SoloPark 1
        restart
        expect ex 15
        tap BtnMenu
        expect texts.txClass G
        expect errors 0)");
    EXPECT_EQ(DB::instance().GetLastRank(), 1);
}

TEST_F(Battle, ANewcomerWhoHearsOfTheStartLateRidesWithNoDialogInTheWay) {
    // StartBattle is called by hand at two moments: as soon as the own skater is there, and once
    // the dialog about the 10 skaters is open. Pause and resume then leave the battle, which
    // brings the loop back to SoloPark.
    for (const char* untilStart : {"until skaters ~own 1", "until dialog ~10 3"}) {
        game.Run(std::string(
                     "tap BtnMenu\ntap btnGoOnline\ntap btnBattle\ntap btnYes\nuntil scene BattlePark 1\n") +
                 untilStart);
        game.CurrentScene().FindComponent<BattleManager>()->StartBattle();
        game.Run("wait 4\nexpect widgets.btnOllie true\npause\nresume\nuntil scene SoloPark 1");
    }
}

class BattlePark : public Battle, public testing::WithParamInterface<int> {};

TEST_P(BattlePark, EveryOpponentScoresAndHigherClassesScoreMore) {
    float meanBelow = 0;
    for (const char* history : {kClassG, kClassD, kClassS}) {
        Enter(history, GetParam());
        const std::vector<float> totals = PlayOut(GetParam());
        // Guards the lines below: the minimum of an empty list is undefined, and the mean divides
        // by a fixed 9.
        ASSERT_EQ(totals.size(), 9u);
        EXPECT_GT(std::ranges::min(totals), 20) << history;
        const float mean = std::accumulate(totals.begin(), totals.end(), 0.f) / 9;
        // The exchange hands back the mean of the class below and stores this one for the next
        // round. With means of 300 and 500, the checks are 300 > 0 and then 500 > 300.
        EXPECT_GT(mean, std::exchange(meanBelow, mean)) << history;
    }
}

TEST_P(BattlePark, TheResultShowsTheSkaterBesideTheListAgainstTheParkThoughItEndedFacingAWall) {
    Enter(kClassD, GetParam());
    game.Run("until camera BATTLEPAUSE 60\n until texts.txCountDown GO! 10");
    Physics& physics = game.CurrentScene().Get<Physics>();
    const auto chestOf = [this] { return game.OwnSkater().Object().Position() + kUp * 0.9f; };

    // Up against the nearest thing round the skater, and facing it.
    RayHit wall;
    Vec3 toWall{};
    // Sixteen rays 22.5 degrees apart make the full circle; bearing 4 looks along 90 degrees. The
    // nearest hit within 60 m wins, and its direction is kept with it, because both are needed to
    // place the skater.
    for (int bearing = 0; bearing < 16; ++bearing) {
        const Vec3 way = AngleAxis(22.5f * static_cast<float>(bearing), kUp) * Vec3(0, 0, 1);
        const RayHit hit = physics.Raycast(chestOf(), way, 60);
        if (hit && (!wall || hit.distance < wall.distance)) std::tie(wall, toWall) = std::pair(hit, way);
    }
    ASSERT_TRUE(wall);
    const Vec3 stand = Flat(wall.point - toWall * 1.0f);
    // The heading counts from +z towards +x, as the bearings above do: a wall on the +x side gives
    // atan2(1, 0), which is 90 degrees.
    game.Run(fmt::format("place {} 0 {} {} 0\n until widgets.btnEnd true 80\n wait 0.5", stand.x, stand.z,
                         Degrees(std::atan2(toWall.x, toWall.z))));

    const Camera& camera = *Camera::Main(game.CurrentScene());
    const Vec3 eye = camera.Object().Position(), chest = chestOf();
    // Low, middle and high on the body. Each ray stops at the body part itself, so only what lies
    // between it and the camera counts as hiding it.
    for (const float height : {0.15f, 0.9f, 1.5f}) {
        const Vec3 part = game.OwnSkater().Object().Position() + kUp * height;
        const RayHit hit = physics.Raycast(eye, part - eye, glm::distance(eye, part));
        EXPECT_FALSE(hit) << (hit ? hit.object->name : "") << " hides " << height;
    }
    // Looks on past the skater, level and away from the camera. No hit within 30 m is fine; a hit
    // must be more than 8 m off.
    const RayHit backdrop = physics.Raycast(chest, Flat(chest - eye), 30);
    EXPECT_TRUE(!backdrop || backdrop.distance > 8) << "a wall " << backdrop.distance << " m behind";
    // Across the whole picture, and not only behind the skater: lines from the camera through a grid over
    // the screen meet no wall within a few metres, seen from either side, as the outside of a bowl is.
    int near = 0, lines = 0;
    const Vec2 pixels = camera.PixelSize();
    // Ten columns by seven rows make 70 lines. A quarter of that is 17 in whole numbers, so at
    // most 16 may be blocked.
    for (float x = 0.05f; x < 1; x += 0.1f) {
        for (float y = 0.05f; y < 0.7f; y += 0.1f) {
            const Ray line = camera.ScreenPointToRay({x * pixels.x, y * pixels.y});
            const RayHit hit = physics.SightLine(line.origin, line.direction, 6);
            // A normal whose y is below 0.5 belongs to a surface steeper than 60 degrees, so
            // floors and gentle ramps do not count as walls.
            near += hit && std::abs(hit.normal.y) < 0.5f;
            ++lines;
        }
    }
    EXPECT_LT(near, lines / 4) << near << " of " << lines << " lines meet something within 6 m";

    const Vec3 seen = camera.WorldToScreenPoint(chest);
    const Canvas& canvas = game.CurrentScene().Get<Canvas>();
    // The list's edge is in canvas units and the skater's place in pixels: with a picture 640 wide
    // and a canvas 1280 wide, an edge at 500 becomes 250.
    const float listRight = game.CurrentScene()
                                .FindComponent<BattleManager>()
                                ->uiBattle->goRankListR->Get<Widget>()
                                .Bounds()
                                .max.x *
                            camera.PixelSize().x / canvas.Size().x;
    EXPECT_GT(seen.z, 0);
    EXPECT_GT(seen.x, listRight) << "behind the result list";
    EXPECT_LT(seen.x, camera.PixelSize().x);
    EXPECT_GT(seen.y, 0);
    EXPECT_LT(seen.y, camera.PixelSize().y);
}

// The end of the range is excluded, so these are parks 0 to 3.
INSTANTIATE_TEST_SUITE_P(, BattlePark, testing::Range(0, 4));

TEST_F(Battle, NoComputerSkaterDropsInNearTheCameraForTheCountdown) {
    for (int battle = 0; battle < 8; ++battle) {
        // No park is asked for, so the battles run wherever the game puts them, and a failure
        // names the park.
        Enter(kClassD);
        // From the entry list to the start, when everyone has dropped into the park.
        game.Run("until camera BATTLEPAUSE 60\n until camera SKATE 10\n wait 0.5");
        const Vec3 eye = Camera::Main(game.CurrentScene())->Object().Position();
        for (const Handle<Skater>& each : db.Skaters) {
            if (!each->IsAi) continue;
            const float apart = glm::distance(Flat(each->Object().Position()), Flat(eye));
            EXPECT_GT(apart, 6) << "park " << db.NumParkBattle;
        }
        game.Run("until widgets.btnEnd true 130\n tap btnEnd\n until scene SoloPark 1");
    }
}

TEST_F(Battle, ACollisionIsSettledByPlace) {
    Enter(kClassG);
    game.Run("until texts.txCountDown GO! 70");
    const auto opponent = std::ranges::find_if(db.Skaters, [](const auto& each) { return each->IsAi; });
    (*opponent)->skai->ToPause(true);
    (*opponent)->Warp({0, 0.1f, 200});
    game.Wait(2);
    (*opponent)->score->ReceivePeerScore(50000);
    // From z 195, heading 0 sends the player along +z into the paused opponent at 200. The
    // opponent's 50000 points leave the player second, so it is the player who is thrown back,
    // which shows as z falling below the starting 195.
    game.Run(
        "place 0 0 195 0 8\nuntil texts.txBumpMe Rank 2\nexpect texts.txBumpYouNum 1\nuntil skater.z <195 2");
}

TEST_F(Battle, ALongFrameStepsOverNothing) {
    Enter(kClassG);
    game.Run("until texts.txCountDown 3 60");
    TimeManager& clock = *game.CurrentScene().FindComponent<TimeManager>();
    std::string heard;
    // The wrapper notes its letter and then calls the action it replaced, so the battle goes on as
    // usual while the order is recorded.
    for (const auto& [action, letter] :
         {std::pair(&clock.ActBattleGo, 'g'), {&clock.ActOnFinish, 'f'}, {&clock.ActEndFinish, 'e'}}) {
        *action = [&heard, act = *action, letter = letter] {
            heard += letter;
            act();
        };
    }
    // To the clock, the frames that it sleeps through are one.
    clock.SetEnabled(false);
    game.Wait(70);
    // Start, finish and end all fell within the 70 seconds asleep. On waking, the clock has to run
    // the three in turn, once each, within the next second.
    clock.SetEnabled(true);
    game.Run("wait 1\nexpect widgets.btnEnd true");
    EXPECT_EQ(heard, "gfe");
}

TEST_F(Battle, GoingToTheBackgroundLeavesWithoutAResult) {
    Enter(kClassG);
    game.Run(
        "until texts.txLastSec 50 70\npause\nresume\nuntil scene SoloPark 1\nexpect dialog \"\"\nexpect "
        "errors 0");
    // Still the history that Enter set: a battle left this way adds no place to it.
    EXPECT_EQ(db.CurrentRankHistory, kClassG);
}

/// The player's own floating name and place, in canvas units, as a test sees them drawn.
std::optional<Box> OwnTags(Driver& game) {
    Camera& camera = *Camera::Main(game.CurrentScene());
    const float toCanvas = game.CurrentScene().Get<Canvas>().Size().x / camera.PixelSize().x;
    // A tag without corners is skipped, and with neither tag the result is empty. Otherwise one
    // box covers both tags, including any gap between them.
    std::optional<Box> box;
    for (WorldText* tag : {game.OwnSkater().txmName.Get(), game.OwnSkater().txmRank.Get()}) {
        const auto corners = tag->Corners(camera.Object().Position(), camera.Object().Rotation());
        if (!corners) continue;
        for (const Vec3& corner : *corners) {
            const Vec2 seen = Vec2(camera.WorldToScreenPoint(corner)) * toCanvas;
            box = box ? Box{glm::min(box->min, seen), glm::max(box->max, seen)} : Box{seen, seen};
        }
    }
    return box;
}

class BattleTags : public testing::TestWithParam<int> {
protected:
    BattleTags() : game({.width = GetParam(), .height = 720}) {
        DB::instance().CurrentRankHistory = kClassD;
        DB::instance().CountBattle = 0;
        game.Run(
            "tap BtnMenu\ntap btnGoOnline\ntap btnBattle\nuntil scene BattlePark 1\nuntil camera BATTLEPAUSE "
            "60");
    }

    /// Frame by frame while `condition` holds, that the own tags meet no widget that `shown` gives.
    template <class Shown>
    void ExpectClearWhile(const std::function<bool()>& condition, Shown shown) {
        // The cap of 600 frames ends the loop even if the condition stays true.
        for (int frame = 0; condition() && frame < 600; ++frame) {
            game.Frame();
            game.CurrentScene().Get<Canvas>().LayOut();  // As drawing it would.
            const std::optional<Box> tags = OwnTags(game);
            if (!tags || tags->IsEmpty()) continue;
            for (const Box& box : shown()) {
                EXPECT_TRUE(box.Within(*tags).IsEmpty())
                    << "frame " << frame << "tags " << tags->min.x << "," << tags->min.y << " " << tags->max.x
                    << "," << tags->max.y << " meet " << box.min.x << "," << box.min.y << " " << box.max.x
                    << "," << box.max.y;
            }
        }
    }

    Driver game;
};

TEST_P(BattleTags, TheOwnNameTagNeverSitsOnTheCountdownOrTheScore) {
    const TimeManager& clock = *game.CurrentScene().FindComponent<TimeManager>();
    const Label& countdown = *clock.txCountDown;
    // Measures the text itself, its width by its font size about the label's centre, since the
    // label's own rectangle need not fit the text.
    const auto glyphs = [&countdown] {
        const Vec2 size(countdown.PreferredWidth(), countdown.style.size);
        return std::vector{Box::Around(countdown.Bounds().Centre(), size)};
    };
    game.Run("until texts.txCountDown 3 20");
    // Covers the count before the start and then the time that GO! stays on the screen.
    ExpectClearWhile([&] { return !clock.IsOnBattle() || countdown.IsActive(); }, glyphs);

    UISkate& run = *game.CurrentScene().FindComponent<UIController>()->uiSkate;
    run.SetTrick(*DB::instance().dbTrick.GetTrickInfo(85), 123456, 1);  // one of the longest names
    run.SetTrickNext(*DB::instance().dbTrick.GetTrickInfo(28));
    const auto popups = [&run] {
        std::vector<Box> boxes;
        for (const Widget* popup : run.rectAllScore->ActiveChildren()) boxes.push_back(popup->Bounds());
        return boxes;
    };
    int frames = 0;
    // Incremented before the comparison, so 119 frames are watched.
    ExpectClearWhile([&] { return ++frames < 120; }, popups);
    game.Run("until texts.txCountDown FINISH! 70");
    ExpectClearWhile([&] { return countdown.IsActive(); }, glyphs);
}

// At a height of 720 these widths are 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Shapes, BattleTags, testing::Values(960, 1280, 1600));

}  // namespace
}  // namespace tw
