/*
 * Drops a rigged figure as a ragdoll from the middle of several clips and checks that it holds
 * together, is not flung upward and comes to rest on the ground. For each clip it builds a fresh
 * scene, poses the model, turns the animation off and hands the segments to physics, then samples
 * the bones on every step.
 */
#include "content/figure/ragdoll.hpp"

#include <gtest/gtest.h>

#include "content/figure/skeleton.hpp"
#include "content/motion/rig.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {
namespace {

TEST(Ragdoll, FallsOutOfAnyPoseInOnePieceAndLiesOnTheGround) {
    for (const char* clip : {"Air", "KickFlip", "Cannonball", "Method", "ChristAir", "Running"}) {
        SCOPED_TRACE(clip);
        Runtime runtime;
        // The box is 2 thick and centred 1 below the origin, so its top is at height 0.
        runtime.CurrentScene().Create("ground").Add<BoxCollider>(Vec3(200, 2, 200), -kUp);
        SceneObject& model = runtime.CurrentScene().Create("model");
        model.Add<RigidBody>(BodySettings{.isKinematic = true});
        const std::vector<SceneObject*> bones = AddRig(model);
        const std::vector<SceneObject*> segments = AddRagdoll(bones);
        model.SetPose({0, 1.6f, 0}, FromEuler({110, 0, 20}));

        auto& player = model.Get<AnimationPlayer>();
        player.Play(clip);
        player.SetNormalizedTime(clip, 0.5f);
        // Turned off before the bodies go free, so that the clip and physics do not both drive the
        // bones.
        player.SetEnabled(false);
        for (SceneObject* segment : segments) {
            auto& body = segment->Get<RigidBody>();
            body.SetGravity(true);
            body.SetKinematic(false);
            body.SetVelocity({0, 0, 8});
            segment->Get<Collider>().SetEnabled(true);
        }

        float stretch = 0, highest = 0;
        // 150 steps of 0.02 s give the figure 3 s to fall and settle.
        for (int step = 0; step < 150; ++step) {
            runtime.Frame(0.02);
            highest = std::max(highest, bones[0]->Position().y);
            for (const Bone bone : {Bone::Spine, Bone::LeftForearm, Bone::RightThigh, Bone::LeftShin}) {
                const Bone parent = *kSkeleton[IndexOf(bone)].parent;
                // Compares the distance to the parent with that in the rest skeleton; as stretch
                // starts at 0, only lengthening counts.
                stretch = std::max(stretch, glm::length(bones[IndexOf(bone)]->LocalPosition()) -
                                                glm::distance(JointOf(bone), JointOf(parent)));
            }
        }
        EXPECT_LT(stretch, 0.08f);
        EXPECT_LT(highest, 1.7f);
        for (const SceneObject* segment : segments) {
            EXPECT_TRUE(IsBetween(segment->Position().y, -0.03f, 0.65f))
                << segment->name << segment->Position().y;
        }
        EXPECT_LT(segments.front()->Get<RigidBody>().Speed(), 0.5f);
    }
}

}  // namespace
}  // namespace tw
