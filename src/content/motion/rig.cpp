#include "content/motion/rig.hpp"

#include "content/figure/skeleton.hpp"
#include "content/motion/skater_clips.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {

std::vector<SceneObject*> AddRig(SceneObject& model) {
    std::vector<SceneObject*> bones = AddSkeleton(model);
    auto& player = model.Add<AnimationPlayer>(bones, FindSkaterClip, AnimationPlayer::Posing::OnDemand);
    for (const Bone foot : {Bone::LeftFoot, Bone::RightFoot}) player.Plant(IndexOf(foot));
    // Until the rules ask for a state, so that the bind pose is never seen.
    player.Play("IdleHigh");
    return bones;
}

}  // namespace tw
