#pragma once

#include <string>

#include "engine/math/math.hpp"
#include "park/rides/skater_zone.hpp"

namespace tw {

class AnimationPlayer;
class CameraController;

/// Sends the roller coaster's car round its track, by a clip of its object's animation player.
class JetCoaster final : public Component {
public:
    Handle<AnimationPlayer> Anm;
    std::string nameAnm = "Jet|CubeAction";

    /// A car that is under way just goes on.
    void StartCoaster();

    void OnStart() override;
};

/// The car's seat, four levels below the coaster's root. It holds a skater until they ollie out.
class JetCollider final : public SkaterZone {
public:
    Handle<JetCoaster> jc;
    Handle<SceneObject> locator;  ///< Where the camera rides.
    Handle<CameraController> cam;
    Handle<SceneObject> goColliders;  ///< What is solid of the track; hidden during a ride.

    Vec3 bure = kZero;  ///< How far the camera is shaken from its place.
    float deltaMove = 0;
    Vec3 prePos = kZero;

    void outJet();

private:
    void OnSkaterEnter() override;
    void OnSkaterStay() override;
    void OnSkaterExit() override;

    bool IsTaken() const;
    void MeasureShake();
    void ReturnToStation();

    Vec3 boardedAt_ = kZero;
};

}  // namespace tw
