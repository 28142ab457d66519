/*
 * Puts one jib in an empty park, jumps the skater onto its grind line and checks the whole grind,
 * from locking on to landing and booking. Build must come first, because it sets the line and half
 * length that the other helpers measure against. OllieOn then works out a run-up that comes down
 * on that line, and ExpectCleanGrind follows the skater from the air to the ground. The tests vary
 * the jib, speed, angle, flick and buttons.
 */
#include "content/jibs/jib_design.hpp"
#include "engine/render/particle_effect.hpp"
#include "skater/attitude.hpp"
#include "skater/sensors/grind_col.hpp"
#include "state/trick_info.hpp"
#include "support/skate_yard.hpp"

namespace tw {
namespace {

using Grind = SkaterGrind::GrindType;

class Grinding : public SkateYard {
protected:
    /// An ollie that comes down on the line, a metre past its near end.
    struct Approach {
        float speed = 8;
        float angle = 0;  ///< Off the line.
        float miss = 0;   ///< Metres to its right.
        Vec2 flick{};
    };

    // A positive sunk lowers the jib and a negative one raises it. The jib needs a GrindCol and at
    // least one designed grind line, since the first of each is used unchecked or through at().
    // The half length comes from the design, so it does not follow a later change of scale.
    void Build(int id, float sunk = 0, float yaw = 0) {
        ClearPark();
        line = &Put(id, -kUp * sunk, yaw).FindInChildren<GrindCol>()->Object();
        const GrindLine& designed = FindJibDesign(id)->grinds.at(0);
        halfLength = glm::distance(designed.from, designed.to) / 2;
    }

    void OllieOn(const Approach& approach) {
        constexpr float kMeanSpeedShare = 0.97f;  // What drag leaves, over the flight.
        // The line's position is its middle, so with a half length of 5 the target lies 4 m before
        // the middle, 1 m in from the near end.
        const Vec3 target =
            line->Position() + line->Forward() * (1 - halfLength) + line->Right() * approach.miss;
        // The later root of the height equation for a pop at 5.95 m/s, which is the moment of
        // coming down through the target's height. At height 0 it gives 1.21 s. A target above
        // about 1.8 m is out of reach and makes the root NaN.
        const float flight = (5.95f + std::sqrt(5.95f * 5.95f - 2 * 9.81f * target.y)) / 9.81f;
        const float heading = line->EulerAngles().y + approach.angle;

        Roll({100, 0, 100}, heading, 0);
        // The ollie is charged while standing far away, and only then is the skater placed at the
        // run-up and released. Charging there would use up part of the measured distance. At 8 m/s
        // and target height 0, the run-up starts about 9.4 m short of the target.
        game.Press("btnOllie");
        game.Stick("ollie", approach.flick);
        game.Wait(0.2);
        game.Place(Flat(target) - HeadingVector(heading) * approach.speed * kMeanSpeedShare * flight, heading,
                   approach.speed);
        game.Release("btnOllie");
    }

    bool IsSparking() {
        return std::ranges::any_of(Me().grind->sparks,
                                   [](const auto& effect) { return effect->IsPlaying(); });
    }

    /// Locks on, stays on to the far end, lands and books.
    void ExpectCleanGrind(Grind type, const testing::Matcher<std::string>& name) {
        const float booked = Me().score->SumBooked;
        UntilState(State::GRIND, 1.5);
        // Without a grind there is nothing to measure below, and a loop of approaches can go on
        // with its next one.
        if (Doing() != State::GRIND) return;
        EXPECT_EQ(Me().grind->grindType, type);
        EXPECT_THAT(Me().grind->currentTrick->Name, name);
        EXPECT_TRUE(IsSparking());

        // Leaves the moment of locking on out of the speed comparison below.
        game.Wait(0.05);
        const Trace grind = Until([&] { return Doing() != State::GRIND; }, 6);
        const Vec3 offset = Where() - line->Position();
        EXPECT_GT(glm::dot(offset, line->Forward()), halfLength - 0.2f);
        // However far off the approach was, the skater has to be drawn onto the line and leave it
        // at the far end.
        EXPECT_NEAR(glm::dot(offset, line->Right()), 0, 0.12f);
        EXPECT_GT(grind.slowest, grind.fastest * 0.8f);

        const Trace exit = Until([&] { return Doing() == State::IDLE && Where().y < 0.01f; }, 2);
        // Leaving the end must be a plain drop, with no hop above the line.
        EXPECT_LT(exit.highest, line->Position().y + 0.02f);
        EXPECT_FALSE(IsSparking());
        EXPECT_GT(Me().score->SumBooked, booked + 200);
    }

    void ExpectEveryApproachToGrind(Grind type) {
        // Three values each of speed, angle and miss make 27 approaches on the same jib.
        for (const float speed : {5.0f, 9.0f, 14.0f}) {
            for (const float angle : {-18.0f, 0.0f, 7.0f}) {
                for (const float miss : {-0.15f, 0.0f, 0.2f}) {
                    SCOPED_TRACE(testing::Message()
                                 << speed << " m/s, " << angle << " degrees, " << miss << " m off");
                    OllieOn({speed, angle, miss});
                    // Of the three angles only -18 passes the limit of 14, so it must slide while
                    // 0 and 7 give a 50-50.
                    ExpectCleanGrind(type, testing::MatchesRegex(
                                               std::abs(angle) < 14 ? "50-50 GRIND" : "(BOARD|NOSE) SLIDE"));
                }
            }
        }
    }

    // Belongs to the scene. Null until Build runs, and replaced by each Build.
    SceneObject* line = nullptr;
    float halfLength = 0;
};

constexpr int kShortLedge = 20, kLedge = 22, kRail = 27, kPipe = 37, kBoostRail = 62;

TEST_F(Grinding, ARailTakesASpreadOfApproaches) {
    Build(kRail);
    ExpectEveryApproachToGrind(Grind::RAIL);
}

TEST_F(Grinding, ALedgeTakesASpreadOfApproaches) {
    Build(kLedge, 1.4f, 90);
    ExpectEveryApproachToGrind(Grind::EDGE);
}

TEST_F(Grinding, APipeTakesASpreadOfApproaches) {
    Build(kPipe);
    ExpectEveryApproachToGrind(Grind::PIPE);
}

TEST_F(Grinding, ALongSlopedRailTakesTheSkaterWhereTheyComeDownOnIt) {
    Build(kRail, -4);
    // Tilts the rail and stretches it to three times its length. halfLength is now out of date,
    // which does no harm because this test drops the skater on without OllieOn.
    line->Parent()->SetLocal({kUp * 4.0f, FromEuler({-14, 0, 0}), {1, 1, 3}});
    for (const float along : {-0.4f, 0.4f}) {
        const Vec3 above = line->ToWorld(kForward * along) + kUp * 0.3f;
        Roll(above, 180, 6);
        UntilState(State::GRIND, 1);
        // The skater must lock on near the point under the drop, not be carried to an end of the
        // long rail.
        EXPECT_LT(glm::distance(Where(), above), 4);
    }
}

TEST_F(Grinding, APipeAtAnyYawKeepsTheWayTheSkaterFaces) {
    for (const float yaw : {40.0f, 135.0f, 200.0f, 310.0f}) {
        Build(kPipe, 0, yaw);
        OllieOn({});
        UntilState(State::GRIND, 1.5);
        EXPECT_NEAR(Me().yy, yaw, 0.1f);
    }
}

TEST_F(Grinding, AQuarterSpinSlidesAndAManualHeldInTheAirGrindsOnOneTruck) {
    Build(kRail);
    OllieOn({.flick = {0.55f, 0}});
    ExpectCleanGrind(Grind::RAIL, "BOARD SLIDE");

    OllieOn({});
    game.Tap("btnTailManual");
    ExpectCleanGrind(Grind::RAIL, "5-0 GRIND");
}

TEST_F(Grinding, AShortGrindStraightAfterATrickIsStillLandedAndBooked) {
    Build(kShortLedge, 1.9f);
    OllieOn({.speed = 10});
    ExpectCleanGrind(Grind::EDGE, "50-50 GRIND");
}

TEST_F(Grinding, CrossingARailIsNoGrind) {
    Build(kRail);
    OllieOn({.angle = 50});
    EXPECT_FALSE(Watch(2).Saw(State::GRIND));
}

TEST_F(Grinding, AnOllieOutKeepsTheComboAndAStallIsThrownOff) {
    Build(kRail);
    OllieOn({.speed = 4});
    UntilState(State::GRIND, 1.5);
    Pop();
    EXPECT_EQ(Doing(), State::OLLIE);
    // The first pop brings 100, the grind 200 and the second pop, next in the set, 50. A combo
    // broken by leaving the rail would have lost the first two.
    EXPECT_FLOAT_EQ(Me().score->CurrentScore, 100 + 200 + 50);
    game.Wait(4);

    OllieOn({});
    UntilState(State::GRIND, 1.5);
    // Slows the grind to a crawl. The skater must be off the rail and riding on the ground within
    // 3.5 s.
    Me().Rigi->SetVelocity(line->Forward() * 0.3f);
    Until([&] { return Doing() == State::IDLE && Where().y < 0.01f; }, 3.5);
}

TEST_F(Grinding, ABoostRailShootsTheSkaterOff) {
    Build(kBoostRail);
    OllieOn({.speed = 6});
    EXPECT_GT(Watch(2).fastest, 30);
}

}  // namespace
}  // namespace tw
