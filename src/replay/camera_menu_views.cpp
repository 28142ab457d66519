/*
 * Poses the camera for the menu, its tabs, the pages of the look editor and the trick draw.
 * SetMenuPosition has to come first for the look pages, which are placed from the pose it stores,
 * while the trick and park tabs read the menu locator as it stands. The trick tab may widen the
 * field of view, and LeaveTrickView gives it back when another view takes over. SetGachaPosition
 * starts the draw, which OrbitDraw then carries on in each physics step.
 */
#include <iterator>

#include "engine/render/camera.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

using enum CameraController::ModeCamera;

// Offsets along the menu locator's right, up and forward.
constexpr Vec3 kMenuOffset{0.4f, 0, 0};
constexpr Vec3 kTrickOffset{0, 0.5f, -1.4f};
constexpr Vec3 kParkOffset{1.58f, 0.5f, -1.4f};
constexpr Vec3 kHeadsOffset{0.3f, 0.6f, 1.1f};
constexpr Vec3 kTopsOffset{0.45f, 0.2f, 0.7f};
constexpr Vec3 kPantsOffset{0.45f, -0.25f, 0.6f};
constexpr Vec3 kDecksOffset{0.1f, -0.4f, 0.7f};

constexpr float kTrickPitch = 9;
constexpr float kTrickAside = 2;
constexpr float kTabletTrickAside = 1.6f;  ///< Or its narrow screen would cut off the widest tricks.
/// Degrees, so wide that the skater stands small enough for the gap between the open trick list and the set.
constexpr float kTrickFieldOfView = 100;
constexpr float kTabletTrickFieldOfView = 106;
constexpr float kParkPitch = -30;
constexpr float kTurnPixelsPerDegree = 5;

/// From the menu locator to where each kind of body has its picture taken. For the robot (2) and the bear
/// (4) the height is that of the faces of our own models, so that the portrait is centred on them.
struct FaceOffset {
    float up, left, back;
};
// Indexed by the `person` given to SetCaptureFacePosition.
constexpr FaceOffset kFaceOffsets[] = {
    {0.37f, 0.05f, 0}, {0.3f, 0.06f, 0}, {0.22f, 0.08f, 1}, {0.37f, 0.05f, 0}, {0.2f, 0, 1.2f},
};

constexpr float kDrawOrbitSeconds = 3;
constexpr float kDrawOrbitDegreesPerSecond = -50;

Vec3 Beside(const SceneObject& locator, Vec3 offset) {
    return locator.Position() + locator.Rotation() * offset;
}

}  // namespace

void CameraController::SetMenuPosition() {
    LeaveTrickView();
    mode = TABTOP;
    // A copy, because the locator hangs from the skater and turns along when TurnSkaterByDrag
    // turns them; the look pages must not swing round too.
    menuPose_ = {menuLocator_->Position(), menuLocator_->Rotation()};
    defRotSkaterY_ = skater->Object().EulerAngles().y;
    Object().SetRotation(menuPose_.rotation);
    PlaceNearMenuPose(kMenuOffset);
    SetSlider(false);
}

std::vector<Vec3> CameraController::MenuEyes(Vec3 feet, float yaw) const {
    // The locator as it would be, carried with the skater from where it stands now.
    const SceneObject& body = skater->Object();
    // Undoes the skater's present rotation, lean included, and then applies the yaw. If they
    // already stand upright at that yaw, nothing turns and the locator is merely shifted to
    // `feet`.
    const Quat toStand = AngleAxis(yaw, kUp) * glm::inverse(body.Rotation());
    const Vec3 locator = feet + toStand * (menuLocator_->Position() - body.Position());
    const Quat turn = toStand * menuLocator_->Rotation();

    std::vector<Vec3> eyes;
    // The same offsets that SetMenuPosition and the SetWear methods use; a new page has to be
    // added here too, or its eye will be missing.
    for (const Vec3& offset : {kMenuOffset, kHeadsOffset, kTopsOffset, kPantsOffset, kDecksOffset}) {
        eyes.push_back(locator + turn * offset);
    }
    // The trick tab looks at the feet from behind the locator, and then steps aside.
    const Vec3 behind = locator + turn * kTrickOffset;
    const Vec3 ahead = Flat(feet - behind);
    // Directly above the feet there is no way ahead, and normalizing a zero vector would give no
    // usable direction.
    const Vec3 right = glm::length(ahead) > 0 ? glm::normalize(Vec3(ahead.z, 0, -ahead.x)) : kRight;
    eyes.push_back(behind + right * (DB::instance().IsPad ? kTabletTrickAside : kTrickAside));
    return eyes;
}

void CameraController::SetTabTrickPosition(bool isBesideTrickList) {
    mode = TABTRICK;
    if (!isBesideTrickList) {
        LeaveTrickView();
    } else {
        // Saved only once: a second call would otherwise store the widened view as the one to go
        // back to.
        if (!fovBeforeTricks_) fovBeforeTricks_ = mainCam->fieldOfView;
        mainCam->fieldOfView = DB::instance().IsPad ? kTabletTrickFieldOfView : kTrickFieldOfView;
    }
    Object().SetPosition(Beside(*menuLocator_, kTrickOffset));
    // The order matters. LookAt finds the heading, SetPitch replaces only the tilt, and the step
    // aside comes last without turning back, so the skater ends up left of the middle.
    Object().LookAt(skater->Object().Position());
    SetPitch(kTrickPitch);
    Object().Move(Object().Right() * (DB::instance().IsPad ? kTabletTrickAside : kTrickAside));
}

void CameraController::SetTabParkPosition() {
    LeaveTrickView();
    mode = TABPARK;
    Object().SetPosition(Beside(*menuLocator_, kParkOffset));
    SetPitch(kParkPitch);
}

void CameraController::SetWearHeads() {
    PlaceNearMenuPose(kHeadsOffset);
}

void CameraController::SetWearTops() {
    PlaceNearMenuPose(kTopsOffset);
}

void CameraController::SetWearPants() {
    PlaceNearMenuPose(kPantsOffset);
}

void CameraController::SetWearDecks() {
    PlaceNearMenuPose(kDecksOffset);
}

void CameraController::PlaceNearMenuPose(Vec3 offset) {
    Object().SetPosition(menuPose_.position + menuPose_.rotation * offset);
    // Otherwise the change of page would be drawn as a glide from the old place.
    Object().SkipSmoothing();
}

// Does nothing when no view is saved, so other views can call it without knowing which came
// before.
void CameraController::LeaveTrickView() {
    if (!fovBeforeTricks_) return;
    mainCam->fieldOfView = *fovBeforeTricks_;
    fovBeforeTricks_.reset();
}

void CameraController::SetPitch(float pitch) {
    const Vec3 angles = Object().EulerAngles();
    Object().SetEulerAngles({pitch, angles.y, angles.z});
}

void CameraController::SetCaptureFacePosition(int person) {
    const Vec3 angles = skater->Object().EulerAngles();
    // Undoes the player's turning of the skater, and must come before the menu locator is read
    // below, since the locator turns with them.
    skater->Object().SetEulerAngles({angles.x, defRotSkaterY_, angles.z});

    // A `person` outside the table leaves the camera where it is and only levels it.
    if (person >= 0 && person < std::ssize(kFaceOffsets)) {
        const auto [up, left, back] = kFaceOffsets[person];
        Object().SetPosition(Beside(*menuLocator_, -kRight * left) + kUp * up - Object().Forward() * back);
    }
    SetPitch(0);
}

// Turns by the change since the last frame; the first frame of a drag has nothing to compare with
// and turns by 0. On a screen 1920 wide, 50 pixels to the right turn the skater by -10 degrees.
void CameraController::TurnSkaterByDrag() {
    const std::optional<Vec2> pointer = Pointer();
    if (!pointer) return lastDragX_.reset();
    if (IsPointerTaken()) return;

    const float dragged = pointer->x - lastDragX_.value_or(pointer->x);
    skater->Object().Turn({0, -dragged / (ScreenRatioDrag() * kTurnPixelsPerDegree), 0});
    lastDragX_ = pointer->x;
}

void CameraController::SetGachaPosition() {
    LeaveTrickView();
    mode = GACHA;
    // The sweep starts from the locator of the riding camera.
    gachaLocator_->SetPosition(locator_->Position());
    onGachaEnterSec_ = kDrawOrbitSeconds;
}

// For 3 seconds the camera sweeps round the skater, by 150 degrees in all at 50 a second. After
// that it keeps to the locator on the skater's own side, or to its mirror image if the skater is
// mirrored.
void CameraController::OrbitDraw() {
    const SceneObject& body = skater->Object();
    const bool isEntering = onGachaEnterSec_ > 0;
    const bool isFromOtherSide = !isEntering && skater->IsMirrored();

    if (isEntering) {
        onGachaEnterSec_ -= Time::Delta();
        skater->skst->ToState(SkaterState::State::PUSH);
        // The axis leans slightly forward from the skater's up, so the camera's height changes
        // along the way.
        gachaLocator_->TurnAround(body.Position(), Direction(body.Forward() * 0.1f + body.Up() * 0.9f),
                                  kDrawOrbitDegreesPerSecond * Time::Delta());
        // The same place mirrored front to back in local space, kept up to date so that it is
        // ready when the sweep ends.
        gachaNLocator_->SetLocalPosition(gachaLocator_->LocalPosition() * Vec3{1, 1, -1});
        Object().SetPosition(gachaLocator_->Position());
    } else {
        const SceneObject& locator = isFromOtherSide ? *gachaNLocator_ : *gachaLocator_;
        // Follows the locator over the ground only and keeps the height that the sweep ended at,
        // so the skater's ups and downs do not carry the camera along.
        Object().SetPosition(Flat(locator.Position()) + kUp * Object().Position().y);
    }
    // Aims a metre up and a metre to the skater's side, which keeps them out of the middle of the
    // picture.
    Object().LookAt(body.Position() + kUp + (isFromOtherSide ? -body.Right() : body.Right()));
}

}  // namespace tw
