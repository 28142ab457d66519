/*
 * Runs a scene frame by frame with made-up frame lengths and checks what its objects were told,
 * and when. Components and systems write a word into a shared diary at each callback, and the
 * tests compare the diary with the expected order. Frames are what move steps, delayed calls and
 * routines along, so a test advances time by running them rather than by waiting. The remaining
 * tests check transforms, smoothed drawing and the cache of resources.
 */
#include <gmock/gmock.h>

#include "engine/platform/log.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/time.hpp"
#include "support/near.hpp"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Diary& diary) : diary_(diary) {}

    // Runs up to the first wait when it is started, then goes on once in the frame proper and once
    // at its very end, so the diary shows both points.
    Routine Pausing() {
        co_await NextFrame();
        diary_.push_back("routine");
        co_await EndOfFrame();
        diary_.push_back("frame end");
    }

private:
    void OnCreate() override { diary_.push_back("create"); }
    void OnEnable() override { diary_.push_back("enable"); }
    void OnStart() override { diary_.push_back("start"); }
    void OnStep() override { diary_.push_back("step"); }
    void OnFrame() override { diary_.push_back("frame"); }
    void OnLateFrame() override { diary_.push_back("late"); }
    void OnDisable() override { diary_.push_back("disable"); }
    void OnDestroy() override { diary_.push_back("destroy"); }

    Diary& diary_;
};

struct WitnessSystem : System {
    explicit WitnessSystem(Diary& into) : diary(into) {}
    void OnInput() override { diary.push_back("input"); }
    void OnSolve() override { diary.push_back("solve"); }
    void OnNetwork() override { diary.push_back("network"); }
    void OnAnimate() override { diary.push_back("animate"); }
    void OnDraw() override { diary.push_back("draw"); }
    Diary& diary;
};

struct Stepper : Component {
    // Does nothing until a test sets it, because calling an empty std::function would throw.
    std::function<void()> step = [] {};
    void OnStep() override { step(); }
};

class SceneTest : public testing::Test {
protected:
    Scene& TheScene() { return runtime.CurrentScene(); }
    void Frames(int count) {
        while (count-- > 0) runtime.Frame(1.0 / 60);
    }
    // Hands the diary over and leaves it empty, so the next check sees only what came after this
    // one.
    Diary Taken() { return std::exchange(diary, {}); }

    Diary diary;
    Runtime runtime;
};

TEST_F(SceneTest, AFrameRunsInOrder) {
    runtime.Systems().Add<WitnessSystem>(diary);
    Witness& witness = TheScene().Create("a").Add<Witness>(diary);
    witness.StartRoutine(witness.Pausing());
    witness.CallLater("call", 0, [&] { diary.push_back("call"); });
    // Destruction waits for the end of the frame: the object still gets its whole first frame, and
    // disable and destroy come last.
    witness.Object().Destroy();
    // A step lasts 0.02 s, so this frame holds two, each followed by its own solve.
    runtime.Frame(0.04);
    EXPECT_THAT(diary, ElementsAre("create", "enable", "start", "input", "step", "solve", "step", "solve",
                                   "network", "frame", "call", "routine", "animate", "late", "draw",
                                   "frame end", "disable", "destroy"));
}

TEST_F(SceneTest, CreationWaitsForTheAssemblyAndForActivity) {
    SceneObject& parent = TheScene().Create("parent");
    TheScene().Assemble([&] {
        // Nothing is created while the assembly runs, and by its end the parent is inactive, so
        // the component goes on waiting.
        parent.AddChild("child").Add<Witness>(diary);
        parent.SetActive(false);
    });
    Frames(2);
    EXPECT_THAT(Taken(), IsEmpty());
    EXPECT_EQ(TheScene().Find("child"), nullptr);

    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    // Creation happens once, at the first activation, and straight away, without a frame. There is
    // no start, since that waits for a frame.
    EXPECT_THAT(Taken(), ElementsAre("create", "enable", "disable", "enable"));
}

TEST_F(SceneTest, StepsKeepTheirRateAndALongFrameIsClamped) {
    int steps = 0;
    TheScene().Create("a").Add<Stepper>().step = [&] { ++steps; };
    Frames(600);
    // Ten seconds at 50 steps a second; sixty frames a second must neither add steps nor lose any.
    EXPECT_EQ(std::exchange(steps, 0), 500);
    runtime.Frame(30);
    // Ten steps are 0.2 s, the most that one frame makes up for, however long it was.
    EXPECT_EQ(std::exchange(steps, 0), 10);
    Time::SetScale(0.5f);
    Frames(60);
    // One real second at half speed is half a second of game time, hence 25 steps.
    EXPECT_EQ(steps, 25);
    // Real time is neither clamped nor scaled: 10 + 30 + 1 seconds.
    EXPECT_NEAR(Time::Real(), 41, 1e-6);
}

TEST_F(SceneTest, DelayedCallsRunByTheirTimesAndCanBeCancelled) {
    Component& owner = TheScene().Create("a").Add<Stepper>();
    const auto note = [&](const char* text) { return [this, text] { diary.push_back(text); }; };
    owner.CallLater("late", 0.05f, note("late"));
    // Runs before the other two although it was added second. All three are due in the third
    // frame, at 0.05 s, yet the victim, whose time falls in between, can still be cancelled.
    owner.CallLater("early", 0.04f, [&] {
        owner.CancelCall("victim");
        // A call added from within a call waits for the next frame even with no delay, so calls
        // that renew themselves cannot hold up a frame.
        owner.CallLater("next", 0, note("next"));
    });
    owner.CallLater("victim", 0.045f, note("victim"));
    Frames(2);
    EXPECT_TRUE(owner.IsPending("victim"));
    Frames(1);
    EXPECT_THAT(Taken(), ElementsAre("late"));
    Frames(1);
    EXPECT_THAT(Taken(), ElementsAre("next"));
    EXPECT_FALSE(owner.IsPending("late"));
}

TEST_F(SceneTest, NothingOutlivesItsComponentOrScene) {
    runtime.RegisterScene("next", [](Scene& scene) { scene.Create("heir").Add<Stepper>(); });
    // The scene change has to come last, since the test ends by checking that the new scene is the
    // current one.
    const std::function<void(SceneObject&)> endings[] = {[](SceneObject& object) { object.Destroy(); },
                                                         [&](SceneObject&) { runtime.LoadScene("next"); }};
    for (const auto& end : endings) {
        SceneObject& parent = TheScene().Create("parent");
        const Handle<Stepper> owner = parent.AddChild("child").Add<Stepper>();
        auto answer = owner->WhileAlive([&] { diary.push_back("answer"); });
        owner->CallLater("call", 0.1f, [&] { diary.push_back("call"); });
        // The diary is passed as a parameter because parameters are copied into the coroutine,
        // whereas captures would die with this temporary lambda at the end of the statement.
        owner->StartRoutine([](Diary* into) -> Routine {
            co_await Seconds(0.1f);
            into->push_back("routine");
        }(&diary));
        end(parent);
        // Both endings are carried out at the end of a frame, so the component is still there
        // until one has run.
        EXPECT_TRUE(owner);

        Frames(1);
        // Fills the places that were just freed, so that a handle which looked only at its place
        // would wrongly find the newcomer.
        TheScene().Create("takes the slots").Add<Stepper>();
        // Half a second, well past the 0.1 s of the call and the routine.
        Frames(30);
        answer();
        EXPECT_FALSE(owner);
        EXPECT_THROW(owner->IsEnabled(), std::logic_error);
        EXPECT_THAT(diary, IsEmpty());
    }
    EXPECT_EQ(TheScene().Name(), "next");
}

Routine FailAfter(const bool* isTime) {
    co_await Until([isTime] { return *isTime; });
    throw std::runtime_error("routine");
}

// An exception in the inner routine comes out of the wait, so the line after it is reached only
// when the inner one ends well.
Routine Outer(Routine inner, Diary* diary) {
    co_await std::move(inner);
    diary->push_back("after");
}

TEST_F(SceneTest, AnExceptionEndsItsCallbackOnly) {
    const Connection listening = log::Messages().Connect([&](const log::Message& message) {
        if (message.kind == log::Kind::Exception) diary.push_back(message.text);
    });
    Stepper& first = TheScene().Create("a").Add<Stepper>();
    first.step = [] { throw std::runtime_error("step"); };
    TheScene().Create("b").Add<Stepper>().step = [&] { diary.push_back("next"); };
    bool isTime = false;
    first.StartRoutine(Outer(FailAfter(&isTime), &diary));
    first.StartRoutine(Outer([]() -> Routine { co_await NextFrame(); }(), &diary));
    runtime.Frame(0.02);
    isTime = true;
    // A frame of no length holds no step, so the failing step is not reported again while the
    // routine gets its turn.
    runtime.Frame(0);
    runtime.Frame(0);
    // The failing step does not stop the next component, and the second routine still finishes.
    // The first one fails inside the inner routine, so it is logged and adds no second "after".
    EXPECT_THAT(diary, ElementsAre("step", "next", "after", "routine"));
}

TEST_F(SceneTest, MirroringMovesChildrenButNotAxes) {
    SceneObject& root = TheScene().Create("root");
    SceneObject& child = root.AddChild("child", {1, 0, 2});
    root.SetLocal({{10, 0, 0}, FromEuler({0, 90, 0}), {-1, 1, 1}});
    // (1, 0, 2) is mirrored to (-1, 0, 2), turned by 90 degrees to (2, 0, 1) and moved by 10 along
    // x.
    EXPECT_TRUE(IsNear(child.Position(), {12, 0, 1}));
    // The rotation alone gives this; if the mirroring counted too, right would be kForward.
    EXPECT_TRUE(IsNear(child.Right(), -kForward));
    EXPECT_TRUE(IsNear(child.Forward(), kRight));

    child.SetParent(nullptr);
    EXPECT_TRUE(IsNear(child.Position(), {12, 0, 1}));
    child.SetParent(&root);
    // Taking the child out and putting it back keeps its place in the world, and the mirroring
    // must not leave a trace in its local scale.
    EXPECT_TRUE(IsNear(child.LocalPosition(), {1, 0, 2}));
    EXPECT_TRUE(IsNear(child.LocalScale(), kOne));
}

TEST_F(SceneTest, SteppedMotionIsDrawnEvenlyAndATeleportIsNot) {
    SceneObject& mover = TheScene().Create("mover");
    const SceneObject& rider = mover.AddChild("rider", kUp);
    mover.SetSmoothed(true);
    Stepper& stepper = mover.Add<Stepper>();
    // 0.24 m in a step, but there are only five steps to six frames, so the drawn position has to
    // be spread out to move 0.2 m in each frame.
    stepper.step = [&] { mover.Move(kForward * 12.0f * Time::Delta()); };
    Frames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = rider.DrawnPosition();
        Frames(1);
        EXPECT_TRUE(IsNear(rider.DrawnPosition() - before, kForward * 0.2f)) << frame;
    }
    stepper.step = [&] { mover.Move(kRight * 50.0f); };
    // Two frames last longer than a step, so at least one jump of 50 m has been made.
    Frames(2);
    EXPECT_TRUE(IsNear(rider.DrawnPosition(), rider.Position()));
}

TEST_F(SceneTest, ResourcesAreMadeOnceAndReleasedWhenUnheld) {
    int made = 0;
    Resources::Register<std::string>("Word/", [&](std::string_view rest) {
        ++made;
        return rest == "none" ? nullptr : std::make_shared<std::string>(rest);
    });
    const auto held = Resources::Load<std::string>("Word/held");
    Resources::Load<std::string>("Word/loose");
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::Load<std::string>("Word/held"), held);
    EXPECT_EQ(*Resources::Load<std::string>("Word/loose"), "loose");
    // The held word was made once. The loose one was made twice, as nothing held it when the
    // unused ones were released.
    EXPECT_EQ(made, 3);
    EXPECT_EQ(Resources::Load<std::string>("Word/none"), nullptr);
    // Loaders are registered for a type as well as a prefix, so the same path asked for as an int
    // finds nothing.
    EXPECT_EQ(Resources::Load<int>("Word/held"), nullptr);
}

}  // namespace
}  // namespace tw
