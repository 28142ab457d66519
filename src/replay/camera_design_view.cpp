/*
 * Moves the camera about the park being edited. Turns, zooms and pans are all reckoned from
 * BasePoint: the sliders turn round it, and the distance to it scales how far a pinch or a drag
 * carries. SetDesignPosition enters the mode, after which OnFrame runs Pinch and AutoZoom. A drag
 * goes through SetCameraDrag, DragCameraUpdate and EndCameraDrag, in that order, and `bufPinch_`
 * keeps it from panning during a pinch and shortly after.
 */
#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/slider.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "skater/surfaces.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

using enum CameraController::ModeCamera;

constexpr float kStartHeight = 20;
constexpr float kParkMargin = 50;
constexpr float kStartTilt = 0.6f;

constexpr int kMaxSidesteps = 100;
constexpr float kSkyReach = 30;
constexpr float kPlacingMinHeight = 3;
constexpr float kPlacingMinPitch = 30;

constexpr int kFramesAfterPinch = 20;
constexpr float kNearestZoom = 4;
constexpr float kFarthestZoom = 300;
/// Spreading the fingers by so much would zoom all the way in.
constexpr float kPixelsPerFullZoom = 1000;
/// However fast the wheel spins, one frame of it must not carry the camera through the ground.
constexpr float kPixelsPerNotch = 120, kMostNotches = 5;

constexpr float kAutoZoomSlack = 20;
constexpr float kAutoZoomPerFrame = 7;
// Has to be more than half of kAutoZoomPerFrame, or the camera could jump back and forth across
// its target without end.
constexpr float kAutoZoomTolerance = 5;

constexpr Vec3 kPanLow{-500, 0, -500};
constexpr Vec3 kPanHigh{500, 300, 500};

auto FindTagged(const std::vector<RayHit>& hits, std::string_view tag) {
    return std::ranges::find_if(hits, [tag](const RayHit& hit) { return hit.object->tag == tag; });
}

}  // namespace

void CameraController::OnStart() {
    if (!sliderH || !sliderV) return;
    sliderH->onChange.Set(*this, &CameraController::sliderHChange);
    sliderV->onChange.Set(*this, &CameraController::sliderVChange);
    if (DB::instance().IsWide) sliderV->position.x += DB::instance().WideMargin;
}

void CameraController::SetDesignPosition(float dis) {
    // Entering again from within the mode leaves the view as it is.
    if (std::exchange(mode, DESIGN) == DESIGN) return;
    SetSlider(true);

    // On the line from the origin through a point 20 metres above the menu locator's spot on the
    // ground, so the park is first seen from that side. A `dis` of 30 puts the camera 80 metres
    // from the origin.
    Object().SetPosition(Direction(Flat(menuLocator_->Position()) + kUp * kStartHeight) *
                         (dis + kParkMargin));
    Object().LookAt(kZero);
    Object().SkipSmoothing();
    if (sliderH) sliderH->SetValue(SignedDegrees(Object().EulerAngles().y) / 180);
    if (sliderV) sliderV->SetValue(kStartTilt);
    // Called outright, so that the camera tilts to 54 degrees even where there is no slider.
    sliderVChange(kStartTilt);
    ScaleCursors(glm::distance(Object().Position(), GetFrontPosition(false)), true);
}

void CameraController::SetSlider(bool isAct) {
    for (const Handle<Slider>& slider : {sliderH, sliderV}) {
        if (slider) slider->Object().SetActive(isAct);
    }
}

void CameraController::SetGlow(bool isglow) {
    mainCam->isGlowOn = isglow;
}

void CameraController::sliderHChange(float value) {
    // The slider gives an absolute yaw, so only the difference is turned: at a yaw of 30 degrees,
    // a value of 0.5 turns by 60, to 90.
    Object().TurnAround(BasePoint(), kUp, value * 180 - Object().EulerAngles().y);
}

void CameraController::sliderVChange(float value) {
    Object().TurnAround(BasePoint(), Object().Right(), value * 90 - Object().EulerAngles().x);
}

Vec3 CameraController::GetFrontPosition(bool isNoJib) {
    const auto look = [this] {
        return GetScene().Get<Physics>().RaycastAll(Object().Position(), Object().Forward());
    };
    std::vector<RayHit> hits = look();
    // Steps a metre to the right at a time, at most 100 times, and the camera stays where it ends
    // up.
    for (int i = 0; isNoJib && i < kMaxSidesteps && FindTagged(hits, surface::kJib) != hits.end(); ++i) {
        Object().Move(Object().Right());
        hits = look();
    }

    const auto ground = FindTagged(hits, surface::kGround);
    // A ground hit on a "wallguard" does not count. The answer is then the selected object or,
    // without one, a point 30 metres ahead, so there is a result even when looking at the sky.
    if (ground != hits.end() && ground->object->name != "wallguard") return Flat(ground->point);
    if (const SceneObject* selected = Selection()) return selected->Position();
    return Object().Position() + Object().Forward() * kSkyReach;
}

const SceneObject* CameraController::Selection() const {
    return parkEditor ? parkEditor->SelectTransform.Get() : nullptr;
}

Vec3 CameraController::BasePoint() {
    const SceneObject* selected = Selection();
    return selected ? selected->Position() : GetFrontPosition(false);
}

float CameraController::GetCamDist() {
    return glm::distance(Object().Position(), BasePoint());
}

void CameraController::ScaleCursors(float distance, bool isHiddenToo) {
    if (parkEditor) parkEditor->CursorScaling(distance, isHiddenToo);
}

// Lifts the camera to at least 3 metres and tilts it down to at least 30 degrees, then brings the
// slider into line, which at 30 degrees shows a third.
void CameraController::PreparePosAddJib() {
    if (mode != DESIGN) return;
    Object().Move(kUp * std::max(0.0f, kPlacingMinHeight - Object().Position().y));
    if (Object().EulerAngles().x < kPlacingMinPitch) SetPitch(kPlacingMinPitch);
    if (sliderV) sliderV->SetValue(Object().EulerAngles().x / 90);
}

void CameraController::Pinch() {
    if (bufPinch_ > 0) --bufPinch_;

    const Input& input = Input::Current();
    const std::vector<Finger>& fingers = input.Fingers();
    if (fingers.size() < 2) {
        // A turn of the wheel is a whole pinch.
        const float notches = std::clamp(input.Wheel(), -kMostNotches, kMostNotches);
        // Zoom divides by the same screen ratio, so on any screen a notch covers 12 percent of the
        // distance, and the most that one frame allows is 60 percent.
        if (notches != 0) Zoom(Object().Position(), notches * kPixelsPerNotch * ScreenRatioDrag());
        return;
    }

    const float span = glm::distance(fingers[0].position, fingers[1].position);
    if (fingers[1].phase == Finger::Phase::Began) {
        disPinchStart_ = span;
        posCamPinchStart_ = Object().Position();
    }
    if (fingers[0].phase == Finger::Phase::Moved || fingers[1].phase == Finger::Phase::Moved) {
        bufPinch_ = kFramesAfterPinch;
        // Reckoned from the start of the pinch with the whole spread so far, so that the frames'
        // moves do not pile up.
        Zoom(posCamPinchStart_, span - disPinchStart_);
    }
}

// Spreading moves the camera forward from `from` by a share of the present distance: 250 pixels at
// 40 metres, on a screen 1920 wide, make 10 metres. From 300 metres on it goes no farther out, and
// from 4 on no closer in.
void CameraController::Zoom(Vec3 from, float spreadPixels) {
    const float distance = GetCamDist();
    if (spreadPixels < 0 ? distance >= kFarthestZoom : spreadPixels == 0 || distance <= kNearestZoom) return;

    const float share = spreadPixels / ScreenRatioDrag() / kPixelsPerFullZoom;
    Object().SetPosition(from + Object().Forward() * share * distance);
    ScaleCursors(GetCamDist(), false);
}

// Brings the distance to within 20 metres of `dis`, by the shortest way. With a `dis` of 50, a
// distance of 100 gets the target 70, while one of 60 needs no zoom and cancels any still running.
void CameraController::SetAutoZoom(float dis) {
    const float distance = GetCamDist();
    const float target = std::clamp(distance, dis - kAutoZoomSlack, dis + kAutoZoomSlack);
    disAutoZoom_ = target != distance ? std::optional(target) : std::nullopt;
}

void CameraController::AutoZoom() {
    if (!disAutoZoom_) return;
    const float distance = GetCamDist();
    const float excess = distance - *disAutoZoom_;
    Advance(std::copysign(kAutoZoomPerFrame, excess));
    ScaleCursors(GetCamDist(), false);

    // Looking at the sky, the base point moves with the camera and would never come closer.
    const bool isHopeless = std::abs(GetCamDist() - distance) < 0.01f;
    // `excess` is from before this frame's move. With the base point straight ahead, going from
    // 100 to 70 passes 93, 86, 79 and 72; there only 2 are left, and the zoom ends with that
    // frame's move, at 65.
    if (std::abs(excess) < kAutoZoomTolerance || isHopeless) disAutoZoom_.reset();
}

void CameraController::SetCameraDrag() {
    defPosCamera_ = Object().Position();
    defPosMouse_ = Pointer().value_or(Vec2{});
}

void CameraController::DragCameraUpdate() {
    const std::optional<Vec2> pointer = Pointer();
    if (!pointer) return;
    // Old minus new, so the camera goes against the finger and the park appears to follow it. The
    // stored position is renewed even while a pinch blocks the pan, or the view would leap once
    // the block ends.
    const Vec2 dragged = std::exchange(defPosMouse_, *pointer) - *pointer;
    if (bufPinch_ > 0) return;

    // A drag over the full height of the screen pans by the distance to the base point: 108 of
    // 1080 pixels at 40 metres make 4 metres.
    const Vec2 pan = dragged * GetCamDist() / Input::Current().ScreenSize().y;
    Object().SetPosition(
        glm::clamp(Object().Position() + Object().Rotation() * Vec3(pan, 0), kPanLow, kPanHigh));
}

// Measures straight from start to end, not along the path. It also forgets the start, so without a
// new SetCameraDrag the next call returns 0.
float CameraController::EndCameraDrag() {
    if (!defPosCamera_) return 0;
    ScaleCursors(GetCamDist(), false);
    return glm::distance(Object().Position(), *std::exchange(defPosCamera_, std::nullopt));
}

}  // namespace tw
