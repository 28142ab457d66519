/*
 * Runs a bare Runtime with just the objects each component needs, and steps it with chosen frame
 * times. One test lets a label settle at several camera distances, and the other feeds slow and
 * fast frame rates to see whether the sun keeps its shadows.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/stage.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/runtime.hpp"
#include "replay/bill_boarder.hpp"
#include "replay/fps_view.hpp"
#include "state/db.hpp"
#include "support/fresh_device.hpp"
#include "support/near.hpp"

namespace tw {
namespace {

TEST(BillBoarder, SizesALabelByDistanceAndHidesItWhenItSaysNothing) {
    const FreshDevice device;
    Runtime runtime;
    SceneObject& camera = runtime.CurrentScene().Create("Camera");
    camera.Add<Camera>();
    SceneObject& label = runtime.CurrentScene().Create("Skater").AddChild("txRank");
    auto& text = label.Add<WorldText>();
    label.Add<BillBoarder>().IsRankNumber = true;

    using enum DB::GameMode;
    // Mode, text, camera distance and expected size. In a battle the label vanishes at 61 m, and
    // also at 9 m when it reads 0 or a dash.
    const std::tuple<DB::GameMode, const char*, float, float> cases[] = {{MYPARK, "3", 90, 5.76f},
                                                                         {BATTLE, "3", 61, 0},
                                                                         {BATTLE, "0", 9, 0},
                                                                         {BATTLE, "-", 9, 0},
                                                                         {BATTLE, "3", 30, 1.2f}};
    for (const auto& [mode, shown, distance, size] : cases) {
        DB::instance().gameMode = mode;
        text.text = shown;
        camera.SetPosition(kForward * distance);
        // Four seconds of frames, so that the size has settled before it is read.
        for (int frame = 0; frame < 240; ++frame) runtime.Frame(1.0 / 60);
        // The width is expected to be negative, so the label is mirrored along x.
        EXPECT_TRUE(IsNear(label.LocalScale(), {-size, size, size})) << shown << " at " << distance;
    }
    EXPECT_TRUE(IsNear(label.Position(), {0, 2.65f, 0}));
}

TEST(FpsView, TakesTheShadowsOnlyFromADeviceThatIsSlowOnceTheSceneHasSettled) {
    // The first rate alone decides: 9.5 frames a second loses the shadows despite 60 later, while
    // 10.5 keeps them even though it then falls to 5.
    const std::tuple<double, double, bool> cases[] = {{9.5, 60, false}, {10.5, 5, true}};
    for (const auto& [firstRate, laterRate, keepsShadows] : cases) {
        Runtime runtime;
        Scene& scene = runtime.CurrentScene();
        scene.Create("Attach").Add<FpsView>();
        for (const double rate : {firstRate, laterRate}) {
            // Each rate lasts 20 seconds of game time, which is 190 frames at 9.5.
            for (int frame = 0; frame < 20 * rate; ++frame) runtime.Frame(1 / rate);
        }
        EXPECT_EQ(scene.Get<Stage>().environment.sun.castsShadows, keepsShadows) << firstRate;
    }
}

}  // namespace
}  // namespace tw
