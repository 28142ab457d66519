/*
 * Poses the skeleton from the skater clips and measures where hands, feet, legs and board end up.
 * Show puts one clip at one moment and poses it at once, without running a frame; EachFrame
 * repeats that through a whole clip. The tests then read the bones, often in the board's own
 * frame. Within a test they share one rig and one player, so a measurement holds only until the
 * next pose. The PauseTrick event found by PauseOf tells which clips count as air tricks and when
 * their pose is judged.
 */
#include "content/motion/skater_clips.hpp"

#include <map>

#include <gtest/gtest.h>

#include "content/figure/skeleton.hpp"
#include "content/motion/rig.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {
namespace {

using namespace board;

/// Measures the real skeleton, as the animation player poses it.
class SkaterClipsTest : public testing::Test {
protected:
    void Show(std::string_view clip, float time) {
        ASSERT_TRUE(player.HasClip(clip)) << clip;
        player.Play(clip);
        player.SetNormalizedTime(clip, time);
        player.Pose();
    }

    /// Shows each frame of the clip, at 60 a second.
    void EachFrame(std::string_view clip, const std::function<void(float)>& check) {
        // Both ends are shown: a clip of 0.5 s gives 30 frames but 31 poses, at 0, 1/30 and so on
        // to 1. The clip must be known and long enough to round to at least one frame, as frames
        // is a divisor.
        const int frames = RoundToInt(FindSkaterClip(clip)->seconds * 60);
        for (int i = 0; i <= frames; ++i) {
            const float time = static_cast<float>(i) / static_cast<float>(frames);
            Show(clip, time);
            check(time);
        }
    }

    // RunJump yields empty whatever its events, so the tests that go by the pause pass it over.
    static std::optional<float> PauseOf(std::string_view clip) {
        for (const Clip::Event& event : FindSkaterClip(clip)->events) {
            if (event.name == "PauseTrick" && clip != "RunJump") return event.time;
        }
        return {};
    }

    SceneObject& At(Bone bone) const { return *bones[IndexOf(bone)]; }

    /// In the board's own frame.
    Vec3 Sole(Bone foot) const { return At(Bone::Board).ToLocal(At(foot).ToWorld(kSoleFromAnkle)); }
    Vec3 Palm(Bone hand) const {
        // The direction runs to the hand from the bone listed just before it in Bone, so this
        // relies on the order of that enum.
        const Vec3 along = Direction(JointOf(hand) - JointOf(Bone{IndexOf(hand) - 1}));
        return At(Bone::Board).ToLocal(At(hand).ToWorld(along * kPalmReach));
    }

    // Clamping finds a spot within the deck's outline, at the height that KickAt gives there. A
    // point over the deck gets its height above that spot, one beside it the distance to the edge,
    // and one below counts just as one above does.
    static float FromGripTape(Vec3 point) {
        const float z = std::clamp(point.z, -kHalfLength, kHalfLength);
        return glm::distance(point, Vec3(std::clamp(point.x, -kHalfWidth, kHalfWidth), KickAt(z), z));
    }

    // The order of these members matters, as they are initialised from top to bottom: AddRig needs
    // the model, and the player is looked up on it only after AddRig has run.
    Runtime runtime;
    SceneObject& model = runtime.CurrentScene().Create("model");
    std::vector<SceneObject*> bones = AddRig(model);
    AnimationPlayer& player = model.Get<AnimationPlayer>();
};

constexpr float kTouching = 0.02f;

TEST_F(SkaterClipsTest, FlipsTurnTheBoardAsTheirNamesSay) {
    // A positive shove is backside; a positive flip lifts the toe edge.
    const struct {
        const char* clip;
        float shove, flip;
    } cases[] = {
        {"Ollie", 0, 0},
        {"KickFlip", 0, 360},
        {"HeelFlip", 0, -360},
        {"KickFlipDouble", 0, 720},
        {"HeelFlipTriple", 0, -1080},
        {"KickFlipQuad", 0, 1440},
        {"PopShoveit", 180, 0},
        {"PopShoveitFS", -180, 0},
        {"PopShoveitFS360", -360, 0},
        {"VarialKickFlip", 180, 360},
        {"VarialHeelFlip", -180, -360},
        {"HardFlip", -180, 360},
        {"InwardHeelFlip", 180, -360},
        {"NightmareFlip", 180, 720},
        {"360Flip", 360, 360},
        {"LaserFlip", -360, -360},
        {"360HardFlip", -360, 360},
        {"360InwardHeelFlip", 360, -360},
        {"HospitalFlip", 180, 0},
        {"KickFlipDarkCatch", 0, 360},
        {"UnderHeelFlip", 0, -360},
    };
    for (const auto& [clip, shove, flip] : cases) {
        Show(clip, 0);
        // Roll is taken about the board's own length, so its sign turns over when a clip starts
        // with the nose towards -z. This factor makes a flip read the same either way.
        const float noseLeads = glm::sign(At(Bone::Board).Forward().z);
        Vec3 last = At(Bone::Board).EulerAngles(), turned = kZero;
        EachFrame(clip, [&](float) {
            const Vec3 now = At(Bone::Board).EulerAngles();
            // Adding up signed differences counts whole turns, which comparing the first and last
            // pose would miss: a step from 350 to 10 adds 20, and a quad flip reaches 1440. Each
            // step must stay under 180 degrees to keep its sign.
            turned += Vec3(0, SignedDegrees(now.y - last.y), SignedDegrees(now.z - last.z));
            last = now;
        });
        EXPECT_NEAR(turned.y, shove, 2) << clip;
        EXPECT_NEAR(turned.z * noseLeads, flip, 2) << clip;
    }
}

TEST_F(SkaterClipsTest, SomeFlipsGoEndOverEnd) {
    const std::map<std::string, float> noseDives{
        {"Impossible", -360}, {"MonsterFlip", -360}, {"FrontFootImpossible", 360}, {"ForwardFlip", 180}};
    for (const auto& [clip, dive] : noseDives) {
        // Taken from the forward vector, the angle runs on past the vertical, and it grows as the
        // nose goes down from level.
        const auto pitch = [&] {
            return Degrees(std::atan2(-At(Bone::Board).Forward().y, At(Bone::Board).Forward().z));
        };
        Show(clip, 0);
        float last = pitch(), turned = 0;
        EachFrame(clip, [&](float) { turned += SignedDegrees(pitch() - std::exchange(last, pitch())); });
        EXPECT_NEAR(turned, dive, 15) << clip;
    }
}

TEST_F(SkaterClipsTest, AtThePauseTheRightHandHoldsTheRightEdge) {
    constexpr Vec3 kToes{kHalfWidth, 0, 0}, kHeels{-kHalfWidth, 0, 0};
    constexpr Vec3 kNose{0, kKickRise, kHalfLength}, kTail{0, kKickRise, -kHalfLength};
    constexpr Bone kFront = Bone::LeftHand, kBack = Bone::RightHand;
    const struct {
        Bone hand;
        Vec3 edge;
        std::vector<const char*> clips;
    } cases[] = {
        {kBack,
         kToes,
         {"Indy", "IndyNoseBone", "IndyTailBone", "IndyTuckKnee", "ShiftyIndy", "CrossBone", "StailToIndy",
          "DoubleGrab", "OneFoot", "OneFootFS", "NoFoot"}},
        {kFront, kToes, {"Mute", "MuteNoseBone", "MuteTailBone", "MuteTuckKnee", "ShiftyMute", "DogPiss"}},
        {kFront,
         kHeels,
         {"Melon", "MelonNoseBone", "MelonTailBone", "MelonTuckKnee", "ShiftyMelon", "Method", "Tweak",
          "MuteToMelon", "DoubleGrab", "Judo"}},
        {kBack,
         kHeels,
         {"Stalefish", "StaleNoseBone", "StaleTailBone", "StaleTuckKnee", "ShiftyStale", "ChristAir"}},
        {kFront,
         kNose,
         {"NoseGrab", "ShiftyNose", "SeatbeltToNose", "Cannonball", "JudoNoseGrab", "Madonna", "AirWalk",
          "RocketAir"}},
        {kBack,
         kTail,
         {"TailGrab", "ShiftyTail", "CrailToTail", "Cannonball", "OneFootTailGrab", "Benihana", "TailWalk"}},
        {kBack, kNose, {"Crail", "RocketAir"}},
        {kFront, kTail, {"Seatbelt"}},
    };
    for (const auto& [hand, edge, clips] : cases) {
        for (const char* clip : clips) {
            Show(clip, PauseOf(clip).value());
            // The palm may be 9 cm from the named point along the edge, but must be within 2 cm of
            // the deck itself. Grabs with both hands, such as DoubleGrab, stand in two rows.
            EXPECT_LT(glm::distance(Palm(hand), edge), 0.09f) << clip;
            EXPECT_LT(FromGripTape(Palm(hand)), kTouching) << clip;
        }
    }
}

TEST_F(SkaterClipsTest, AtThePauseOnlyTheFeetThatATrickKicksOutAreOffTheDeck) {
    const std::map<std::string_view, std::string> kicked{
        {"FrontFoot", "front"},       {"OneFoot", "front"},  {"OneFootFS", "front"},
        {"OneFootTailGrab", "front"}, {"Judo", "front"},     {"Madonna", "front"},
        {"JudoNoseGrab", "front"},    {"BackFoot", "back"},  {"DogPiss", "back"},
        {"Benihana", "back"},         {"AirWalk", "both"},   {"TailWalk", "both"},
        {"NoFoot", "both"},           {"ChristAir", "both"}, {"SuperDude", "both"}};
    for (const std::string_view clip : SkaterClipNames()) {
        if (!PauseOf(clip)) continue;
        Show(clip, *PauseOf(clip));
        const std::string off = kicked.contains(clip) ? kicked.at(clip) : "";
        for (const auto& [foot, name] : {std::pair{Bone::LeftFoot, "front"}, {Bone::RightFoot, "back"}}) {
            const float gap = FromGripTape(Sole(foot));
            // A gap between 0.02 and 0.25 fails either way. For OneFoot the front foot must be
            // over 0.25 away and the back one under 0.02; a trick that is not in the map needs
            // both on the deck.
            EXPECT_TRUE(off == name || off == "both" ? gap > 0.25f : gap < kTouching)
                << clip << ": the " << name << " foot is " << gap << " off";
        }
    }
}

TEST_F(SkaterClipsTest, EveryAirTrickEndsInThePoseOfAirAndIsLikeNoOther) {
    const auto outline = [&](std::string_view clip, float time) {
        Show(clip, time);
        // The position of the board's bone alone would not show the board spinning, so two spots
        // on its rim are added.
        std::vector<Vec3> points{At(Bone::Board).ToWorld(kHalfLength * kForward),
                                 At(Bone::Board).ToWorld(kHalfWidth * kRight)};
        for (const SceneObject* bone : bones) points.push_back(bone->Position());
        return points;
    };
    const auto difference = [](const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
        // The lists must match point for point. The result is the largest gap, so one clearly
        // different point is enough to tell two tricks apart.
        float most = 0;
        for (size_t i = 0; i < a.size(); ++i) most = std::max(most, glm::distance(a[i], b[i]));
        return most;
    };

    std::map<std::string_view, std::vector<Vec3>> seen;
    for (const std::string_view clip : SkaterClipNames()) {
        if (!PauseOf(clip)) continue;
        EXPECT_LT(difference(outline(clip, 1), outline("Air", 1)), 1e-3f) << clip;

        std::vector<Vec3> points;
        for (const float time : {0.25f, 0.33f, 0.45f, 0.6f}) {
            for (const Vec3& point : outline(clip, time)) points.push_back(point);
        }
        for (const auto& [other, others] : seen)
            EXPECT_GT(difference(points, others), 0.12f) << clip << " " << other;
        seen[clip] = points;
    }
}

TEST_F(SkaterClipsTest, RidingKeepsTheFeetOnTheDeckAndTheWheelsOnTheGround) {
    for (const char* clip :
         {"IdleHigh", "IdleMiddle", "IdleLow", "Push", "TurnRight", "TurnLeft", "TurnLowRight", "TurnLowLeft",
          "BrakeTail", "BrakeSlide", "Crouch", "CrouchNollie", "Rand", "RandShort", "Manual", "NoseManual"}) {
        float gap = 0, clearance = 0;
        EachFrame(clip, [&](float) {
            gap = std::max(gap, FromGripTape(Sole(Bone::LeftFoot)));
            // In Push the right foot leaves the deck to kick, so only the left is held to it
            // there.
            if (std::string_view(clip) != "Push") gap = std::max(gap, FromGripTape(Sole(Bone::RightFoot)));
            float lowest = 1;
            for (const float x : {-kHalfWidth, kHalfWidth}) {
                for (const float z : {-kTruckZ, kTruckZ}) {
                    lowest = std::min(lowest, At(Bone::Board).ToWorld({x, -kDeckHeight, z}).y);
                }
            }
            // Only the lowest point has to touch, which lets the manuals lift the others; abs
            // counts sinking as well as floating.
            clearance = std::max(clearance, std::abs(lowest));
        });
        EXPECT_LT(gap, 0.01f) << clip;
        EXPECT_LT(clearance, 0.005f) << clip;
    }

    Show("Push", FindSkaterClip("Push")->events.at(0).time);
    EXPECT_NEAR(At(Bone::RightFoot).ToWorld(kSoleFromAnkle).y, 0, 0.01f) << "the kick is on the ground";
}

TEST_F(SkaterClipsTest, TheFrontFootStaysOnTheDeckThroughACrossFade) {
    const std::pair<const char*, const char*> fades[] = {
        {"IdleHigh", "Crouch"},    {"IdleHigh", "IdleLow"},         {"IdleHigh", "Push"},
        {"IdleLow", "BrakeSlide"}, {"TurnLowRight", "TurnLowLeft"}, {"IdleHigh", "Manual"},
        {"KickFlip", "Air"},       {"IndyNoseBone", "Air"}};
    for (const auto& [from, to] : fades) {
        Show(from, 0.63f);
        // The old clip is frozen at one pose while the new one blends in. The 18 frames of 1/60 s
        // cover the whole 0.3 s, since a foot could leave the deck halfway even if both clips keep
        // it there.
        player.SetSpeed(from, 0);
        player.CrossFade(to, 0.3f);
        float gap = 0;
        for (int frame = 0; frame < 18; ++frame) {
            runtime.Frame(1.0 / 60);
            player.Pose();
            gap = std::max(gap, FromGripTape(Sole(Bone::LeftFoot)));
        }
        EXPECT_LT(gap, kTouching) << from << " to " << to;
    }
}

TEST_F(SkaterClipsTest, GrindsRestOnTheRightPartOfTheBoard) {
    const struct {
        const char* clip;
        float contactZ;
        int noseRises;
    } cases[] = {{"Grind", 0, 0},
                 {"GrindTail", -0.33f, 0},
                 {"GrindNose", 0.33f, 0},
                 {"GrindTail_NoseUp", -kTruckZ, 1},
                 {"GrindTail_NoseDown", -kTruckZ, -1},
                 {"GrindNose_TailUp", kTruckZ, -1},
                 {"GrindNose_TailDown", kTruckZ, 1}};
    for (const auto& [clip, contactZ, noseRises] : cases) {
        Show(clip, 0.3f);
        // The world's origin is taken as the point of contact, so its z in the board's frame tells
        // which part rests there.
        EXPECT_NEAR(At(Bone::Board).ToLocal(kZero).z, contactZ, kTouching) << clip;
        // The cast cuts towards zero: a slope of 0.1 gives 0, 0.3 gives 1 and -0.3 gives -1, while
        // 0.5 gives 2 and fails for being too steep.
        EXPECT_EQ(static_cast<int>(At(Bone::Board).Forward().y / 0.22f), noseRises) << clip;
        EXPECT_LT(FromGripTape(Sole(Bone::LeftFoot)) + FromGripTape(Sole(Bone::RightFoot)), kTouching)
            << clip;
    }
}

TEST_F(SkaterClipsTest, TheBoardDoesNotCutThroughALeg) {
    const auto isCut = [&](Bone from, Bone to) {
        const Vec3 a = At(Bone::Board).ToLocal(At(from).Position()),
                   b = At(Bone::Board).ToLocal(At(to).Position());
        // The deck is the plane y = 0 here, and the fraction is where the bone passes through it:
        // from 0.3 to -0.1 it is 0.75. Equal heights make the divisor 0, but then a.y * b.y < 0 is
        // false and the answer is no.
        const Vec3 crossing = Lerp(a, b, a.y / (a.y - b.y));
        return a.y * b.y < 0 && std::abs(crossing.x) < kHalfWidth && std::abs(crossing.z) < kHalfLength;
    };
    for (const std::string_view clip : SkaterClipNames()) {
        std::vector<float> cuts;
        EachFrame(clip, [&](float time) {
            if (isCut(Bone::LeftThigh, Bone::LeftShin) || isCut(Bone::LeftShin, Bone::LeftFoot) ||
                isCut(Bone::RightThigh, Bone::RightShin) || isCut(Bone::RightShin, Bone::RightFoot)) {
                cuts.push_back(time);
            }
        });
        // Nobody sees a frame or two of a board that is whirling by.
        EXPECT_LE(cuts.size(), 3u) << clip << testing::PrintToString(cuts);
    }
}

TEST_F(SkaterClipsTest, NoKneeBendsBackwardsAndNoLimbSnapsRound) {
    constexpr float kMostDegreesAFrame = 50;
    for (const std::string_view clip : SkaterClipNames()) {
        float backwards = 0, fastest = 0, when = 0;
        std::string fastestBone;
        std::vector<Quat> last(kBoneCount);
        EachFrame(clip, [&](float time) {
            for (const Bone shin : {Bone::LeftShin, Bone::RightShin}) {
                // A straight shin hangs along -kUp in its parent's frame; a positive z means that
                // it has swung forward, past straight.
                backwards = std::max(backwards, (At(shin).LocalRotation() * -kUp).z);
            }
            // Stops before Board, because a flipping board may turn faster than the limit for
            // limbs.
            for (int i = 0; i < IndexOf(Bone::Board); ++i) {
                const float turn =
                    AngleBetween(std::exchange(last[i], bones[i]->Rotation()), bones[i]->Rotation());
                // At time 0 there is no earlier pose of this clip in last, so turns count from the
                // second frame on.
                if (time > 0 && !(turn <= fastest))
                    std::tie(fastest, fastestBone, when) = std::tie(turn, bones[i]->name, time);
            }
        });
        EXPECT_LT(backwards, 1e-3f) << clip;
        EXPECT_LT(fastest, kMostDegreesAFrame) << clip << ": " << fastestBone << " at " << when;
    }
}

}  // namespace
}  // namespace tw
