/*
 * Decides by `mode` who moves the camera. OnFrame handles the fingers and OnStep what goes with
 * the physics, and both wait until Init has set the skater. While riding, a drag only sets an
 * extra angle in `follow_`, which OnStep then runs. In modes that neither of them handles, such as
 * the rides and replays, the pose comes solely from calls like SetPosRot and UpdRotCart.
 */
#include "replay/camera_controller.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "skater/attitude.hpp"
#include "skater/countdown.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

using enum CameraController::ModeCamera;

constexpr float kFieldOfView = 60;
constexpr float kTabletFieldOfView = 68;

constexpr float kTunedScreenWidth = 1920;
constexpr float kLookPixelsPerDegree = 20;
constexpr float kCartEase = 0.05f;

constexpr Vec3 kBattlePausePosition{-72, 5, 64};
constexpr Vec3 kBattlePauseTarget{-71, 0, 71};

}  // namespace

void CameraController::OnCreate() {
    mainCam = Object().Get<Camera>();
    Object().SetSmoothed(true);
}

void CameraController::Init(Skater& s) {
    skater = s;
    locator_ = s.Object().Child("defCamLocator");
    menuLocator_ = s.Object().Child("menuCamLocator");
    gachaLocator_ = s.Object().Child("gachaCamLocator");
    gachaNLocator_ = s.Object().Child("gachaNCamLocator");

    // This needs the skater and the menu locator, so it has to follow the lookups above.
    if (mode != SKATE) SetMenuPosition();
    if (!DB::instance().IsPad) return;
    for (Camera* camera : Object().FindAllInChildren<Camera>()) camera->fieldOfView = kTabletFieldOfView;
}

void CameraController::OnFrame() {
    if (!skater) return;
    switch (mode) {
        case SKATE: return LookAround();
        case TABTRICK:
        case TABTOP: return TurnSkaterByDrag();
        case DESIGN: Pinch(); return AutoZoom();
        default: return;
    }
}

void CameraController::OnStep() {
    if (!skater) return;
    switch (mode) {
        case SKATE:
            // The battle result goes before both the wait and the follow camera, for as long as
            // its offset is set.
            if (resultOffset_) return FrameResult();
            return WaitSkateUpdate > 0 ? RunDown(WaitSkateUpdate)
                                       : follow_.Step(Object(), *skater, *locator_);
        case GACHA: return OrbitDraw();
        case BATTLEPAUSE:
            return SetPosRot(kBattlePausePosition, LookRotation(kBattlePauseTarget - kBattlePausePosition));
        default: return;
    }
}

// The angle is measured from where the drag began, not from frame to frame, so letting go drops it
// to zero at once. On a screen 1920 pixels wide, a drag of 200 gives 10 degrees; at 960 wide, 100
// pixels do. While the pointer is taken, the last angle stays.
void CameraController::LookAround() {
    const std::optional<Vec2> pointer = Pointer();
    if (!pointer) {
        dragStart_.reset();
        follow_.addRotDrag = {};
    } else if (!IsPointerTaken()) {
        if (!dragStart_) dragStart_ = pointer;
        follow_.addRotDrag = (*pointer - *dragStart_) / (ScreenRatioDrag() * kLookPixelsPerDegree);
    }
}

std::optional<Vec2> CameraController::Pointer() {
    const Input& input = Input::Current();
    if (input.Fingers().empty() || input.Fingers().front().phase == Finger::Phase::Ended) return std::nullopt;
    const Vec2 position = input.Fingers().front().position;
    return Vec2{position.x, input.ScreenSize().y - position.y};
}

// Reads the first finger unasked, so call it only after Pointer() has returned a value.
bool CameraController::IsPointerTaken() {
    const Input& input = Input::Current();
    const Finger& finger = input.Fingers().front();
    return finger.beganOnInterface || finger.isOverInterface || input.Axis("Horizontal") != 0 ||
           input.Axis("Vertical") != 0;
}

float CameraController::ScreenRatioDrag() {
    return Input::Current().ScreenSize().x / kTunedScreenWidth;
}

Vec3 CameraController::GetTraRight() const {
    return Object().Right();
}

Vec3 CameraController::GetTraForward() const {
    return Object().Forward();
}

// Ever smaller moves to and fro, a tenth of a second apart. Together they come to 0.06 metres
// forward, which stay until something else sets the pose.
void CameraController::Bump() {
    Advance(0.1f);
    CallLater("bump1", 0.1f, [this] { Advance(-0.05f); });
    CallLater("bump2", 0.2f, [this] { Advance(0.02f); });
    CallLater("bump3", 0.3f, [this] { Advance(-0.01f); });
}

void CameraController::Advance(float metres) {
    Object().Move(Object().Forward() * metres);
}

void CameraController::SetPosRot(Vec3 pos, Quat rot) {
    Object().SetPose(pos, rot);
}

void CameraController::UpdRotCart(Quat q) {
    EaseToward(Object(), q, kCartEase);
}

void CameraController::lookAtLerp(Vec3 at, float rotateSpeed) {
    // The share is scaled by the length of a physics step, so `rotateSpeed` holds its meaning only
    // if this is called once a step.
    EaseToward(Object(), LookRotation(at - Object().Position()), kStepSeconds * rotateSpeed);
}

// Starting a replay that already runs keeps the view type in use, since SetRepType is called only
// on the way into REPLAY. Ending one restores the device's usual field of view, whatever the
// replay views have set.
void CameraController::StartEndReplay(bool isr) {
    LeaveTrickView();
    if (!isr) {
        mode = SKATE;
        resultOffset_.reset();
        mainCam->fieldOfView = DB::instance().IsPad ? kTabletFieldOfView : kFieldOfView;
    } else if (mode != REPLAY) {
        mode = REPLAY;
        SetRepType(kFollowReplay);
    }
}

}  // namespace tw
