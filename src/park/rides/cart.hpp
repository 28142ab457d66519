#pragma once

#include "engine/math/math.hpp"
#include "park/rides/skater_zone.hpp"

namespace tw {

/// Seats the skater who rolls into it, until they ollie out. It is modelled facing +x.
/// The driving itself is `Skater::fUpdCart`.
class Cart final : public SkaterZone {
public:
    Handle<SceneObject> locator;       ///< Where the camera rides.
    Handle<SceneObject> underLocator;  ///< How it is turned on the way down.
    Vec3 basePos = kZero;

    void OnStart() override;
    void OnFrame() override;

private:
    void OnSkaterEnter() override;
    void Leave();

    Quat baseRotation_;
};

}  // namespace tw
