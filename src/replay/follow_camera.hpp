#pragma once

#include "engine/math/math.hpp"

namespace tw {

class SceneObject;
class Skater;

/// The view from behind a riding skater.
class FollowCamera {
public:
    /// How far the player has dragged the view aside, in degrees.
    Vec2 addRotDrag{};

    /// Moves the camera by one physics step. On walls and overhead it makes for `locator`, a pose
    /// that is fixed to the skater.
    void Step(SceneObject& camera, const Skater& skater, const SceneObject& locator);

private:
    void Follow(SceneObject& camera, const Skater& skater, const SceneObject& locator);
    void FrameAir(const SceneObject& camera, Vec3 velocity);
    void FrameGround(const Skater& skater);
    bool NeedsLocator(const Skater& skater);
    void Aim(SceneObject& camera) const;
    Vec3 BehindSkater(const SceneObject& camera, const Skater& skater) const;
    Vec3 GrindOffset(const Skater& skater);
    void MoveTo(SceneObject& camera, Vec3 position);

    float velocityAngle_ = 0;   ///< The heading that the camera turns to.
    float addHeight_ = 1;       ///< Above the centre of the body.
    float addRotVertical_ = 7;  ///< The pitch.
    float addRightOnGrind_ = 0;
    Vec3 dropOffset_{};
    float timeInertiaLocator_ = 1;  ///< Below 1 while it blends back from the locator.
    bool onTunnel_ = false;
};

}  // namespace tw
