#pragma once

#include <optional>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"
#include "replay/follow_camera.hpp"

namespace tw {

class Camera;
class ParkEditor;
class Skater;
class Slider;

/// On a park scene's main camera: follows the player's skater, and takes the pose of every screen.
/// Each group of operations lives in the source file that its heading names.
class CameraController final : public Component {
public:
    enum class ModeCamera {
        SKATE,
        TABPARK,
        TABTRICK,
        TABTOP,
        DESIGN,
        GACHA,
        BATTLEPAUSE,
        JETCOASTER,
        CART,
        REPLAY,
    };

    // Set by the scene; each may be missing in a scene that has no park editor.
    Handle<ParkEditor> parkEditor;
    Handle<Slider> sliderH;  ///< The editor's yaw, from -1 to 1.
    Handle<Slider> sliderV;  ///< The editor's pitch, as a share of a right angle.

    Handle<Camera> mainCam;
    Handle<Skater> skater;  ///< Until it is set, the camera does nothing.
    ModeCamera mode = ModeCamera::SKATE;
    float WaitSkateUpdate = 0;  ///< Seconds for which the follow camera holds still.

    // --- Riding (camera_controller.cpp)

    void Init(Skater& s);
    void SetSkatePosition() { SetMode(ModeCamera::SKATE); }
    void SetMode(ModeCamera mc) {
        LeaveTrickView();
        mode = mc;
        resultOffset_.reset();
    }
    Vec3 GetTraRight() const;
    Vec3 GetTraForward() const;
    /// A short jolt.
    void Bump();
    void SetPosRot(Vec3 pos, Quat rot);
    void UpdRotCart(Quat q);
    void lookAtLerp(Vec3 at, float rotateSpeed);
    /// Gives the camera to the replay player, or takes it back.
    void StartEndReplay(bool isr);

    // --- Replays (camera_replay_views.cpp). `h` and `v` are the replay screen's sliders.

    static constexpr int kFollowReplay = 1, kFixedReplay = 2;
    int TypeRep = kFollowReplay;

    void SwitchRepType();
    void SetRepType(int t);
    /// Draws the follow view closer, for a thumbnail.
    void SetPosRepCap(bool isc);
    /// Trails the point `cp`, which has come from `precp`.
    void SetPosReplay(Vec3 cp, Vec3 precp, float h, float v);
    /// Watches `sp` from beside `cp`, along `sv`.
    void SetPosReplayFix(Vec3 sp, Vec3 cp, Vec3 sv, float h, float v);

    // --- Menus and the trick draw (camera_menu_views.cpp)

    void SetMenuPosition();
    /// Beside the trick editor's list the view widens, so that the skater stands small between its pages.
    void SetTabTrickPosition(bool isBesideTrickList = false);
    void SetTabParkPosition();
    void SetWearHeads();
    void SetWearTops();
    void SetWearPants();
    void SetWearDecks();
    void SetCaptureFacePosition(int person);
    void SetGachaPosition();
    /// Where the camera would stand for the menu, the trick tab and each page of the look editor, were
    /// the skater standing upright at `feet`, facing `yaw`.
    std::vector<Vec3> MenuEyes(Vec3 feet, float yaw) const;
    /// Seconds left of the sweep round the skater that opens the draw.
    float OnGachaEnterSec() const { return onGachaEnterSec_; }

    // --- The battle result (camera_result_view.cpp)

    /// Frames the skater from the side from which the picture, across its width, reaches deepest into
    /// the park, standing at `screenX`, a share of the screen's width from the left, until the mode is
    /// next set.
    void SetResultPosition(float screenX);

    // --- The park editor (camera_design_view.cpp). Its base point is the selected object, or else
    // the ground in the middle of the picture.

    /// For a park that reaches `dis` from the origin.
    void SetDesignPosition(float dis);
    void SetSlider(bool isAct);
    void SetGlow(bool isglow);
    void sliderHChange(float value);
    void sliderVChange(float value);
    /// The ground in the middle of the picture. With `isNoJib` the camera first steps aside until
    /// no park object is in the way.
    Vec3 GetFrontPosition(bool isNoJib);
    float GetCamDist();
    void SetAutoZoom(float dis);
    void PreparePosAddJib();
    void SetCameraDrag();
    void DragCameraUpdate();
    /// How far the drag has moved the camera.
    float EndCameraDrag();

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

private:
    // camera_controller.cpp
    void LookAround();
    void Advance(float metres);
    /// Where the first finger is held, in pixels with y up.
    static std::optional<Vec2> Pointer();
    /// Whether that finger belongs to a widget, or the player is steering.
    static bool IsPointerTaken();
    /// The screen's width, as a share of the width that drags are tuned for.
    static float ScreenRatioDrag();

    // camera_menu_views.cpp
    void TurnSkaterByDrag();
    void OrbitDraw();
    void PlaceNearMenuPose(Vec3 offset);
    void SetPitch(float pitch);
    /// Gives back the field of view that the trick tab widened.
    void LeaveTrickView();

    // camera_result_view.cpp
    void FrameResult();

    // camera_design_view.cpp
    const SceneObject* Selection() const;
    Vec3 BasePoint();
    void Pinch();
    void Zoom(Vec3 from, float spreadPixels);
    void AutoZoom();
    void ScaleCursors(float distance, bool isHiddenToo);

    FollowCamera follow_;
    Handle<SceneObject> locator_, menuLocator_, gachaLocator_, gachaNLocator_;
    std::optional<Vec2> dragStart_;

    static constexpr float kReplayDistance = 2.5f;
    float ratioRepDist_ = kReplayDistance;
    Vec3 pVelFor_ = kZero;  ///< The way that the replayed skater last went.

    Transform menuPose_;
    float defRotSkaterY_ = 0;
    std::optional<float> lastDragX_;
    float onGachaEnterSec_ = 0;
    std::optional<float> fovBeforeTricks_;

    std::optional<Vec3> defPosCamera_;
    Vec2 defPosMouse_{};
    float disPinchStart_ = 0;
    Vec3 posCamPinchStart_{};
    int bufPinch_ = 0;  ///< Frames for which a pinch still blocks drags.
    std::optional<float> disAutoZoom_;

    std::optional<Vec3> resultOffset_;  ///< From the skater to the camera, while the result is shown.
    float resultAngle_ = 0;             ///< Degrees from the skater to where the camera looks.
};

/// False where there is no camera, as for a computer skater.
inline bool IsInMode(const Handle<CameraController>& camera, CameraController::ModeCamera mode) {
    return camera && camera->mode == mode;
}

}  // namespace tw
