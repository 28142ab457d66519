/*
 * Runs small physics scenes step by step and compares the trigger events of a step with one
 * expected string. Witnesses put on objects append their events to the fixture's shared log, and
 * Step() advances physics once, then hands over that log and empties it. An expectation thus
 * covers what happened since the log was last emptied, and the order of events within a step
 * counts too. PhysicsYard supplies the scene, the bodies and the stepping.
 */
#include <functional>

#include <gtest/gtest.h>

#include "support/physics_yard.hpp"

namespace tw {
namespace {

struct Witness : Component {
    explicit Witness(std::string& record) : log(record) {}

    void OnTriggerEnter(Collider& other) override { Note('+', other); }
    void OnTriggerStay(Collider& other) override { Note('=', other); }
    void OnTriggerExit(Collider& other) override { Note('-', other); }
    // An entry is own name, sign, other name and a space, so "zone+rider " means that zone's
    // witness saw rider come in. Expected strings need that trailing space.
    void Note(char what, Collider& other) { log += Object().name + what + other.Object().name + ' '; }

    std::string& log;
};

struct Triggers : testing::Test, PhysicsYard {
    // Shape is named by the caller, and the remaining arguments go to its constructor. The witness
    // sits on the same object as the trigger, whose events it is to hear.
    template <class Shape, class... Args>
    SceneObject& Sense(SceneObject& object, Args... args) {
        object.Add<Shape>(args...).SetTrigger(true);
        object.Add<Witness>(log);
        return object;
    }

    // Tests that use this lay no ground, and rely on the body staying where it was put.
    RigidBody& Floater(Vec3 position) {
        RigidBody& body = Rider(position);
        body.SetKinematic(true);
        return body;
    }

    std::string Step() {
        Steps(1);
        return std::exchange(log, {});
    }

    std::string log;
};

TEST_F(Triggers, ReportEntryEveryStayAndExitToTheirOwnObjectOnly) {
    Ground();
    Sense<BoxCollider>(At("gate", {0, 0, 1.1f}), Vec3(2, 2, 0.3f));
    // The rider's solid collider has a witness as well. No "rider+gate" is expected, which shows
    // that only the trigger's own object is told.
    Rider(kZero, kForward * 20.0f).Object().Add<Witness>(log);
    // One step per string. The step of entry reports '+' and '=' together, while the step of exit
    // reports '-' alone.
    for (const char* expected :
         {"", "gate+rider gate=rider ", "gate=rider ", "gate=rider ", "gate-rider ", ""}) {
        EXPECT_EQ(Step(), expected);
    }
}

TEST_F(Triggers, SenseOtherTriggersAndCopiesButNeverTheirOwnSkater) {
    SceneObject& own = Floater(kZero).Object();
    Sense<SphereCollider>(own.AddChild("a", kUp), 0.5f);
    Sense<CapsuleCollider>(own.AddChild("guard", kUp), 0.1f, 0.5f);
    // The bone is a rigid body of its own, yet it hangs below the same skater, so the triggers
    // there must ignore it even with its collider on.
    Bone(own, kUp).Object().Get<Collider>().SetEnabled(true);
    EXPECT_EQ(Step(), "");

    // "a" and "b" have radius 0.5 and centres 0.9 apart, so they overlap by 0.1. "guard" is 0.1
    // thick and reaches only 0.6 towards "b", so it stays out of the log.
    SceneObject& copy = Floater({0.9f, 0, 0}).Object();
    Sense<SphereCollider>(copy.AddChild("b", kUp), 0.5f);
    EXPECT_EQ(Step(), "a+b b+a a=b b=a ");
    EXPECT_EQ(Step(), "a=b b=a ");

    copy.Child("b").SetParent(&own);
    copy.SetActive(false);
    // The events of the change itself are discarded; what counts is that the step after it is
    // silent, now that "a" and "b" share a skater.
    Step();
    EXPECT_EQ(Step(), "");
}

TEST_F(Triggers, GoOnSensingASleepingBodyAndFollowMovingScenery) {
    Ground();
    SceneObject& pool = Sense<BoxCollider>(At("pool", kZero), Vec3(4));
    Ball({0, 0.25f, 0});
    // Long enough for the ball to come to rest. The events of these steps are then dropped, so
    // that the next string holds one step.
    Steps(200);
    log.clear();
    EXPECT_EQ(Step(), "pool=ball ");

    pool.Move({10, 0, 0});
    EXPECT_EQ(Step(), "pool-ball ");
    // The box is 4 wide around x = 10. Scaled by 6 it is 24 wide and spans -2 to 22, which takes
    // in the ball at 0 again without the ball moving.
    pool.SetLocalScale({6, 1, 1});
    EXPECT_EQ(Step(), "pool+ball pool=ball ");
}

TEST_F(Triggers, WhatIsSwitchedOffLeavesAndWhatIsDestroyedIsForgotten) {
    SceneObject& zone = Sense<SphereCollider>(At("zone", kZero), 2.0f);
    SceneObject& rider = Floater(kZero).Object();
    Step();
    rider.Get<Collider>().SetEnabled(false);
    EXPECT_EQ(Step(), "zone-rider ");
    rider.Get<Collider>().SetEnabled(true);
    EXPECT_EQ(Step(), "zone+rider zone=rider ");

    zone.SetActive(false);
    // A zone that is itself off reports nothing, not even an exit, and starts with a new entry
    // once it is back on.
    EXPECT_EQ(Step(), "");
    zone.SetActive(true);
    EXPECT_EQ(Step(), "zone+rider zone=rider ");

    rider.Destroy();
    Step();
    EXPECT_EQ(Step(), "");
}

TEST_F(Triggers, OneThatIsTakenOffADyingBodyBecomesScenery) {
    SceneObject& rider = Floater(kZero).Object();
    SceneObject& cart = Sense<BoxCollider>(rider.AddChild("cart"));
    Step();
    // The cart leaves its parent before that is destroyed, but within the same frame. The ray then
    // has to find it standing without a body.
    cart.SetParent(nullptr);
    rider.Destroy();
    runtime.Frame(0);
    EXPECT_EQ(physics.Raycast(kUp, -kUp).object, &cart);
}

TEST_F(Triggers, EveryShapeSensesEveryShapeByItsTrueOutline) {
    // Each reaches 0.5 m along its y, and the row is tilted so that bounding boxes overlap anyway.
    const std::vector<std::function<Collider&(SceneObject&)>> shapes{
        [](SceneObject& o) -> Collider& { return o.Add<SphereCollider>(0.5f); },
        [](SceneObject& o) -> Collider& { return o.Add<CapsuleCollider>(0.2f, 1.0f); },
        [](SceneObject& o) -> Collider& { return o.Add<CapsuleCollider>(0.5f, 3.0f, kZero, kRight); },
        [](SceneObject& o) -> Collider& { return o.Add<BoxCollider>(Vec3(2, 1, 3)); },
        [](SceneObject& o) -> Collider& {
            return o.Add<MeshCollider>(Ribbon({{-3, 0.5f}, {3, 0.5f}}));
        },
    };
    // The last shape, the mesh, serves only as a solid, which leaves 4 sensors times 5 solids.
    for (size_t sensor = 0; sensor + 1 < shapes.size(); ++sensor) {
        for (size_t solid = 0; solid < shapes.size(); ++solid) {
            SceneObject& row = At("row", {7, 3, -9});
            row.SetEulerAngles({40, 20, 30});
            shapes[solid](row.AddChild("solid"));
            // Two reaches of 0.5 touch at 1.00, so 1.02 leaves a gap of 0.02 and 0.98 below gives
            // an overlap of 0.02. Turning the probe about y keeps its reach along y.
            SceneObject& probe = row.AddChild("probe", {0, 1.02f, 0});
            probe.SetLocalEulerAngles({0, 50, 0});
            probe.Add<RigidBody>(BodySettings{.isKinematic = true});
            probe.Add<Witness>(log);
            shapes[sensor](probe).SetTrigger(true);

            EXPECT_EQ(Step(), "") << sensor << ' ' << solid;
            probe.SetLocalPosition({0, 0.98f, 0});
            EXPECT_EQ(Step(), "probe+solid probe=solid ") << sensor << ' ' << solid;
            // Rows share one place, so the finished one must be off before the next probe starts.
            row.SetActive(false);
        }
    }
}

}  // namespace
}  // namespace tw
