#pragma once

#include <vector>

#include "engine/math/math.hpp"
#include "park/rides/skater_zone.hpp"

namespace tw {

class RigidBody;

/// A pool of balls that move only while the skater is there, and cost nothing otherwise.
class BallPool final : public Component {
public:
    static constexpr int kBalls = 1000;
    static constexpr const char* kBallTag = "Ball";

    std::vector<Handle<RigidBody>> rigiBalls;
    Vec3 myPos = kZero;
    bool onof = false;  ///< Whether the balls are awake.

    void SkaterEnterCol() { SetAwake(true); }
    /// The balls freeze where they are.
    void SkaterOutCol() { SetAwake(false); }
    void BallOut(SceneObject& traBall) const;

    void OnStart() override;

private:
    void SetAwake(bool isAwake);
};

/// The space in which a skater keeps the pool awake.
class PoolCollider final : public SkaterZone {
public:
    Handle<BallPool> pool;

private:
    void OnSkaterEnter() override { pool->SkaterEnterCol(); }
    void OnSkaterExit() override { pool->SkaterOutCol(); }
};

/// Round the pool: sends back the balls that are kicked out.
class PoolColBall final : public Component {
public:
    static constexpr Vec3 kCentre{-50, 2, 9};

    Vec3 posCenter = kCentre;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tw
