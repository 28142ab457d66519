#include "content/motion/rig.hpp"

#include "content/figure/skeleton.hpp"
#include "content/motion/skater_clips.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {

std::vector<SceneObject*> AddRig(SceneObject& model) {
    std::vector<SceneObject*> bones = AddSkeleton(model);
    model.Add<AnimationPlayer>(bones, FindSkaterClip, AnimationPlayer::Posing::OnDemand);
    return bones;
}

}  // namespace tw
