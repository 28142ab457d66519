/*
 * Checks the game's camera against the skater it follows and the editor's view against the ground
 * it looks at. Tests roll or place the skater, let time pass, then read the camera object's angles
 * and positions.
 */
#include "replay/camera_controller.hpp"
#include "support/skate_yard.hpp"

namespace tw {
namespace {

class GameCamera : public SkateYard {
protected:
    CameraController& camera = *Me().cameraController;
    SceneObject& eye = camera.Object();

    // Signed, so a look to the left reads as -30 and not 330.
    float Yaw() const { return SignedDegrees(eye.EulerAngles().y); }
};

TEST_F(GameCamera, FollowsFromBehindAndIsDrawnEvenlyBetweenSteps) {
    Roll(kZero, 60, 9);
    game.Wait(2);
    EXPECT_NEAR(Yaw(), 60, 1);

    Vec3 before = eye.DrawnPosition();
    for (int frame = 0; frame < 30; ++frame) {
        game.Frame();
        // The eye must move by the skater's speed over 60 in every frame. Uneven steps would show
        // as jitter even if the average were right.
        EXPECT_NEAR(glm::distance(before, eye.DrawnPosition()), Me().Speed() / 60, 0.002f);
        EXPECT_NEAR(glm::length(Flat(Me().Tra->DrawnPosition() - eye.DrawnPosition())), 3.17f, 0.03f);
        before = eye.DrawnPosition();
    }
}

TEST_F(GameCamera, KeepsItsHeadingThroughASpinAndLooksDown) {
    Roll(kZero, 0, 8);
    game.Wait(1);
    Pop({1, 0});
    game.Wait(1);
    EXPECT_NEAR(Yaw(), 0, 1);
    EXPECT_GT(eye.EulerAngles().x, 15);
}

TEST_F(GameCamera, LooksAsideOnlyWhileAFreeFingerDrags) {
    game.Run("touch 1 down 500 200\ntouch 1 move 900 200\nwait 2");
    EXPECT_NEAR(Yaw(), -30, 1);
    game.Run("touch 1 up 900 200\nwait 2");
    EXPECT_NEAR(Yaw(), 0, 1);
}

TEST_F(GameCamera, TheEditorsViewOrbitsAndZoomsAboutTheGroundInItsMiddle) {
    game.Place({20, 0, 5}, 0, 0);
    camera.SetDesignPosition(25);
    EXPECT_NEAR(camera.GetCamDist(), 75, 0.1f);
    EXPECT_NEAR(eye.EulerAngles().x, 54, 0.1f);

    // Half of the slider's travel turns the view by 90 degrees, and the point in its middle must
    // stay put.
    camera.sliderHChange(0.5f);
    EXPECT_NEAR(Yaw(), 90, 0.1f);
    EXPECT_TRUE(IsNear(camera.GetFrontPosition(false), kZero, 0.1f));

    camera.SetAutoZoom(20);
    game.Wait(0.5);
    EXPECT_NEAR(camera.GetCamDist(), 40, 7.1f);

    const float before = camera.GetCamDist();
    // The fingers start 100 pixels apart and end 300 apart, which brings the camera to 0.7 of its
    // distance.
    game.Run("touch 1 down 600 200\ntouch 2 down 700 200\ntouch 2 move 900 200");
    EXPECT_NEAR(camera.GetCamDist(), before * 0.7f, 0.1f);
}

}  // namespace
}  // namespace tw
