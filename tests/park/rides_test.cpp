/*
 * Plays the rides of the amusement park as a player would, with stick, buttons and menu, and
 * checks where the skater ends up. Most tests steer along waypoints from the entrance to a ride,
 * wait until it takes hold, leave it by an ollie or the menu, and then check that the skater is
 * back to normal. Rides move on their own clock, so the tests wait for a condition with a time
 * limit rather than for a fixed moment. A few tests place the skater directly where the way there
 * does not matter.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/amusement/site.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "park/rides/ball_pool.hpp"
#include "park/rides/carriers.hpp"
#include "park/rides/cart.hpp"
#include "park/rides/jet_coaster.hpp"
#include "replay/camera_controller.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater_state.hpp"
#include "support/park_visit.hpp"

namespace tw {
namespace {

using namespace amusement;

/// Every ride is ridden to from the entrance.
class RidesTest : public testing::Test, public ParkVisit {
protected:
    // Runs while the game is still alive, and makes an error logged during any of the tests a
    // failure.
    void TearDown() override { EXPECT_EQ(game.Errors(), 0); }

    float From(Vec3 site) const { return glm::length(Flat(Where() - site)); }
    bool RisesTo(float height, double seconds) {
        return Until(seconds, [&] { return Where().y > height; });
    }

    // The points are pairs of x and z on the ground. They lead around what stands in the way, so
    // moving a ride may require a new route.
    void DownTheAvenue() { Follow({{0, 0}, {-7, -12}, {0, -26}, {0, -42}, {-5, -52}}); }

    // The condition comes without its time limit, as 20 seconds are appended here. The stick is
    // let go afterwards, so that the skater does not push on into whatever follows.
    void PushUntil(const char* condition) {
        game.Run(std::string("stick push 0 1\nuntil ") + condition + " 20\nstick push 0 0");
    }

    void BoardCart() {
        DownTheAvenue();
        Follow({{-3, -70}, {-20, -71}, {-35, -71}});
        PushUntil("camera CART");
    }

    void BoardCoaster() {
        Follow({{0, 0}, {12, -11}, {24, -9}, {32, 4}, {37, 7}});
        PushUntil("camera JETCOASTER");
    }

    // Checks what a ride changes and has to put back: the camera, the run button, the skater's
    // size, the physics of the body and the looping sounds. The wait for IDLE comes first because
    // the skater may still be in the air from the ollie.
    void ExpectBackOnTheBoard() {
        game.Run("until skater.state IDLE 10\nwait 0.5\nexpect camera SKATE\nexpect widgets.btnRun true");
        EXPECT_EQ(Rider().Tra->WorldScale().y, 1);
        EXPECT_FALSE(Rider().Rigi->IsKinematic());
        EXPECT_FALSE(Rider().sound->audioSeCart.IsPlaying());
        EXPECT_FALSE(Rider().sound->audioSeTorocco.IsPlaying());
        EXPECT_LT(glm::distance(The<CameraController>().Object().Position(), Where()), 5);
    }
};

TEST_F(RidesTest, TheCartLapsItsCircuitBogsDownOnGrassAndGoesHomeAfterAnOllie) {
    BoardCart();
    game.Run("expect skater.state AMUSECART\nexpect widgets.btnRun !true");
    // Starts a little way into the circuit and stops short of its end, aiming at every second
    // point. Adding 7 to the index instead of subtracting it from the size avoids an unsigned
    // wrap-around on a short list.
    for (size_t i = 7; i + 7 < Circuit().size(); i += 2) {
        Follow({{Circuit()[i].x, Circuit()[i].z}}, 10);
    }
    EXPECT_TRUE(Rider().sound->audioSeCart.IsPlaying());
    EXPECT_GT(Rider().Speed(), 7);

    Follow({{-38, -88}}, 10);
    game.Wait(1);
    // On the track the cart was faster than 7, so a speed below 4 after a second on the grass
    // shows the braking.
    EXPECT_LT(Rider().Speed(), 4);

    const float heading = Rider().Tra->EulerAngles().y;
    Ollie();
    ExpectBackOnTheBoard();
    // The difference is brought into the signed range first, as headings of 359 and 1 are 2
    // degrees apart and not 358.
    EXPECT_NEAR(SignedDegrees(Rider().Tra->EulerAngles().y - heading), 0, 5);
    // The cart itself must return to its place, ready for the next passenger.
    EXPECT_LT(glm::distance(The<Cart>().Object().Position(), kKartSite), 0.01f);
}

TEST_F(RidesTest, TheCoasterLeapsInSilenceLandsHardAndCanBeRiddenAgain) {
    BoardCoaster();
    const JetCollider& seat = The<JetCollider>();
    const AudioChannel& rattle = Rider().sound->audioSeTorocco;
    EXPECT_FALSE(seat.goColliders->IsActive());
    // This is the stretch of the leap. There the seat must not shake and the rattle must stop, and
    // the landing then has to bring both back within two seconds.
    ASSERT_TRUE(Until(30, [&] { return Where().x > 68 && Where().z > -28; }));
    EXPECT_EQ(seat.bure, kZero);
    EXPECT_FALSE(rattle.IsPlaying());
    EXPECT_TRUE(Until(2, [&] { return seat.bure.y < -0.3f && rattle.IsPlaying(); }));

    // A normalized time above 1 means that the animation has run through once, so the train has
    // arrived.
    ASSERT_TRUE(Until(20, [&] { return seat.jc->Anm->NormalizedTime(seat.jc->nameAnm) > 1; }));
    EXPECT_FALSE(rattle.IsPlaying());
    Ollie();
    ExpectBackOnTheBoard();
    EXPECT_TRUE(seat.goColliders->IsActive());

    // On foot this time, and out again in the loop.
    game.Run("place 36 0 8 90 0\nwait 0.5\ntap btnRun\nwait 0.5");
    PushUntil("camera JETCOASTER");
    // The skater's up vector is then tilted by more than 78 degrees, so the ollie throws them off
    // inside the loop.
    ASSERT_TRUE(Until(30, [&] { return Rider().Tra->Up().y < 0.2f; }));
    Ollie();
    ExpectBackOnTheBoard();
}

TEST_F(RidesTest, TheMenuTakesTheSkaterOffASeatAndLeadsHome) {
    BoardCart();
    game.Run("tap BtnMenu\nwait 1\nkey escape");
    ExpectBackOnTheBoard();

    game.Run("place 36 0 8 90 5\nuntil camera JETCOASTER 3\nwait 8\ntap BtnMenu\nwait 1");
    // Opening the menu is enough to bring the skater down from the running coaster, before any
    // button in it is tapped.
    EXPECT_LT(Where().y, 1);
    game.Run("key escape");
    ExpectBackOnTheBoard();
    game.Run("tap BtnMenu\nwait 1\ntap btnGoMy\nuntil scene SoloPark 2\nwait 1\nexpect mode MYPARK");
}

TEST_F(RidesTest, TheWayHomeIsOpenFromEveryRide) {
    // The places are functions because several of these rides move and the scene is loaded anew
    // for each round. A position or reference taken in advance would be out of date.
    const std::pair<const char*, std::function<Vec3()>> rides[] = {
        {"cart", [] { return kKartSite; }},
        {"gondola", [&] { return Named("gondola4").FindInChildren<Gondora>()->Object().Position(); }},
        {"ship",
         [&] { return (The<RideShip>().TraR->Position() + The<RideShip>().TraL->Position()) / 2.0f + kUp; }},
        {"carousel", [] { return kCarouselSite + Vec3(-5, 1, 5); }},
        {"saucer", [&] { return Named("saucer0").Position() + Vec3(1.5f, 0.5f, 0); }},
        {"lift", [] { return kSlideLiftSite + kUp * 2.0f; }},
        {"pool", [] { return PoolColBall::kCentre; }},
        {"globe", [&] { return Named("globe").Position() + kUp * 7.0f; }},
        {"tornado", [] { return kTornadoSite + Vec3(2, 0, 0); }},
        {"hill", [] { return kHillSite + kUp * 4.0f; }},
        {"boxing bear", [] { return kBoxingBearSite + Vec3(-1.5f, 0, -1.5f); }},
    };
    for (const auto& [name, seat] : rides) {
        SCOPED_TRACE(name);
        const Vec3 at = seat();
        game.Run(fmt::format("place {} {} {} 0 0\nwait 1", at.x, at.y, at.z));
        // The menu does not open during a fall.
        ASSERT_TRUE(Until(10, [&] { return !Rider().skst->IsIn(SkaterState::State::FALLOVER); }));
        game.Run("tap BtnMenu\nwait 1\ntap btnGoMy\nuntil scene SoloPark 2\nwait 2\nexpect mode MYPARK");
        // Leaving by the menu must undo the effects of the ride in the own park too, although the
        // ride no longer exists there.
        ExpectBackOnTheBoard();
        OpenTheTab(game);
        game.Run("tap btnAmusementPark\nuntil scene AmusementPark 1\nwait 0.2");
    }
}

TEST_F(RidesTest, TheWheelCarriesItsPassengerToTheTopInAGlassCabin) {
    DownTheAvenue();
    Follow({{0, -64}, {0, -77}});
    Brake();
    SceneObject& gondola = Named("gondola4");
    // The gondola is at the bottom of the wheel when it is both low and near the middle. A full
    // turn may pass before that, hence the long limit.
    ASSERT_TRUE(Until(80, [&] { return gondola.Position().y < 6 && std::abs(gondola.Position().x) < 4; }));
    Until(10, [&] { return SteerFor(gondola.Position(), 6); });
    game.Wait(0.3);
    Brake();
    const Gondora& cabin = *gondola.FindInChildren<Gondora>();
    // The cabin swaps its first material while the skater is inside, and the last line checks that
    // it gets the usual one back.
    EXPECT_EQ(cabin.GonRen->materials[0], cabin.AlpMat);
    ASSERT_TRUE(RisesTo(35, 40));

    // Turns on the spot until the skater faces along z, the open side, and then pushes out and
    // falls to the ground.
    game.Stick("push", {1, 0});
    Until(5, [&] { return Rider().Tra->Forward().z > 0.99f; });
    PushUntil("skater.y <1");
    EXPECT_EQ(cabin.GonRen->materials[0], cabin.DefMat);
}

TEST_F(RidesTest, TheShipSwingsTheSkaterHighUntilTheyOllieOverTheSide) {
    Follow({{0, 0}, {-10, -9}, {-22, -17}, {-26, -24}, {-26, -37}});
    Brake();
    const SceneObject& ship = Named("ship");
    // Waits until the ship has tilted by more than 60 degrees and then until it is back within
    // about 32 of upright, so that boarding starts at the same phase of the swing.
    Until(15, [&] { return ship.Up().y < 0.5f; });
    Until(15, [&] { return ship.Up().y > 0.85f; });
    PushUntil("skater.z <-41");
    game.Wait(1);
    EXPECT_TRUE(RisesTo(5, 14));
    game.Wait(13);
    // Measured in the ship's own space, the deck stays at the same height however far the ship has
    // swung.
    EXPECT_NEAR(ship.ToLocal(Where()).y, -10.2f, 1.2f);

    // In the air the stick steers sideways, as the camera sees it.
    const auto steerAshore = [&] {
        // Which way the stick leads ashore depends on the camera, so the sign is chosen again on
        // each call. The result tells whether the skater is past the ship's side.
        game.Stick("push", {The<CameraController>().GetTraRight().z > 0 ? 1 : -1, 0});
        return Where().z > kShipSite.z + 3.3f;
    };
    // One jump may land back on deck, as the ship moves beneath it. Up to six are tried, with a
    // second's rest on deck before each.
    for (int attempt = 0; attempt < 6 && !steerAshore(); ++attempt) {
        game.Run("stick push 0 0\nwait 1");
        Ollie();
        Until(1.5, steerAshore);
    }
    EXPECT_TRUE(steerAshore());
}

TEST_F(RidesTest, TheCarouselAndTheSaucersTakeAStandingSkaterRound) {
    Follow({{0, 0}, {8, -14}, {13, -24}, {19, -31}});
    Brake();
    const Vec3 before = Where() - kCarouselSite;
    const float heading = Rider().yy;
    game.Wait(4);
    // The carousel turns by 15 degrees a second, which makes 60 in the four seconds. The skater's
    // heading has to follow, or they would slide round facing one way.
    EXPECT_NEAR(AngleBetween(before, Where() - kCarouselSite), 60, 3);
    EXPECT_NEAR(Rider().yy - heading, 54, 3);

    Follow({{30, -29}, {42, -30}, {55, -20}, {62, -2}});
    const SceneObject& saucer = Named("saucer0");
    // Boarding a second time shows that the first ride left nothing behind that keeps the saucer
    // from carrying the skater.
    for (int ride = 0; ride < 2; ++ride) {
        Follow({{63, 0}}, 4);
        Brake();
        Until(20, [&] { return From(saucer.Position()) < 6; });
        ASSERT_TRUE(Until(20, [&] { return SteerFor(saucer.Position(), 6); }));
        Brake();
        game.Wait(ride == 0 ? 15 : 3);
        EXPECT_LT(From(saucer.Position()), 3) << "ride " << ride;
    }
}

TEST_F(RidesTest, TheLiftLeadsToTheSlideAndTheBallsWakeOnlyForTheSkater) {
    DownTheAvenue();
    Follow({{-14, -57}, {-30, -57}, {-46, -54}, {-50, -44}, {-50, -36}});
    const BallPool& pool = The<BallPool>();
    // The last ball stands for the rest: it is frozen while the skater is away and simulated once
    // they are in the pool.
    EXPECT_TRUE(pool.rigiBalls.back()->IsKinematic());
    PushUntil("skater.z >-25");
    EXPECT_NEAR(Where().y, 7, 1);
    game.Run("until skater.z >6 5");
    Brake();
    EXPECT_FALSE(pool.rigiBalls.back()->IsKinematic());

    SceneObject& stray = pool.rigiBalls[0]->Object();
    // This is outside the pool. Within a few frames the ball must be put back near the centre, so
    // that balls cannot get lost.
    stray.SetPosition(kPoolSite + Vec3(13, 3, 0));
    game.Wait(0.04);
    EXPECT_LT(glm::distance(stray.Position(), PoolColBall::kCentre), 1);

    PushUntil("skater.z >25");
    const Vec3 frozen = stray.Position();
    game.Wait(0.5);
    // The skater has left, so the balls are frozen again and the position must be exactly the
    // same.
    EXPECT_EQ(stray.Position(), frozen);
}

TEST_F(RidesTest, ASaucerThatTurnedOnWhileTheSkaterWasOffDoesNotCarryThemThatFarOnBoarding) {
    const SceneObject& saucer = Named("saucer0");
    const auto board = [&] {
        // The position is read on each call, since the saucer has moved on by the second boarding.
        const Vec3 at = saucer.Position() + Vec3(1.5f, 0.5f, 0);
        game.Run(fmt::format("place {} {} {} 0 0\nwait 0.3", at.x, at.y, at.z));
    };
    board();
    game.Run("place 0 0 0 0 0\nwait 3");
    board();
    // The skater was set down 1.5 from the centre. If the turn of the past three seconds were
    // applied at once, they would be flung well beyond this distance.
    EXPECT_LT(From(saucer.Position()), 2.5f);
}

TEST_F(RidesTest, TheGlobeHoldsTheSkaterOnItsSideUntilAnOllie) {
    DownTheAvenue();
    Follow({{-14, -57}, {-54, -57}, {-70, -56}, {-76, -50}, {-76, -44}});
    PushUntil("skater.z >-36");
    EXPECT_GT(Where().y, 19);
    const Vec3 centre = Named("globe").Position();
    // The globe's radius is 6, so less than 3 above its centre is more than 60 degrees from the
    // top, where a skater would slide off if nothing held them.
    ASSERT_TRUE(Until(10, [&] { return glm::distance(Where(), centre) < 6.2f && Where().y < centre.y + 3; }));
    Brake();
    game.Wait(1);
    EXPECT_NEAR(glm::distance(Where(), centre), 6, 0.3f);
    Ollie();
    game.Run("until skater.y <3 10");
}

TEST_F(RidesTest, TheHillTossesAndTheTornadoLifts) {
    Follow({{0, 0}, {-8, -4}, {-14, 1}}, 5);
    Follow({{-19, 3}}, 6);
    Brake();
    EXPECT_TRUE(RisesTo(4.5f, 8));

    game.Run("until skater.state IDLE 20");
    Follow({{-8, -8}, {-7, -16}, {0, -26}, {0, -42}, {5, -52}, {1, -64}, {3, -76}, {14, -76}});
    Follow({{21, -72}});
    ASSERT_TRUE(RisesTo(15, 6));
    // The lift has to come from the tornado, so the skater must still be close to its axis at that
    // height.
    EXPECT_LT(From(kTornadoSite), 5.5f);
    game.Run("until skater.y >24 5\nstick push 1 0\nuntil skater.y <1 20");
}

TEST_F(RidesTest, OneBearLeapsOverAFastSkaterAndTheOtherKnocksThemDown) {
    Follow({{0, 0}, {8, -6}, {13, -3}}, 4);
    // The bear may strike before the skater gets there, and the fall then ends the steering as
    // well.
    ASSERT_TRUE(Until(5, [&] { return SteerFor(kBoxingBearSite, 5) || Rider().onRagdoll; }));
    // The skater is still down after 1.8 seconds and has to be up again by 2.2.
    game.Run(
        "stick push 0 0\nexpect skater.state FALLOVER\nwait 1.8\nexpect skater.state FALLOVER\nwait 0.4");
    EXPECT_FALSE(Rider().onRagdoll);
    ExpectBackOnTheBoard();

    const SceneObject& bear = Named("jumpingBear");
    // Set down this near, the skater must leave the bear on the ground. The longer run from -18
    // with an ollie past -35 makes it leap.
    game.Run("place 0 0 -38 180 8\nwait 1.2");
    EXPECT_EQ(bear.Position().y, 0);
    game.Run("place 0 0 -18 180 8");
    PushUntil("skater.z <-35");
    game.Run("until skater.state IDLE 1\npress btnOllie\nuntil skater.z <-46 2");
    EXPECT_TRUE(Until(1, [&] { return bear.Position().y > 9.9f; }));
    EXPECT_TRUE(Until(3, [&] { return bear.Position().y <= 0.1f; }));
    // When the bear lands, the skater is already more than 10 beyond its place, so it came down
    // behind them.
    EXPECT_LT(Where().z, kJumpingBearSite.z - 10);
}

TEST_F(RidesTest, TheParkMakesWayForATrickDraw) {
    // The draw takes place where the park stands. The skater must not fall while the park is gone,
    // which the last expectation checks by their height.
    game.Run(
        "tap BtnMenu\nwait 1\ntap btnEditTrick\nwait 1\ntap btnNewTrick\nwait 1\ntap btnGet1\nwait 1\n"
        "tap btnYes\nuntil camera GACHA 5\nwait 5\nexpect skater.y >-0.1");
    EXPECT_EQ(game.CurrentScene().Find("wheel"), nullptr);
    game.Run(
        "until widgets.btnTap true 6\ntap btnTap\nuntil widgets.btnOkSingle true 6\ntap btnOkSingle\nwait "
        "0.1");
    // Closing the result of the draw must bring the rides back.
    EXPECT_NE(game.CurrentScene().Find("wheel"), nullptr);
}

}  // namespace
}  // namespace tw
