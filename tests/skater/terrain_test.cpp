/*
 * Rolls a skater at single park objects and checks the ride against plain physics: height, speed,
 * direction and states passed through. Put builds the park and Roll sets the skater off from a
 * position with a yaw and a speed. Wait, Until and Watch then let time run, and the last two
 * return a Trace of the highest point, the slowest speed and the states seen. A test that tries
 * several layouts has to call ClearPark between them.
 */
#include "replay/camera_controller.hpp"
#include "skater/attitude.hpp"
#include "skater/sensors/warp_col.hpp"
#include "support/skate_yard.hpp"

namespace tw {
namespace {

using Terrain = SkateYard;

constexpr int kBox = 0, kBank = 5, kRidgedHip = 6, kRoundHip = 7, kMellowQuarter = 8, kSteepQuarter = 10;
constexpr int kWarpGate = 59, kLoop = 64, kTrampoline = 72;

// Ramp and run are turned together, so the air must work the same in any of the three directions.
// All distances are therefore measured along toRamp and not along an axis.
TEST_F(Terrain, TheSteepQuarterPipeGivesAnAirThatComesBackIntoIt) {
    for (const float yaw : {0.0f, 90.0f, 215.0f}) {
        ClearPark();
        Put(kSteepQuarter, kZero, yaw);
        for (const float speed : {9.0f, 12.0f, 18.0f}) {
            SCOPED_TRACE(testing::Message() << speed << " m/s at yaw " << yaw);
            const Vec3 toRamp = HeadingVector(yaw);
            Roll(toRamp * -6.0f, yaw, speed);
            // The run starts exactly 6 m before the ramp, which is also the finishing line. Half a
            // second takes the skater well past it, 4.5 m at 9 m/s, so that rounding cannot end
            // the ride at its start.
            game.Wait(0.5);
            const Trace air = Until([&] { return glm::dot(Where(), toRamp) < -6; }, 7);
            EXPECT_GT(air.highest, 3);
            EXPECT_FALSE(air.Saw(State::FALLOVER));
            // At 12 m/s the skater has to come back at more than 9 m/s, and the next check lets it
            // face at most about 18 degrees off the way out.
            EXPECT_LT(glm::dot(Velocity(), toRamp), -0.75f * speed);
            EXPECT_GT(glm::dot(Me().Tra->Forward(), -toRamp), 0.95f);
        }
    }
}

TEST_F(Terrain, AnAirAtAnAngleComesBackIntoTheRampToo) {
    // The row reaches far to the +x side because an angled run drifts that way: at yaw 25 and 14
    // m/s by almost 6 m each second.
    for (int x = -1; x <= 6; ++x) Put(kSteepQuarter, Vec3(4 * x, 0, 0));
    for (const float yaw : {8.0f, 15.0f, 25.0f}) {
        for (const float speed : {10.0f, 12.0f, 14.0f}) {
            SCOPED_TRACE(testing::Message() << speed << " m/s at yaw " << yaw);
            Roll(HeadingVector(yaw) * -9.0f, yaw, speed);
            // The climb has to be awaited first, since the skater starts on the ground and would
            // meet the second condition at once.
            Until([&] { return Where().y > 3; }, 2);
            Until([&] { return Where().y < 0.01f; }, 4);
            EXPECT_LT(Where().z, 0);
            EXPECT_GT(Me().Speed(), 5);
        }
    }
}

TEST_F(Terrain, TheCameraKeepsTheSkaterInThePictureThroughAVertAir) {
    for (int x = -1; x <= 2; ++x) Put(kSteepQuarter, Vec3(4 * x, 0, 0));
    const SceneObject& camera = Me().cameraController->Object();
    for (const auto& [yaw, speed] : {std::pair{0.f, 9.f}, {0, 16}, {10, 16}}) {
        Roll({0, 0, -8}, yaw, speed);
        game.Wait(0.3);
        float farthestOff = 0;
        // The condition serves as a probe that keeps the worst angle between the camera's view and
        // the skater. It returns false so that the watch lasts its full 5.5 seconds.
        Watch(5.5, [&] {
            const Vec3 toSkater = Me().GetCenterOfBodyPosition() - camera.Position();
            farthestOff = std::max(farthestOff, AngleBetween(camera.Forward(), toSkater));
            return false;
        });
        EXPECT_LT(farthestOff, 28) << speed << " m/s at yaw " << yaw;
    }
}

TEST_F(Terrain, SeamsBetweenBoxesAreNotFelt) {
    for (int x = -1; x <= 1; ++x) {
        for (int z = 0; z < 6; ++z) Put(kBox, Vec3(4 * x, 0, 4 * z));
    }
    // The first ride goes down the middle of a column and the second along the seam at x = 2. The
    // third crosses seams at an angle and is at about x = 3.3 when it passes z = 20, still on the
    // boxes.
    for (const auto& [x, yaw, speed] : {std::tuple{0.f, 0.f, 4.f}, {2, 0, 10}, {-4, 20, 20}}) {
        Roll({x, 1.5f, 0}, yaw, speed);
        const Trace ride = Until([&] { return Where().z > 20; }, 6);
        EXPECT_NEAR(ride.highest, 1.5f, 0.005f);
        EXPECT_GT(ride.slowest, speed * 0.8f);
        // IDLE as the only state rules out even a short hop at a seam, which the height check
        // could miss.
        EXPECT_THAT(ride.states, testing::ElementsAre(State::IDLE));
    }
}

TEST_F(Terrain, BanksHipsAndMellowQuartersAreRiddenUpWithoutASnag) {
    for (const auto& [id, yaw] :
         {std::pair{kBank, 0.f}, {kBank, 20}, {kRidgedHip, 45}, {kRoundHip, 45}, {kMellowQuarter, 0}}) {
        ClearPark();
        Put(id, kZero);
        for (const float speed : {7.0f, 11.0f, 20.0f}) {
            SCOPED_TRACE(testing::Message() << "object " << id << " at " << speed << " m/s and yaw " << yaw);
            Roll(HeadingVector(yaw) * -8.0f, yaw, speed);
            // The check below adds height to speed, as climbing costs speed without any snag. At 7
            // m/s the sum must stay above 34.3, of which 1.2 m of height gives 23.5, so the
            // slowest speed may be about 3.3 m/s.
            const Trace climb = Until([&] { return Where().y > 1.2f; }, 2);
            // A sharp foot takes up to a quarter of the energy; a snag or a bounce would take far more.
            EXPECT_GT(climb.slowest * climb.slowest + 2 * 9.81f * Where().y, 0.7f * speed * speed);
            EXPECT_GT(glm::dot(Velocity(), HeadingVector(yaw)), 0);
            EXPECT_FALSE(UntilState(State::IDLE, 5).Saw(State::FALLOVER));
        }
    }
}

// IDLE throughout means that the skater stays on the track even upside down at the top, and
// passing z = 10 means that it leaves on the far side.
TEST_F(Terrain, TheLoopCarriesAFastSkaterAllTheWayRound) {
    Put(kLoop, kZero);
    Roll({-1.76f, 0, -14}, 0, 16);
    const Trace ride = Until([&] { return Where().z > 10; }, 4);
    EXPECT_GT(ride.highest, 6.5f);
    EXPECT_THAT(ride.states, testing::ElementsAre(State::IDLE));
}

TEST_F(Terrain, AWallBouncesTheSkaterBackInTheOtherStance) {
    Put(kBox, {0, 0, 6});
    Roll(kZero, 0, 8);
    game.Wait(1);
    // The expected speed works out at about -2.13 m/s, so the skater comes back with roughly a
    // quarter of its 8 m/s.
    EXPECT_NEAR(Velocity().z, -8 * 800 * 0.02f / 60, 0.2f);
    EXPECT_TRUE(Me().IsMirrored());
}

TEST_F(Terrain, ATrampolineThrowsBackWhoDropsOnIt) {
    Put(kTrampoline, kZero);
    Roll({0, 6, 0}, 0, 0);
    // The speed is negative during the drop, so 5 m/s upwards marks the throw. The watch starts
    // only then, and the skater must rise above the 6 m it fell from.
    Until([&] { return Velocity().y > 5; }, 2);
    EXPECT_GT(Watch(2).highest, 6);
}

TEST_F(Terrain, WarpGatesLeadToTheirPartnersAndNotBack) {
    std::vector<Vec3> gates;
    for (const float x : {0.0f, 40.0f, 80.0f}) {
        gates.push_back(Put(kWarpGate, {x, 0, 0}).FindInChildren<WarpCol>()->Object().Position());
    }
    DB::instance().SetWarps(gates);

    // The first two gates lead to each other and the third, left without a partner, to itself.
    // Ending beyond z = 5 shows that the skater rolled on from the gate it came out of and was not
    // sent back.
    for (const auto& [from, to] : {std::pair{0.f, 40.f}, {40, 0}, {80, 80}}) {
        Roll({from, 0, -5}, 0, 6);
        game.Wait(2.5);
        EXPECT_NEAR(Where().x, to, 0.1f);
        EXPECT_GT(Where().z, 5);
    }

    // A gate alone in its park throws the skater up instead.
    DB::instance().SetWarps({gates[0]});
    Roll({0, 0, -5}, 0, 6);
    const Trace lone = Watch(2.5);
    EXPECT_NEAR(Where().x, 0, 0.1f);
    EXPECT_GT(lone.highest, 3);
}

TEST_F(Terrain, OnlyTheHillFieldsHoldASkaterDownAndNotTheirDeployIds) {
    SceneObject& box = Put(kBox, kZero);
    // The drop starts 0.35 m above the box top and falls only about 5 cm in 0.1 s, so the speed is
    // read before landing. Only the name differs between calls, and 056 or 057 counts only behind
    // the underscore.
    const auto fallingSpeed = [&](const char* name) {
        box.name = name;
        Roll({0, 1.85f, 0}, 0, 0);
        game.Wait(0.1);
        return -Velocity().y;
    };
    const float plain = fallingSpeed("012_000");
    EXPECT_GT(fallingSpeed("012_056"), plain + 0.05f);
    EXPECT_GT(fallingSpeed("012_057"), plain + 0.05f);
    EXPECT_NEAR(fallingSpeed("056_000"), plain, 1e-3f);
    EXPECT_NEAR(fallingSpeed("1057_000"), plain, 1e-3f);
}

}  // namespace
}  // namespace tw
