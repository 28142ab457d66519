#pragma once

#include "engine/math/math.hpp"
#include "park/rides/skater_zone.hpp"

// The rides that push and pull a skater who stays in control.
namespace tw {

class Mount;

/// A globe with a gravity of its own, about its object's position. An ollie breaks free of it.
class RideEarth final : public SkaterZone {
public:
    Vec3 vecUpForce{0, 11, 0};
    bool outmode = false;  ///< The skater has crouched to leave.

private:
    void OnSkaterEnter() override;
    void OnSkaterStay() override;
};

/// Whirls the skater upward about its object's position.
class Tornado final : public SkaterZone {
public:
    static Vec3 repYvec(Vec3 vec, float ny) { return {vec.x, ny, vec.z}; }

private:
    void OnSkaterStay() override;
};

/// Tosses whoever stands on a hill as it swells.
class MountCollider final : public SkaterZone {
public:
    Handle<Mount> mt;
    float preH = 0;

private:
    void OnSkaterEnter() override;
    void OnSkaterStay() override;
};

}  // namespace tw
