#pragma once

#include <array>
#include <span>

#include "content/figure/skeleton.hpp"
#include "engine/anim/clip.hpp"

namespace tw::motion {

/// A key pose, in the terms in which a skater would describe it; SolvePosture finds the joints.
///
/// The skater rolls toward +z in the regular stance: the left foot and hand are the front ones, and
/// the body faces +x, so the board's toe edge is at +x and its heel edge at -x. Angles are Euler
/// angles in degrees. Every field is a float that keys may blend.
struct Posture {
    struct Foot {
        Vec3 sole = kZero;    ///< In the deck's frame.
        Vec3 angles = kZero;  ///< In the deck's frame: a yaw of 90 points the toes at the toe edge.
        float knee = 0;       ///< Swings the knee outward.
    };

    struct Hand {
        Vec3 free{0.15f, -0.56f,
                  0.08f};   ///< The palm from the shoulder: outward, up, the way the chest faces.
        Vec3 hold = kZero;  ///< A point of the board, in the board's own frame.
        float grip = 0;     ///< 0 at `free`, 1 at `hold`.
        float elbow = 0;    ///< Swings the elbow outward and up.
    };

    /// The frame that the feet stand in. The board lies in it too, but for `flip`.
    Vec3 deck = JointOf(Bone::Board);
    Vec3 deckAngles = kZero;

    /// How the board has left the deck's frame: turned about a point of its own, and shifted.
    Vec3 flip = kZero;
    Vec3 flipPivot = kZero;
    Vec3 flipShift = kZero;

    Vec3 hips = JointOf(Bone::Hips);
    Vec3 hipsAngles = kZero;
    Vec3 spine = kZero;  ///< The chest against the hips: bend forward, twist right, lean left.
    Vec2 look{0, 0};     ///< Pitch and yaw of the head, against the skater.

    Foot leftFoot, rightFoot;
    Hand leftHand, rightHand;

    /// Tilts the deck, and moves it so that a point of the board comes to lie at `place`.
    void RestDeck(Vec3 point, Vec3 angles, Vec3 place);
    /// Takes a foot off the deck, to a place in the skater's frame. Set the deck first.
    void PlaceFoot(Foot& foot, Vec3 sole, Vec3 angles) const;
};

/// A foot on the grip tape, so far from the board's middle toward the nose.
Posture::Foot OnDeck(float z, float yaw, float knee = 0);

/// Every bone in the skater's frame, with its turn out of the bind pose.
using Figure = std::array<BonePose, kBoneCount>;

Figure SolvePosture(const Posture& posture);

/// The figure as the skeleton's objects take it: each bone relative to its parent.
void WriteBones(const Figure& figure, std::span<BonePose> bones);

/// The posture with hips and spine moved as little as it takes for the hands to reach what they
/// grip, and the feet their places. Too slow for every frame: it is for making keys.
Posture WithinReach(Posture posture);

}  // namespace tw::motion
