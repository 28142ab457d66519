/*
 * Runs computer skaters in parks and checks what their AI aims at, lands and recovers from. The
 * first test sums tallies over several seeded parks; the others go through Enter, which puts a bot
 * in a known place in a small park, and then read its aim, state or respawn count, mostly after
 * some frames. Some overwrite its velocity or state to force a rare situation.
 */
#include "engine/physics/rigid_body.hpp"
#include "state/progress_manager.hpp"
#include "support/bot_tally.hpp"
#include "support/own_park.hpp"

namespace tw {
namespace {

using Aim = SkaterAI::TargetType;

// The benchmark ComputerSkaters holds each skater to these figures, for longer and in more parks.
TEST(ComputerSkaters, LandTricksAndGrindInFirstParks) {
    // Three skaters in 4 parks for 2 minutes make 24 skater-minutes, so the totals must reach 144
    // landings and 12 grinds with fewer than 24 respawns.
    constexpr int kParks = 4, kMinutes = 2, kSkaterMinutes = 3 * kParks * kMinutes;
    int landed = 0, grinds = 0, respawns = 0;
    for (int seed = 1; seed <= kParks; ++seed) {
        Driver game({.seed = seed, .isOffline = true});
        for (const BotTally& bot : WatchBots(game, kMinutes * 60)) {
            landed += bot.landed;
            grinds += bot.grinds;
            respawns += bot.Respawns();
        }
        EXPECT_EQ(game.Errors(), 0);
    }
    EXPECT_GE(landed, 6 * kSkaterMinutes);
    EXPECT_GE(grinds, kSkaterMinutes / 2);
    EXPECT_LT(respawns, kSkaterMinutes);
}

struct ComputerSkater : OwnPark {
    /// In a park of these objects, rolling from that place toward +z.
    Skater& Enter(std::vector<JJ> records, Vec3 position, float speed) {
        DB& db = DB::instance();
        db.RemoveBots();
        Visit(std::move(records));
        db.gameMode = DB::GameMode::MYPARK;
        game.CurrentScene().FindComponent<ProgressManager>()->PutBot(false);
        Skater& bot = *db.Skaters.back();
        bot.yy = 0;
        bot.Tra->SetPose(position, {});
        bot.Rigi->SetVelocity(kForward * speed);
        // Comes last, once place and speed are set, since some tests read Aim() as soon as Enter
        // returns, without a frame in between.
        bot.skai->Init();
        return bot;
    }
};

TEST_F(ComputerSkater, LinesUpAndGrindsARailOrJumpsFromARamp) {
    for (const int id : {28, 43, 9}) {
        Skater& bot = Enter({RecordAt(id)}, {6, 0, -50}, 5);
        EXPECT_EQ(bot.skai->Aim(), id == 9 ? Aim::AIR : Aim::GRIND);
        const BotTally tally = WatchBots(game, 10).at(0);
        // At the ramp a fall is as good as a landing, because it is the jump that is tested.
        EXPECT_GT(id == 9 ? tally.landed + tally.falls : tally.grinds, 0) << id;
    }
}

TEST_F(ComputerSkater, ChoosesNeitherATiltedRailNorOneOutOfReach) {
    JJ tilted = RecordAt(26), high = RecordAt(26, 5);
    tilted.rx = -140;
    high.py = 300;
    EXPECT_EQ(Enter({tilted, high}, {0, 0, -30}, 5).skai->Aim(), Aim::NOJIB);

    // With a usable rail added at x = 40, the other two must still be passed over.
    const Skater& bot = Enter({tilted, high, RecordAt(26, 40)}, {0, 0, -30}, 5);
    EXPECT_EQ(bot.skai->Target()->Position().x, 40);
}

TEST_F(ComputerSkater, SteersRoundAWallAndPopsUpAStep) {
    JJ ramp = RecordAt(5), obstacle = RecordAt(1);
    // The ramp lies far beyond the obstacle, so the aim begins as AIR and the loop ends when the
    // obstacle changes it, or after 120 frames.
    ramp.pz = 4000;
    for (const auto& [percentHigh, expected] : {std::pair(400, Aim::WALL), {50, Aim::DANSA}}) {
        obstacle.sy = percentHigh;
        const Skater& bot = Enter({ramp, obstacle}, {0, 0, -20}, 10);
        for (int frame = 0; frame < 120 && bot.skai->Aim() == Aim::AIR; ++frame) game.Frame();
        EXPECT_EQ(bot.skai->Aim(), expected);
    }
}

TEST_F(ComputerSkater, LandsOrFallsAtEveryTilt) {
    for (const auto spin : {Skater::SpinType::FRONT, Skater::SpinType::NONE}) {
        // Pitches run 20, 26 and so on to 98, 14 for each spin; landing and falling both pass,
        // staying airborne does not.
        for (float pitch = 20; pitch < 100; pitch += 6) {
            Skater& bot = Enter({RecordAt(5)}, {0, 0.5f, -200}, 0);
            bot.Tra->SetEulerAngles({pitch, 0, 0});
            bot.skst->ToState(SkaterState::State::AIR, true);
            bot.spinType = spin;
            game.Wait(1.5);
            EXPECT_FALSE(bot.skst->IsAirborne()) << pitch;
        }
    }
}

TEST_F(ComputerSkater, LandsWhenItRestsAskewButNotFarEnoughOverToFall) {
    Skater& bot = Enter({RecordAt(5)}, {0, 0.22f, -200}, 0);
    // Together these tilts leave the up vector a height of cos 40 times cos 56, about 0.43, which
    // is some 65 degrees from upright.
    bot.Tra->SetEulerAngles({-40, 0, 56});
    bot.skst->ToState(SkaterState::State::AIR, true);
    game.Wait(1.5);
    EXPECT_FALSE(bot.skst->IsAirborne());
}

TEST_F(ComputerSkater, ChoosesATargetWhenAPopEndsWithoutALanding) {
    Skater& bot = Enter({RecordAt(5)}, {0, 0, -40}, 10);
    // Runs until the aim is dropped. The assertion ends the test if that does not happen, as the
    // rest starts from that state.
    for (int frame = 0; frame < 600 && bot.skai->Aim() != Aim::NONE; ++frame) game.Frame();
    ASSERT_EQ(bot.skai->Aim(), Aim::NONE);

    // As if it had come down on a rail and rolled off its end.
    bot.spinType = Skater::SpinType::NONE;
    bot.Tra->SetPose({50, 0, 50}, {});
    bot.Rigi->SetVelocity(kForward * 8.0f);
    bot.skst->ToState(SkaterState::State::IDLE, true);
    game.Wait(0.1);
    EXPECT_EQ(bot.skai->Aim(), Aim::AIR);
}

TEST_F(ComputerSkater, StandsStillBehindTheMenuAndDropsInAfterIt) {
    const Skater& bot = Enter({RecordAt(5)}, {0, 0, -200}, 10);
    game.Run("tap BtnMenu\nwait 0.2");
    const Vec3 paused = Flat(bot.Tra->Position());
    game.Wait(4);
    EXPECT_EQ(Flat(bot.Tra->Position()), paused);

    game.Run("key escape");
    EXPECT_GT(bot.Tra->Position().y, 10);
}

TEST_F(ComputerSkater, IsDroppedInAnewWhenItCannotMove) {
    Skater& bot = Enter({RecordAt(5)}, {0, 0, -200}, 0);
    for (int frame = 0; frame < 170; ++frame) {
        // Cleared before every frame, so that no speed the skater gains is carried into the next
        // one.
        bot.Rigi->SetVelocity(kZero);
        game.Frame();
    }
    EXPECT_EQ(bot.skai->Respawns(), 1);
    EXPECT_GT(bot.Tra->Position().z, -100);
}

TEST_F(ComputerSkater, IsDroppedInAnewWhenItKeepsTurningAboutBetweenTwoWalls) {
    JJ ramp = RecordAt(5, 3), behind = RecordAt(2), ahead = RecordAt(2);
    ramp.pz = 4000;
    ahead.pz = 660;
    behind.pz = -660;
    behind.sy = ahead.sy = 400;
    Skater& bot = Enter({ramp, behind, ahead}, {3, 0, 0}, 0);
    // Stops at the first respawn. The forced speed follows Forward(), so the skater still goes
    // where its own turning points it.
    for (int frame = 0; frame < 240 && bot.skai->Respawns() == 0; ++frame) {
        // Too fast to count as standing, and too slow to try a pop.
        bot.Rigi->SetVelocity(bot.Tra->Forward() * 3.3f);
        game.Frame();
    }
    EXPECT_EQ(bot.skai->Respawns(), 1);
}

}  // namespace
}  // namespace tw
