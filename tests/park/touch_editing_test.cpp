/*
 * Plays the park editor as a user would, with pointer strokes, button taps and short scripts, and
 * compares poses, stock counts and saved parks with what those strokes should give. The fixture
 * opens the editor offline with coins in hand and points the camera at bare ground, so an added
 * object stands alone and its handles can be found by projecting world points to pixels. Selection
 * carries over from one call to the next: strokes act on the selected object, and a tap on the
 * ground lets it go. Undo and redo are checked both after single edits and over a long random run.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/platform/random.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/world_text.hpp"
#include "skater/sensors/warp_col.hpp"
#include "support/editor_hands.hpp"
#include "support/near.hpp"
#include "ui/ui_edit_park.hpp"

namespace tw {
namespace {

constexpr int kBank = 5, kRail = 27, kStairs = 30, kGrindBox = 43, kGate = jib::kWarpGate, kBoostRail = 60;
constexpr int kFunBoxThumbnail = 45;
/// Well clear of the first park.
constexpr Vec3 kOpenGround{250, 0, 250};

class TouchEditing : public testing::Test, protected EditorHands {
protected:
    TouchEditing() : EditorHands({.isOffline = true}) {
        DB::instance().CurrentCoin = 100'000;
        Open();
        LookAt(kOpenGround, 40);
    }
    // Each test also fails if the game counted an error, even when its own expectations hold.
    void TearDown() override { EXPECT_EQ(game.Errors(), 0); }

    static JibStockInfo& Stock(int id) { return *DB::instance().dbJib.GetStockInfo(id); }
    // Both pointers are followed unchecked, so pass only a gate that has a linked WarpCol below
    // it.
    static SceneObject& Twin(SceneObject& gate) { return *gate.FindInChildren<WarpCol>()->ToWarp; }

    /// What a save would write, in any order.
    std::multiset<std::string> Park() {
        // Each object becomes a one-entry list of its own, so two parks compare equal whatever
        // their order, while a lost or doubled object still shows.
        std::multiset<std::string> park;
        List().ReserveAllJib();
        for (const JJ& jj : List().GetDataForJson().parkInfo) park.insert(JibListForJson{0, {jj}}.ToText());
        return park;
    }

    // Checks that the units taken from stock match what stands in the park. A fatal assertion
    // leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void ExpectStockToAgree() {
        std::map<int, int> held;
        for (SceneObject* object : List().Standing()) {
            const int id = jib::CatalogueId(*object);
            // Two standing gates use one unit, so the one whose name sorts later is not counted. A
            // gate whose twin is inactive does count, which keeps the unit in use when half of a
            // pair is left.
            const bool isSecondOfPair =
                id == kGate && Twin(*object).IsActive() && Twin(*object).name < object->name;
            held[id] += !isSecondOfPair;
        }
        // An id with nothing standing reads as 0 from the map, so its stock must then be whole.
        for (const int id : {kBank, kRail, kGrindBox, kGate, kBoostRail, 500}) {
            ASSERT_EQ(Stock(id).Stock - Stock(id).Remain, held[id]) << "of id " << id;
        }
        ASSERT_EQ(List().GetJibsCount(), std::ssize(List().Standing()));
    }
};

TEST_F(TouchEditing, AnEditMadeByPointerSurvivesARestartAndGrindsWhereItIsDrawn) {
    Add(kRail);
    Pull(kRight, 6);
    game.Tap("btnRot");
    Yaw(90);
    game.Tap("btnScale");
    // The object now faces along x, so the stroke follows its own forward and changes local z. One
    // gizmo unit adds a quarter: 1 + 2 * 0.25 = 1.5.
    Pull(Selected().Forward(), 2 * GizmoUnit());
    const Transform pose = Selected().Local();
    EXPECT_TRUE(IsNear(pose.position, kOpenGround + kRight * 6.0f, 0.05f));
    EXPECT_EQ(ToEuler(pose.rotation), Vec3(0, 90, 0));
    EXPECT_TRUE(IsNear(pose.scale, {1, 1, 1.5f}));
    TapGround();
    game.Run("tap btnReserve\n expect dialog ~saved\n tap btnOk");
    // Taken before the restart, so that a lost or doubled object shows up as well as a moved one.
    const size_t count = List().Standing().size();

    game.Restart();
    DB::instance().RemoveBots();
    ASSERT_EQ(List().Standing().size(), count);
    const SceneObject& rail = *List().Standing().back();
    EXPECT_TRUE(IsNear(rail.Position(), pose.position, 0.02f));
    EXPECT_EQ(rail.EulerAngles(), Vec3(0, 90, 0));
    EXPECT_TRUE(IsNear(rail.LocalScale(), pose.scale));

    // Beyond the end that it had before it was stretched.
    game.Wait(0.5);
    // The rail's middle is at x = 256, so the skater starts at 247.3 and heads along it. A grind
    // that begins before x = 250 is more than 6 m from the middle.
    game.Place(pose.position + Vec3(-8.7f, 1.8f, 0), 90, 6);
    game.Run("until skater.state GRIND 0.4\n expect skater.grind RAIL\n expect skater.x <250\n wait 0.5");
    game.Run(
        "expect skater.state GRIND\n expect skater.z >249.9\n expect skater.z <250.1\n expect skater.y >1.4");
}

TEST_F(TouchEditing, AnObjectFollowsThePointerFromAnySideAndDistance) {
    Add(kBank);
    for (const float distance : {8.f, 40.f, 200.f}) {
        for (const auto& [pitch, yaw] : {std::pair{54.f, 0.f}, {25.f, 130.f}, {60.f, 215.f}, {40.f, 270.f}}) {
            for (const Vec3& axis : {kRight, kUp, kForward}) {
                SCOPED_TRACE(testing::Message()
                             << distance << " m, yaw " << yaw << ", axis " << axis.y << axis.z);
                LookAt(kOpenGround, distance, pitch, yaw);
                // A horizontal arm that points away from the camera is swapped for the opposite
                // one, so the grip is on the near side. The upward arm is kept as it is.
                const Vec3 arm = axis != kUp && glm::dot(axis, Eye().Forward()) > 0 ? -axis : axis;
                const Vec2 start = PixelOf(kOpenGround), grip = PixelOf(Tip(arm));
                // Horizontal strokes run 60 pixels from the tip towards the middle. The vertical
                // one runs away from it, so the object rises and stays clear of the lower limit.
                const Vec2 stroke = glm::normalize(start - grip) * (axis == kUp ? -60.0f : 60.0f);
                Drag(grip, grip + stroke);

                const Vec3 moved = Selected().Position() - kOpenGround;
                // Removing everything but the part along the axis must change nothing, so there is
                // no sideways drift.
                EXPECT_TRUE(IsNear(moved, axis * glm::dot(moved, axis)));
                const Vec2 seen = PixelOf(Selected().Position()) - start;
                // The ratio is 1 when the object covers as many pixels along the stroke as the
                // pointer did. For a stroke of 60 pixels, about 39 to 81 will pass.
                EXPECT_THAT(glm::dot(seen, stroke) / glm::dot(stroke, stroke), testing::FloatNear(1, 0.35f));
                // Puts the object back on the starting point that the next combination measures
                // from.
                game.Tap("btnUndo");
            }
        }
    }
}

TEST_F(TouchEditing, RingsTurnAboutTheirOwnAxesInSteps) {
    Add(kBank);
    game.Tap("btnRot");
    // A turn of -212 degrees is the same as 148, which the steps round to 150.
    Yaw(-212);
    EXPECT_EQ(Selected().EulerAngles(), Vec3(0, 150, 0));
    EXPECT_EQ(Editor().txAngle->text, "150°");

    for (const bool isPitch : {true, false}) {
        const Quat before = Selected().Rotation();
        // Read afresh in each round, so the second turn is about the forward axis as the first
        // turn has tilted it.
        const Vec3 axis = isPitch ? Selected().Right() : Selected().Forward();
        LookAt(kOpenGround, 20, 20, isPitch ? 240 : 150);
        // The grip lies 40 degrees round the ring from the object's up direction, at 3.7 m from
        // its middle.
        Turn(AngleAxis(40, axis) * Selected().Up() * 3.7f, axis, 30);
        EXPECT_LT(AngleBetween(Selected().Rotation(), AngleAxis(30, axis) * before), 0.1f);
    }

    // From ground level the ring is a line, whose near side is pushed along.
    LookAt(kOpenGround, 20, 5, 0);
    const Vec2 nearSide = PixelOf(kOpenGround + AngleAxis(50, kUp) * -kForward * 5.0f);
    Drag(nearSide, nearSide + Vec2(100, 0));
    EXPECT_THAT(Selected().EulerAngles().y, testing::FloatNear(120, 10));
}

TEST_F(TouchEditing, DragsKeepToTheirLimits) {
    Add(kBank);
    // A lift as small as 0.07 m does not leave the ground.
    Pull(kUp, 0.07f);
    EXPECT_EQ(Selected().Position().y, 0);
    Pull(kUp, -30);
    EXPECT_EQ(Selected().Position().y, -10);
    game.Tap("btnUndo");

    const Vec2 grip = PixelOf(Tip(kUp));
    Down(grip);
    Slide(grip - Vec2(0, 50));
    EXPECT_GT(Selected().Position().y, 1);
    // The height gained in the slide is lost again once the pointer ends 430 pixels to the side.
    Up(grip + Vec2(430, -50));
    EXPECT_EQ(Selected().Position().y, 0) << "a swerve calls the drag off";

    game.Tap("btnScale");
    // At a quarter per unit this would bring the width to 0, and the limit holds it at 0.1. Height
    // has a limit of its own: the next pull aims at -0.5 and stops at 0.5.
    Pull(kRight, -4 * GizmoUnit());
    EXPECT_TRUE(IsNear(Selected().LocalScale(), {0.1f, 1, 1})) << "never flat";
    Pull(kUp, -6 * GizmoUnit());
    EXPECT_TRUE(IsNear(Selected().LocalScale(), {0.1f, 0.5f, 1}));
    EXPECT_EQ(Editor().txScale->text, "50%");

    game.Tap("btnRemove");
    Add(kStairs);
    game.Tap("btnScale");
    // Each pull adds 2, so six of them aim at 13 and stop at 10. The stairs are pulled along one
    // axis only, yet all three must grow together.
    for (int i = 0; i < 6; ++i) Pull(kForward, 8 * GizmoUnit());
    EXPECT_EQ(Selected().LocalScale(), Vec3(10));
}

TEST_F(TouchEditing, TapsSelectAndDeselectWhileDragsPan) {
    Add(kRail);
    SceneObject& rail = Selected();
    EXPECT_EQ(rail.layer, Layer::TransparentFX);
    const Vec3 eye = Eye().Position();
    // A drag that starts off the object moves the camera and leaves the selection alone, whereas a
    // tap on the ground clears it.
    Drag({400, 500}, {500, 500});
    EXPECT_GT(glm::distance(Eye().Position(), eye), 3);
    EXPECT_TRUE(Editor().SelectTransform);
    TapGround();
    EXPECT_FALSE(Editor().SelectTransform);
    EXPECT_EQ(rail.layer, Layer::Default);

    // A point 3 m along the rail. Dragging from it must not select the rail, but a tap on the same
    // pixel must.
    const Vec3 onRail = rail.Position() + Vec3(0.2f, 1, 3);
    Drag(PixelOf(onRail), PixelOf(onRail) - Vec2(100, 0));
    EXPECT_FALSE(Editor().SelectTransform);
    Tap(PixelOf(onRail));
    EXPECT_TRUE(Editor().SelectTransform == &rail);
    game.Run("key r");
    EXPECT_FALSE(rail.IsActive());
}

TEST_F(TouchEditing, TheGizmoKeepsItsSizeOnTheScreenThroughZoomAndOrbit) {
    Add(kBank);
    for (const char* script : {"wheel 5 640 360", "wheel -3 640 360", "tap sliderV", "tap sliderH"}) {
        const Vec3 eye = Eye().Position();
        game.Run(script);
        // Without this check, a script that failed to move the camera would pass the size check
        // below for no reason.
        EXPECT_NE(Eye().Position(), eye) << script;
        EXPECT_NEAR(Editor().cursorMove->LocalScale().x, GizmoUnit(), 1e-3f) << script;
    }
}

TEST_F(TouchEditing, ADragThatEndsInAPinchIsStillOneStep) {
    Add(kBank);
    const Vec2 grip = PixelOf(Tip(kUp)), raised = grip - Vec2(0, 60);
    Down(grip);
    Slide(raised);
    const Vec3 position = Selected().Position();
    // A second finger ends the drag: the object stays where it was, though both fingers move on. A
    // single undo must then take back the whole lift.
    Down({900, 400}, 1);
    Slide(raised - Vec2(0, 40));
    Up(raised);
    Slide({800, 300}, 1);
    Up({800, 300}, 1);
    EXPECT_EQ(Selected().Position(), position);
    game.Tap("btnUndo");
    EXPECT_TRUE(IsNear(Selected().Position(), kOpenGround, 0.01f));
}

TEST_F(TouchEditing, ACopyKeepsItsLookAndPoseThroughUndoAndRedo) {
    Add(kBank);
    game.Run("tap btnTexEach\n tap btnsThmTex[3]\n tap btnTexEach\n tap btnRot");
    Yaw(45);
    game.Run("tap btnCopy\n tap btnUndo\n tap btnRedo");
    // The copy stands 1 m away from its original in both x and z, and redo leaves the copy
    // selected.
    EXPECT_TRUE(IsNear(Selected().Position(), kOpenGround + Vec3(1, 0, 1), 0.01f));
    EXPECT_EQ(Selected().EulerAngles().y, 45);
    EXPECT_EQ(List().GetMatIdsByTra(Selected())[jib::kBank], 3);

    TapGround();
    Add(kBoostRail);
    const int count = List().GetJibsCount();
    // This rail cannot be copied: a dialog says so and the count stays the same.
    game.Run("tap btnCopy\n expect dialog ~copied");
    EXPECT_EQ(List().GetJibsCount(), count);
    EXPECT_EQ(List().Standing().back()->layer, Layer::Glow);
}

TEST_F(TouchEditing, UndoAfterAParkSwitchReturnsToThePoseThatWasSeen) {
    ASSERT_TRUE(Editor().ChangePark());
    const auto first = List().Standing().front();
    const Vec3 seen = first->Position();
    // The object was loaded with the park and not added here, so it is selected by hand.
    Editor().SelectTransform = first;
    Editor().marking();
    LookAt(seen, 40);
    Pull(kUp, 5);
    ASSERT_GT(first->Position().y, seen.y + 4);
    game.Tap("btnUndo");
    EXPECT_EQ(first->Position(), seen);
}

TEST_F(TouchEditing, APairOfGatesCostsOneUnitAndIsSavedWhole) {
    Add(kGate);
    SceneObject& gate = Selected();
    Pull(kRight, 8);
    EXPECT_TRUE(Editor().warpLine->IsRunning());
    EXPECT_THAT(Editor().warpLine->points, testing::ElementsAre(Twin(gate).Position(), gate.Position()));

    game.Tap("btnRemove");
    // Removing one gate takes its twin and the line away too, and gives the one unit back. Undo
    // returns only the removed gate, which already uses that unit.
    EXPECT_FALSE(Twin(gate).IsActive() || Editor().warpLine->IsRunning());
    EXPECT_EQ(Stock(kGate).Remain, 1);
    game.Tap("btnUndo");
    EXPECT_TRUE(gate.IsActive() && !Twin(gate).IsActive());
    EXPECT_EQ(Stock(kGate).Remain, 0);

    TapGround();
    game.Tap("btnReserve");
    // Saving brings the missing twin back without taking a second unit.
    EXPECT_TRUE(Twin(gate).IsActive());
    EXPECT_EQ(Stock(kGate).Remain, 0);
}

TEST_F(TouchEditing, UndoingALongRandomRunRestoresTheFirstPark) {
    const auto firstPark = Park();
    // A fixed seed makes a failing step come back at the same place.
    Random random(7);
    const auto tapIfOffered = [&](const std::string& button) {
        if (game.Value("widgets." + button).Dump() == "true") game.Tap(button);
    };
    for (int step = 0; step < 500; ++step) {
        SCOPED_TRACE(step);
        // The upper bound is exclusive. 0 and 1 add an object, 2 moves one, 3 copies, 4 and 5
        // remove, 6 and 7 undo, and 8 and 9 redo.
        const int action = random.Range(0, 10);
        if (action < 2) {
            Editor().SelectEnd();
            LookAt(kOpenGround + Vec3(random.Range(-80, 80), 0, random.Range(-80, 80)), 40);
            Add(std::array{kBank, kRail, kGrindBox, kGate, kGate, kBoostRail,
                           kFunBoxThumbnail}[random.Range(0, 7)]);
        } else if (action < 6) {
            Editor().SelectEnd();
            const auto standing = List().Standing();
            const int count = static_cast<int>(standing.size());
            // Half of the picks come from the whole park and half from the last six objects, so
            // recent additions are edited often.
            const Vec3 position =
                standing[random.Range(random.Value() < 0.5f ? 0 : count - 6, count)]->Position();
            LookAt(position, 40);
            Tap(PixelOf(position + kUp * 0.3f));
            // The tap may hit nothing, and then there is no edit to check.
            if (!Editor().SelectTransform) continue;
            if (action == 2) Pull(kRight, random.Range(-9.f, 9.f));
            // A refused copy leaves a dialog open, which has to be closed before the next step.
            if (action == 3) game.Tap("btnCopy"), tapIfOffered("btnOk");
            if (action > 3) game.Tap("btnRemove");
        } else {
            for (int i = random.Range(1, 4); i > 0; --i) tapIfOffered(action < 8 ? "btnUndo" : "btnRedo");
        }
        ASSERT_NO_FATAL_FAILURE(ExpectStockToAgree());
    }
    while (List().IsRedo()) game.Tap("btnRedo");
    // Taken after every redo is used up, so that undoing all and redoing all must lead back to
    // exactly this park.
    const auto lastPark = Park();
    // Guards against a run in which most steps did nothing.
    EXPECT_GT(List().GetActionCount(), 100);

    while (List().IsUndo()) {
        game.Tap("btnUndo");
        ASSERT_NO_FATAL_FAILURE(ExpectStockToAgree());
    }
    EXPECT_EQ(Park(), firstPark);
    while (List().IsRedo()) game.Tap("btnRedo");
    EXPECT_EQ(Park(), lastPark);
}

TEST_F(TouchEditing, TheBillboardShowsFiveRandomPicturesAndThenTakesTurns) {
    std::string shown;
    for (int change = 0; change < 11; ++change) {
        for (int step = 0; step < 601; ++step) Editor().OnStep();
        const auto index =
            std::ranges::find(Editor().adTexs, Editor().adMat->texture) - Editor().adTexs.begin();
        shown += std::to_string(index);
    }
    // Eleven changes: five pictures from 2 to 4, then twice the round of 0, 1 and one from 2 to 4.
    EXPECT_THAT(shown, testing::MatchesRegex("[2-4]{5}01[2-4]01[2-4]"));
}

}  // namespace
}  // namespace tw
