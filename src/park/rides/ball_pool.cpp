/*
 * Switches a pool's bodies between simulated and frozen as a skater comes and goes, and puts stray
 * balls back.
 */
#include "park/rides/ball_pool.hpp"

#include <ranges>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {

void BallPool::OnStart() {
    myPos = Object().Position();
}

void BallPool::SetAwake(bool isAwake) {
    // Acts on a change alone, so a repeated call doesn't touch up to 1000 bodies again.
    if (std::exchange(onof, isAwake) == isAwake) return;
    for (const Handle<RigidBody>& ball : rigiBalls | std::views::take(kBalls)) {
        ball->SetGravity(isAwake);
        ball->SetKinematic(!isAwake);
    }
}

void BallPool::BallOut(SceneObject& traBall) const {
    traBall.SetPosition(myPos);
}

void PoolColBall::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == BallPool::kBallTag) other.Object().SetPosition(posCenter);
}

}  // namespace tw
