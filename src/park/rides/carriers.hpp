#pragma once

#include "engine/render/material.hpp"
#include "park/rides/skater_zone.hpp"

// Wheels have no grip on a moving floor, so these rides take the skater along by hand.
namespace tw {

class MeshRenderer;

/// A platform that carries whoever is in its trigger.
class Riding final : public SkaterZone {
public:
    Vec3 prePos = kZero;

private:
    void OnSkaterEnter() override;
    void OnSkaterStay() override;
};

/// A cabin of the big wheel, which turns to glass for its passenger.
class Gondora final : public SkaterZone {
public:
    Handle<MeshRenderer> GonRen;
    MaterialPtr DefMat, AlpMat;

private:
    void OnSkaterEnter() override;
    void OnSkaterExit() override;
};

/// The deck of the swinging ship, on which down is toward the keel.
class RideShip final : public SkaterZone {
public:
    Handle<SceneObject> TraR, TraL;  ///< Two points of the deck, toward its ends.
    Vec3 prePosR = kZero;            ///< Zero while the skater is not being carried.
    Vec3 prePosL = kZero;
    Vec3 delPos = kZero;  ///< How the deck last moved under the skater.
    Vec3 vecUpForce{0, 9.81f, 0};

private:
    void OnSkaterEnter() override;
    void OnSkaterStay() override;

    void Carry();
};

/// Takes the skater round its own position.
class RideCarousel final : public SkaterZone {
public:
    static constexpr float kDegreesPerSecond = 15;

    Vec3 prePos = kZero;  ///< From the centre to where the skater last was.

private:
    void OnSkaterEnter() override;
    void OnSkaterStay() override;

    Vec3 FromCentre() const;
    void TakeRound();
};

}  // namespace tw
