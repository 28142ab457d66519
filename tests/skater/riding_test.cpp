/*
 * Rides on flat ground and checks speeds, jump heights, trick choice, stance, manuals, running and
 * scoring. Most tests set a speed with Roll, act through the stick or a button, and wait for a
 * state with a time limit. The returned traces tell the highest point, the fastest speed and the
 * states passed through on the way.
 */
#include "replay/skater_replay.hpp"
#include "skater/skater_run.hpp"
#include "state/db_trick.hpp"
#include "support/skate_yard.hpp"

namespace tw {
namespace {

using Riding = SkateYard;

constexpr Vec2 kStickForward{0, 1};

TEST_F(Riding, PushesToTenCarvesWithoutSkiddingAndBrakes) {
    game.Stick("push", kStickForward);
    Until([&] { return Me().Speed() > 5.9f; }, 0.5);
    const Trace pushing = Watch(3);
    EXPECT_NEAR(pushing.fastest, 10, 0.05f);
    EXPECT_NEAR(pushing.highest, 0, 0.001f);

    game.Stick("push", {1, 0});
    game.Wait(1);
    EXPECT_EQ(Doing(), State::TURNRIGHT);
    EXPECT_NEAR(Me().yy, 90, 2);
    // Travel within one degree of the facing means that the board carves and does not skid.
    EXPECT_LT(AngleBetween(Velocity(), Me().Tra->Forward()), 1);
    EXPECT_GT(Me().Speed(), 9);

    game.Stick("push", -kStickForward);
    EXPECT_TRUE(Until([&] { return Me().Speed() < 0.5f; }, 0.8).Saw(State::BRAKE));
}

TEST_F(Riding, AFullOllieRisesAMetreEightyAndATapHalfAsHigh) {
    Pop();
    const Trace full = UntilState(State::RANDING, 1.5);
    EXPECT_NEAR(full.highest, 1.8f, 0.06f);
    UntilState(State::IDLE, 0.5);
    EXPECT_TRUE(IsNear(Where(), kZero));

    game.Tap("btnOllie");
    EXPECT_NEAR(UntilState(State::RANDING, 1.2).highest, 0.87f, 0.06f);
}

TEST_F(Riding, TheFirstPopIsAKickFlipThatBooksItsFlatGroundBonus) {
    Roll(kZero, 0, 8);
    Pop();
    EXPECT_EQ(game.Value("skater.trick"), Json("KICK FLIP"));
    // Speed and place are read right after the pop, because the bonus counts from the take-off.
    const float speed = Velocity().z;
    const Vec3 takeOff = Where();

    const Trace jump = UntilState(State::RANDING, 1.5);
    // For example, 8 m/s, a 10 m flight and a height of 1.8 m give 0.4 + 0.05 + 0.36 = 0.81, so
    // the 100 points become 100 * (1 + 0.81 / 5) = 116.2.
    const float gain = speed / 20 + glm::distance(takeOff, Where()) / 200 + jump.highest / 5;
    EXPECT_NEAR(Me().score->SumExScore, 100 * (1 + gain / 5), 0.1f);
    EXPECT_EQ(Me().score->Points, 1);
    EXPECT_EQ(game.Value("texts.txScore"), Json(std::to_string(RoundToInt(Me().score->SumExScore))));
}

TEST_F(Riding, JumpsTakeTheSetInTurnOrTheSlotThatTheStickPointsAt) {
    const auto land = [&](Vec2 flick) {
        Pop(flick);
        // Read while still in the air, before the landing closes the combo.
        const std::pair<std::string, float> done{Me().TrickInfoOnAir->Name, Me().score->CurrentScore};
        UntilState(State::IDLE, 2);
        return done;
    };
    for (const char* name : {"KICK FLIP", "POP SHOVEIT", "INDY GRAB", "OLLIE"})
        EXPECT_EQ(land({}).first, name);

    DB::instance().SwitchAutoManual(1);
    using testing::FloatEq, testing::Pair;
    EXPECT_THAT(land({0.6f, 0.6f}), Pair("POP SHOVEIT", FloatEq(50)));
    // The same trick straight after itself drops from 50 to 15. It was also landed in the loop
    // above, but with other tricks in between it still earned its full 50.
    EXPECT_THAT(land({0.6f, 0.6f}), Pair("POP SHOVEIT", FloatEq(15)));
    // Points the same way as the two before but only 0.42 far instead of 0.85, so the length of
    // the push decides too.
    EXPECT_THAT(land({0.3f, 0.3f}), Pair("OLLIE", FloatEq(20)));
    EXPECT_THAT(land({0, 1}), Pair("KICK FLIP", FloatEq(100)));
}

TEST_F(Riding, AHalfTurnRollsAwayInSwitchAndANollieInTheStanceItBegan) {
    Roll(kZero, 0, 8);
    Pop({0.9f, 0});
    UntilState(State::IDLE, 2);
    EXPECT_TRUE(Me().IsMirrored());
    // The stance changes but the skater still faces the way they travel, so they do not roll away
    // backwards.
    EXPECT_GT(glm::dot(Me().Tra->Forward(), Velocity()), 8);

    Roll(kZero, 0, 8);
    DBTrick& tricks = DB::instance().dbTrick;
    // Puts the wanted trick into the slot that the next pop takes, so the pop has to follow
    // directly.
    tricks.queueTrickA[tricks.currentQueueA] = tricks.GetTrickInfo(109);
    Pop();
    // The nollie mirrors the skater only during the jump, and the landing undoes it.
    EXPECT_TRUE(Me().IsMirrored());
    UntilState(State::IDLE, 2);
    EXPECT_FALSE(Me().IsMirrored());
    EXPECT_GT(glm::dot(Me().Tra->Forward(), Velocity()), 8);
}

TEST_F(Riding, ASpinThrowsTheArmsOutAndHoldsThemUntilTheLanding) {
    // The newest arm event that the replay recorder has stored.
    const auto armPose = [&] { return Me().skrep->arms.events.back().value; };
    Roll(kZero, 0, 8);
    Pop({0.9f, 0});
    const Trace trick = Watch(1.5, [&] { return Doing() == State::AIR; });
    ASSERT_TRUE(trick.Saw(State::OLLIE));
    ASSERT_EQ(Doing(), State::AIR);
    // Gives the change of state one frame to reach the arms and the recording.
    game.Frame();
    EXPECT_EQ(armPose(), 1);
    EXPECT_GT(Me().skst->ratioArm, 0);

    UntilState(State::RANDING, 1);
    game.Frame();
    EXPECT_EQ(armPose(), 0);
}

TEST_F(Riding, ManualsAndTheCoffinBeginAndEndByTheirButtons) {
    for (const auto& [button, state] : {std::pair{"btnTailManual", State::TAILMANUAL},
                                        {"btnNoseManual", State::NOSEMANUAL},
                                        {"btnCoffin", State::COFFIN}}) {
        Roll(kZero, 0, 6);
        game.Tap(button);
        game.Wait(1);
        EXPECT_EQ(Doing(), state);
        game.Tap("btnSkateBack");
        UntilState(State::IDLE, 1);
        EXPECT_GT(Me().Speed(), 5);
    }
}

TEST_F(Riding, AManualOutlastsTheHeldStickButNotTheNextPushOrAStandstill) {
    game.Stick("push", kStickForward);
    game.Wait(1);
    // The stick is already forward when the manual starts, so holding it on does not count as a
    // push. Letting go does not end the manual either, but pushing again does.
    game.Run("tap btnTailManual\nwait 1\nexpect skater.state TAILMANUAL\nstick push 0 0\nwait 0.1");
    game.Run("stick push 0 1\nuntil skater.state PUSH 0.2\nexpect widgets.btnRun true");
    EXPECT_EQ(Me().OnManual, Skater::kNoManual);

    Roll(kZero, 0, 0);
    // Standing still, the manual lasts past 2.8 s and is over by 3.2 s.
    game.Run("tap btnNoseManual\nwait 2.8\nexpect skater.state NOSEMANUAL\nuntil skater.state IDLE 0.4");
}

TEST_F(Riding, OnFootItRunsJumpsAndStopsDead) {
    game.Run("tap btnRun\nstick push 0 1\nwait 0.5\nexpect skater.state RUN");
    // Running is faster than the 10 that pushing the board reaches.
    EXPECT_NEAR(Me().Speed(), 12, 0.05f);

    Pop();
    EXPECT_TRUE(UntilState(State::RUNRANDING, 1.5).Saw(State::RUNJUMP));
    UntilState(State::RUN, 1);
    EXPECT_EQ(Me().score->SumExScore, 0);

    game.Run("stick push 0 0\nwait 0.4\nexpect skater.speed 0\nexpect skater.state RUNWAIT\nwait 0.4");
    game.Run("tap btnSkateBack\nuntil skater.state IDLE 0.5");
}

TEST_F(Riding, EightySecondsOfRidingTurnTheScoreIntoEx) {
    const int before = DB::instance().CurrentEx;
    for (int i = 0; i < 8; ++i) game.Run("tap btnOllie\nwait 2");
    // Only about 16 seconds have gone by, so the points must still be waiting.
    EXPECT_EQ(DB::instance().CurrentEx, before);

    Until([&] { return DB::instance().CurrentEx > before; }, 70);
    EXPECT_EQ(game.Value("texts.txEx"), Json("EX + " + std::to_string(DB::instance().CurrentEx - before)));
    // The exchange uses up the points, so they cannot be turned into Ex twice.
    EXPECT_EQ(Me().score->Points, 0);
}

}  // namespace
}  // namespace tw
