// The rules that a ride on the flat does not reach.

#include "bots/mission_manager.hpp"
#include "engine/platform/random.hpp"
#include "engine/render/world_text.hpp"
#include "replay/camera_controller.hpp"
#include "state/progress_manager.hpp"
#include "support/skate_yard.hpp"

namespace tw {
namespace {

using SkaterRules = SkateYard;

// The id must be one that GetTrickInfo finds, because the result is dereferenced at once.
const TrickInfo& Trick(int id) {
    return *DB::instance().dbTrick.GetTrickInfo(id);
}

TEST_F(SkaterRules, RequestsForAStateAreRefusedByStateHeightAndFade) {
    struct Case {
        State from, asked;
        float height, fade;
        State result;
    };
    using enum SkaterState::State;
    // A fade that has run out far enough for every change that the table allows. At -0.05 the step
    // from IDLE to AIR is still refused.
    constexpr float kSettled = -0.1f;
    // A request can be granted, refused or redirected: COFFINJUMP asked for RANDING ends in
    // COFFIN. RUN and OLLIE are granted even while the fade is above zero.
    const Case cases[] = {
        {CROUCH, PUSH, 0, kSettled, CROUCH},
        {IDLE, RANDING, 0, kSettled, IDLE},
        {COFFINJUMP, RANDING, 1, 0.1f, COFFIN},
        {RANDING, TURNLEFT, 0, kSettled, RANDING},
        {BRAKE, TURNLEFT, 0, kSettled, TURNLEFT},
        {GRIND, CROUCH, 0, kSettled, GRIND},
        {COFFIN, GRIND, 0, kSettled, COFFIN},
        {TAILMANUAL, CROUCH, 0, kSettled, TAILMANUAL},
        {BRAKE, RUN, 0, kSettled, BRAKE},
        {PUSH, RUN, 0, 0.1f, RUN},
        {IDLE, CROUCH, 0.2f, kSettled, IDLE},
        {IDLE, AIR, 2, kSettled, AIR},
        {IDLE, AIR, 2, -0.05f, IDLE},
        {IDLE, OLLIE, 2, 0.1f, OLLIE},
    };
    for (const Case& c : cases) {
        // The fields are set directly, so that no case depends on how the one before it ended.
        Me().skst->state = c.from;
        Me().skst->timeFade = c.fade;
        Me().DisHigh = c.height;
        Me().skst->ToState(c.asked);
        EXPECT_EQ(Doing(), c.result) << SkaterState::NameOf(c.from) << " to " << SkaterState::NameOf(c.asked);
    }
}

TEST_F(SkaterRules, SteeringASpinStartsItAtHalfSpeedAndNeverReversesIt) {
    const auto adjust = [&](float angle) {
        Me().spinPower = 2;
        Me().toSpinAdjust(angle);
        return Vec3(Me().spinForceSide, Me().spinForceFlip, 0);
    };
    EXPECT_TRUE(IsNear(adjust(90), {238, 0, 0}));
    // Asking for the same angle again doubles 238 to 476, the full speed. Each call also leaves
    // just one axis turning: -135 clears the side force, and 45 clears the flip.
    EXPECT_TRUE(IsNear(adjust(90), {476, 0, 0}));
    EXPECT_TRUE(IsNear(adjust(-135), {0, -340, 0}));
    EXPECT_TRUE(IsNear(adjust(45), {340, 0, 0}));
    EXPECT_EQ(Me().spinType, Skater::SpinType::RIGHT);
}

TEST_F(SkaterRules, AComboSharesOutItsGrindsAndGainsBySpeedDistanceHeightAndASmoothLanding) {
    SkaterScore& score = *Me().score;
    game.Place({0, 2, 0}, 0, 10);
    score.StartRecord();
    score.SetTrick(Trick(110), 1, 1);
    score.SetTrick(Trick(129), 1, 1);
    score.SetTrick(Trick(129), 1, 1);
    for (int i = 0; i < 2; ++i) score.SetSpin(-400, true);
    // The repeated grind counts for half, 100 instead of 200.
    EXPECT_FLOAT_EQ(score.CurrentScore, 100 + 200 + 100);
    // The direction of a spin is dropped, and two turns of 400 add 600 and then 1200.
    EXPECT_FLOAT_EQ(score.SpinRot, 600 + 1200);

    Me().Warp({0, 3.5f, 4});
    // The skater is at 3.5 m only between these two warps, so the score must see a frame here to
    // know the height of the jump.
    score.OnFrame();
    Me().Warp({0, 2, 8});
    Me().Rigi->SetVelocity({0, -2, 10});
    score.EndTrick();
    score.PutScore();
    // Speed gives 10 / 20 = 0.5, distance 8 / 200 = 0.04 and height (3.5 - 2) / 5 = 0.3. All the
    // terms add up to 2.3, and 400 * 2.3 = 920 holds nine full hundreds, matching the nine points.
    EXPECT_FLOAT_EQ(score.CurrentBonus, 1 + 0.5f + 0.04f + 0.3f + 0.36f + 0.1f);
    EXPECT_EQ(score.Points, 9);
    EXPECT_EQ(score.FinishRecord(), 1150);
}

TEST_F(SkaterRules, TheCartKeepsToItsTopSpeedAndTheCoasterIgnoresTheStick) {
    DB::instance().gameMode = DB::GameMode::TOLL;
    Me().cameraController->mode = CameraController::ModeCamera::JETCOASTER;
    game.Stick("push", {0, 1});
    EXPECT_EQ(Watch(1).fastest, 0);

    Me().cameraController->mode = CameraController::ModeCamera::CART;
    // The stick is still pushed forward from the coaster, so only the mode has changed.
    EXPECT_NEAR(Watch(4).fastest, 20, 0.2f);
}

TEST_F(SkaterRules, WhoDropsOutOfAMissionParkIsPutBackAtItsStart) {
    DB::instance().gameMode = DB::GameMode::MISSIONPARK;
    for (const auto& [mission, start, heading] :
         {std::tuple{13, Vec3(15, 3, 0), 180.f}, {18, {80, 7, 0}, 270.f}}) {
        DB::instance().CurrentMissionId = mission;
        game.Place({0, -200, 0}, 0, 0);
        // The fall goes on for a while before the rescue: still far below after 1.9 s, and back at
        // the start by 3.2 s.
        EXPECT_LT(Watch(1.9).highest, -100);
        Until([&] { return Where().y > 0; }, 1.3);
        EXPECT_TRUE(IsNear(Where(), start, 0.1f));
        EXPECT_EQ(Me().yy, heading);
    }
}

TEST_F(SkaterRules, ADemonstrationPopsAndLandsWithoutScoring) {
    Me().ShowTrick("HeelFlip", false);
    EXPECT_GT(UntilState(State::RANDING, 2).highest, 1.5f);
    EXPECT_EQ(Me().score->SumExScore, 0);
    // The set has not moved on, so the skater's own next pop still takes its first trick.
    EXPECT_EQ(DB::instance().dbTrick.currentQueueA, 0);
}

class Meeting : public SkateYard {
protected:
    Meeting() {
        game.CurrentScene().FindComponent<ProgressManager>()->PutBot(false);
        // Relies on the new bot being the last in the list. It is then marked as another peer's
        // skater.
        rival = DB::instance().Skaters.back();
        rival->SetOtherPeer();
    }

    /// Rolls into the rival's copy, and tells how fast that sends the skater back.
    float Rebound() {
        Roll(kZero, 0, 0);
        rival->Warp({0, 0, 0.7f});
        // Contact lasts 0.05 s, then the rival is moved 50 m off so that it cannot touch the
        // skater again before the next call. The skater faces +z, so a push back is a negative z
        // speed and the result is positive.
        game.Wait(0.05);
        rival->Warp({0, 0, 50});
        return -Velocity().z;
    }

    Handle<Skater> rival;
};

TEST_F(Meeting, IsABumpInAParkAndADuelInABattle) {
    // Turns a force into the speed it gives: 5000 becomes about 1.67 m/s. With the bump gain,
    // 19000 becomes about 6.97 and 17000 about 6.23.
    constexpr float kSpeedPerForce = 0.02f / 60;
    constexpr float kBumpGain = 1.1f;  // A hard throw off level ground counts as a bump.
    EXPECT_NEAR(Rebound(), 5000 * kSpeedPerForce, 0.05f);

    DB::instance().gameMode = DB::GameMode::BATTLE;
    EXPECT_EQ(Rebound(), 0);

    rival->score->TotalScoreBattle = 100;
    rival->txmRank->text = "1";
    Me().txmRank->text = "3";
    // The ranks are set as text. A rival in rank 1 throws the skater in rank 3, but in rank 4 it
    // does not, unless it has a trick under way, as in the last case.
    EXPECT_NEAR(Rebound(), 19000 * kSpeedPerForce * kBumpGain, 0.05f);

    rival->txmRank->text = "4";
    EXPECT_EQ(Rebound(), 0);

    rival->TrickInfoOnAir = &Trick(110);
    EXPECT_NEAR(Rebound(), 17000 * kSpeedPerForce * kBumpGain, 0.05f);
}

TEST_F(Meeting, ARespawnRisesClearOfAnotherSkaterButNotOfItself) {
    // The same draw twice puts the skater at the same spawn, where it is then standing itself.
    const Random draw = Rng();
    Me().SetPosOther();
    const Vec3 spawn = Where();
    // Putting the generator back to the copied state makes the next respawn draw the same spot.
    Rng() = draw;
    Me().SetPosOther();
    EXPECT_TRUE(IsNear(Where(), spawn, 0.01f));

    rival->Warp(spawn);
    // One frame lets the rival's new place take effect before the respawn looks for others there.
    game.Frame();
    Rng() = draw;
    Me().SetPosOther();
    EXPECT_TRUE(IsNear(Where(), spawn + kUp * 10.f, 0.01f)) << Where().y;
}

}  // namespace
}  // namespace tw
