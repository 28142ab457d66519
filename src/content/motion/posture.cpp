/*
 * Turns a posture into the places and turns of all bones, in the skater's frame. A Solver places
 * board, hips, spine and chest as soon as it is built; Finish then hangs head, legs and arms on
 * them, each bone from its already placed parent. Strain needs only the first stage, so
 * WithinReach can measure many trial postures without bending a limb. WriteBones converts a
 * finished figure for the skeleton's objects.
 */
#include "content/motion/posture.hpp"

#include <utility>

#include "engine/anim/two_bone_ik.hpp"

namespace tw::motion {
namespace {

constexpr float kMaxHeadTurn = 80;
constexpr float kNeckShare = 0.4f;
constexpr float kElbowSag = 0.9f;
constexpr float kPalmTurn = 50;
constexpr Quat kUnturned{1, 0, 0, 0};

/// An arm or a leg: its first bone, which the other two follow in the skeleton.
struct Limb {
    Bone first;
    float side;    ///< -1 left, 1 right.
    Vec3 bends;    ///< Where its middle joint points in the bind pose.
    float beyond;  ///< How far past its last joint it meets the target.

    // Counts on the three bones of a limb following one another in Bone.
    Bone At(int index) const { return Bone{IndexOf(first) + index}; }
    Vec3 BindDirection() const { return Direction(JointOf(At(1)) - JointOf(At(0))); }
    float Upper() const { return glm::distance(JointOf(At(0)), JointOf(At(1))); }
    float Lower() const { return glm::distance(JointOf(At(1)), JointOf(At(2))) + beyond; }
};

constexpr Limb kLeftArm{Bone::LeftArm, -1, {0, 0, -1}, kPalmReach};
constexpr Limb kRightArm{Bone::RightArm, 1, {0, 0, -1}, kPalmReach};
constexpr Limb kLeftLeg{Bone::LeftThigh, -1, kForward, 0};
constexpr Limb kRightLeg{Bone::RightThigh, 1, kForward, 0};

class Solver {
public:
    explicit Solver(const Posture& posture) : posture_(posture), deckTurn_(FromEuler(posture.deckAngles)) {
        PlaceBoard();
        PlaceTrunk();
    }

    Figure Finish() {
        PlaceHead();
        PlaceLeg(kLeftLeg, posture_.leftFoot);
        PlaceLeg(kRightLeg, posture_.rightFoot);
        PlaceArm(kLeftArm, posture_.leftHand);
        PlaceArm(kRightArm, posture_.rightHand);
        return figure_;
    }

    /// The sum of the squares of what the limbs lack in length, or in room to fold.
    float Strain() const {
        // The feet count in full, a hand only by its grip, so a free hand adds nothing.
        return StrainOf(kLeftLeg, Ankle(posture_.leftFoot)) + StrainOf(kRightLeg, Ankle(posture_.rightFoot)) +
               posture_.leftHand.grip * StrainOf(kLeftArm, Palm(kLeftArm, posture_.leftHand)) +
               posture_.rightHand.grip * StrainOf(kRightArm, Palm(kRightArm, posture_.rightHand));
    }

private:
    BonePose& At(Bone bone) { return figure_[IndexOf(bone)]; }
    const BonePose& At(Bone bone) const { return figure_[IndexOf(bone)]; }

    /// Where a bone's parent puts its joint.
    Vec3 Socket(Bone bone) const {
        // The bone must have a parent, and that parent must be placed already. Turns are measured
        // from the bind pose, so the bind offset between the two joints needs only the parent's
        // turn.
        const Bone parent = *kSkeleton[IndexOf(bone)].parent;
        return At(parent).position + At(parent).rotation * (JointOf(bone) - JointOf(parent));
    }

    void Attach(Bone bone, Quat turn) { At(bone) = {Socket(bone), turn}; }

    void PlaceBoard() {
        const Quat flip = FromEuler(posture_.flip);
        // Keeps the pivot in place while the board turns about it. With a pivot at x = 0.1 and a
        // roll of 180, the turned pivot lies at -0.1, so the shift becomes 0.2 and brings it back
        // to 0.1.
        const Vec3 shift = posture_.flipShift + posture_.flipPivot - flip * posture_.flipPivot;
        At(Bone::Board) = {posture_.deck + deckTurn_ * shift, deckTurn_ * flip};
    }

    void PlaceTrunk() {
        const Quat hips = FromEuler(posture_.hipsAngles);
        At(Bone::Hips) = {posture_.hips, hips};
        // The twist comes last, about the bent spine, so that it swings the shoulders and not the bend.
        const auto curved = [&](float share) {
            // The spine takes half of the angles and the chest all of them: a bend of 20 with a
            // twist of 30 gives the spine 10 and 15.
            const Vec3 angles = posture_.spine * share;
            return hips * FromEuler({angles.x, 0, angles.z}) * AngleAxis(angles.y, kUp);
        };
        Attach(Bone::Spine, curved(0.5f));
        Attach(Bone::Chest, curved(1));
    }

    void PlaceHead() {
        const Quat chest = At(Bone::Chest).rotation;
        const Quat wanted = FromEuler({posture_.look, 0});
        // The look counts in the skater's frame, not from the chest, but the head stays within 80
        // degrees of the chest. At 160 degrees apart the share is 80 / 160, half the way; up to 80
        // it is 1.
        const Quat head =
            Slerp(chest, wanted, kMaxHeadTurn / std::max(kMaxHeadTurn, AngleBetween(chest, wanted)));
        Attach(Bone::Neck, Nlerp(chest, head, kNeckShare));
        Attach(Bone::Head, head);
    }

    Quat FootTurn(const Posture::Foot& foot) const { return deckTurn_ * FromEuler(foot.angles); }

    Vec3 Ankle(const Posture::Foot& foot) const {
        // The foot turns about its sole, so lifting the heel moves the ankle and leaves the sole
        // on its spot.
        return posture_.deck + deckTurn_ * foot.sole - FootTurn(foot) * kSoleFromAnkle;
    }

    Vec3 Palm(const Limb& arm, const Posture::Hand& hand) const {
        // Only the yaw of hips and spine steers a free hand; bending forward moves the shoulder
        // but does not tilt the hand's offset.
        const Quat facing = AngleAxis(posture_.hipsAngles.y + posture_.spine.y, kUp);
        const Vec3 free = Socket(arm.first) + facing * (hand.free * Vec3(arm.side, 1, 1));
        return Lerp(free, At(Bone::Board).position + At(Bone::Board).rotation * hand.hold, hand.grip);
    }

    float StrainOf(const Limb& limb, Vec3 target) const {
        constexpr float kLongest = 0.97f, kShortest = 0.34f;
        const float length = limb.Upper() + limb.Lower();
        const float span = glm::distance(Socket(limb.first), target);
        // For a limb of length 1, a span of 1 lacks 0.03, and a span of 0.3 is 0.04 too short. In
        // between, the lack is zero.
        const float lack = span - std::clamp(span, kShortest * length, kLongest * length);
        return lack * lack;
    }

    void PlaceLeg(const Limb& leg, const Posture::Foot& foot) {
        // A knee's hinge lies between that of the hips and that of the foot, so it never bends backwards.
        const Vec3 ankle = Ankle(foot);
        const Vec3 along = Direction(ankle - Socket(leg.first));
        const Vec3 hinge = At(Bone::Hips).rotation * kRight + FootTurn(foot) * kRight;
        // The pole stands square to the leg's line and the hinge; swapping the factors of the
        // cross product would point the knee the other way.
        Bend(leg, ankle, AngleAxis(-leg.side * foot.knee, along) * glm::cross(along, hinge));
        // Comes after Bend, since the foot hangs on the lower leg. If the target is out of reach,
        // the foot stays on the leg and misses its place.
        Attach(leg.At(2), FootTurn(foot));
    }

    void PlaceArm(const Limb& arm, const Posture::Hand& hand) {
        const Vec3 palm = Palm(arm, hand);
        const Vec3 along = Direction(palm - Socket(arm.first));
        const Quat chest = At(Bone::Chest).rotation;
        const Vec3 relaxed = FromToRotation(chest * arm.BindDirection(), along) * (chest * arm.bends);
        // The elbow of a raised arm hangs, and its palm turns down.
        const float raised = (1 - hand.grip) * Clamp01(1 + along.y);
        // `raised` is 0 for an arm hanging straight down, 0.5 where `along.y` is -0.5, and 1 from
        // the horizontal up. A full grip makes it 0, so a holding arm gets neither sag nor palm
        // turn.
        Bend(arm, palm, AngleAxis(arm.side * hand.elbow, along) * relaxed - kUp * (kElbowSag * raised));
        const Quat wrist = AngleAxis(arm.side * kPalmTurn * raised, arm.BindDirection());
        Attach(arm.At(2), At(arm.At(1)).rotation * wrist);
    }

    void Bend(const Limb& limb, Vec3 target, Vec3 pole) {
        const Vec3 root = Socket(limb.first);
        const BentLimb bent = SolveTwoBones(root, limb.Upper(), limb.Lower(), target, pole);
        const Vec3 bindDirection = limb.BindDirection();
        // Undoes the limb's bind direction and hinge, so that the solved ones can take their
        // place; a limb solved back into its bind pose gets no turn. Both bones share this, so the
        // lower one must point the same way as the upper in the bind pose.
        const Quat unbind =
            glm::conjugate(LookRotation(bindDirection, glm::cross(bindDirection, limb.bends)));
        Attach(limb.At(0), LookRotation(bent.joint - root, bent.hinge) * unbind);
        Attach(limb.At(1), LookRotation(bent.end - bent.joint, bent.hinge) * unbind);
    }

    // A reference, so the posture must outlive the Solver.
    const Posture& posture_;
    Quat deckTurn_;
    Figure figure_;
};

}  // namespace

void Posture::RestDeck(Vec3 point, Vec3 angles, Vec3 place) {
    deckAngles = angles;
    // Solved from deck + turn * point = place. The flip plays no part.
    deck = place - FromEuler(angles) * point;
}

void Posture::PlaceFoot(Foot& foot, Vec3 sole, Vec3 angles) const {
    const Quat intoDeck = glm::conjugate(FromEuler(deckAngles));
    const Vec3 turned = ToEuler(intoDeck * FromEuler(angles));
    foot.sole = intoDeck * (sole - deck);
    // Keys blend angles as plain numbers, so a small tilt must be stored as -10: as 350 it would
    // swing the foot nearly all the way round.
    foot.angles = {SignedDegrees(turned.x), SignedDegrees(turned.y), SignedDegrees(turned.z)};
}

Posture::Foot OnDeck(float z, float yaw, float knee) {
    constexpr float kHalfShoe = 0.05f;
    const float slope =
        std::atan2(board::KickAt(z + kHalfShoe) - board::KickAt(z - kHalfShoe), 2 * kHalfShoe);
    // The shoe follows the kick by its roll alone: the whole slope at a yaw of 90, half of it at
    // 30, none at 0.
    return {{0, board::KickAt(z), z}, {0, yaw, -Degrees(slope) * std::sin(Radians(yaw))}, knee};
}

Figure SolvePosture(const Posture& posture) {
    return Solver(posture).Finish();
}

void WriteBones(const Figure& figure, std::span<BonePose> bones) {
    for (int i = 0; i < kBoneCount; ++i) {
        BonePose above{kZero, kUnturned};
        if (const auto parent = kSkeleton[i].parent) {
            above = figure[IndexOf(*parent)];
            // The figure holds turns out of the bind pose, while the objects need full rotations,
            // so the bind rotation goes in for parent and child alike. A bone without a parent
            // stays in the skater's frame.
            above.rotation *= BindRotation(*parent);
        }
        const Quat intoParent = glm::conjugate(above.rotation);
        bones[i] = {intoParent * (figure[i].position - above.position),
                    intoParent * figure[i].rotation * BindRotation(Bone{i})};
    }
}

Posture WithinReach(Posture posture) {
    /// Something that may give, and by how much for the same discomfort.
    struct Give {
        float& value;
        float unit;
        float start = value;
    };
    // Moving a value by its unit costs 1, by two units 4. The yaw of the hips is not among them,
    // so the skater's heading stays. They refer into the local copy of the posture.
    const std::array<Give, 8> gives{{{posture.hips.x, 0.05f},
                                     {posture.hips.y, 0.12f},
                                     {posture.hips.z, 0.06f},
                                     {posture.hipsAngles.x, 10},
                                     {posture.hipsAngles.z, 8},
                                     {posture.spine.x, 12},
                                     {posture.spine.y, 18},
                                     {posture.spine.z, 12}}};
    const auto discomfort = [&] {
        constexpr float kStrainUnit = 0.012f;
        float sum = Solver(posture).Strain() / (kStrainUnit * kStrainUnit);
        for (const Give& give : gives) {
            const float moved = (give.value - give.start) / give.unit;
            sum += moved * moved;
        }
        return sum;
    };

    // Small steps, taken in turn, share the work out among all that may give.
    constexpr float kStep = 0.06f;
    float least = discomfort();
    // A posture without strain starts at zero and comes back unchanged. Otherwise the rounds go on
    // until one passes in which no step helps.
    for (bool isImproving = least > 0; std::exchange(isImproving, false);) {
        for (const Give& give : gives) {
            for (const float step : {kStep, -kStep}) {
                // A step for the height of the hips is 0.06 * 0.12 = 0.0072. One that helps is
                // kept; one that does not is taken back before the other direction is tried.
                const float before = std::exchange(give.value, give.value + step * give.unit);
                if (const float tried = discomfort(); tried < least) {
                    least = tried;
                    isImproving = true;
                    break;
                }
                give.value = before;
            }
        }
    }
    return posture;
}

}  // namespace tw::motion
