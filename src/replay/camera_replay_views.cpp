// CameraController: the two views of a replay.

#include "engine/render/camera.hpp"
#include "engine/scene/scene_object.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"

namespace tw {
namespace {

constexpr float kFollowFieldOfView = 80, kFixedFieldOfView = 20;

constexpr float kCaptureDistance = 1.8f;
constexpr float kLeastTravel = 0.5f;  ///< Metres; a shorter trail tells no direction.
constexpr float kOrbitDegrees = 180;
constexpr float kRestPitch = 20, kPitchDegrees = 40;

constexpr float kSideMetres = 7, kRiseMetres = 3;
constexpr float kLeastSideShare = 0.5f;
constexpr float kAimBelowCentre = 0.3f;

}  // namespace

void CameraController::SwitchRepType() {
    SetRepType(TypeRep == kFollowReplay ? kFixedReplay : kFollowReplay);
}

void CameraController::SetRepType(int t) {
    TypeRep = t;
    mainCam->fieldOfView = t == kFollowReplay ? kFollowFieldOfView : kFixedFieldOfView;
}

void CameraController::SetPosRepCap(bool isc) {
    ratioRepDist_ = isc ? kCaptureDistance : kReplayDistance;
}

void CameraController::SetPosReplay(Vec3 cp, Vec3 precp, float h, float v) {
    const Vec3 travel = Flat(cp - precp);
    // A trail under half a metre keeps the last heading, so the view does not swing about while
    // the skater hardly moves. Until there is a heading, the skater's own forward serves.
    if (glm::length(travel) >= kLeastTravel) pVelFor_ = Direction(travel);
    const Vec3 ahead = pVelFor_ != kZero ? pVelFor_ : Direction(Flat(skater->Object().Forward()));

    SceneObject& camera = Object();
    camera.SetPosition(cp - ahead * ratioRepDist_);
    camera.TurnAround(cp, kUp, h * kOrbitDegrees);
    // The pitch below turns about the camera's right, which must be read after this look at cp. It
    // is 20 degrees with v at 0 and 60 with v at 1.
    camera.LookAt(cp);
    camera.TurnAround(cp, camera.Right(), v * kPitchDegrees + kRestPitch);
    camera.LookAt(cp);
}

void CameraController::SetPosReplayFix(Vec3 sp, Vec3 cp, Vec3 sv, float h, float v) {
    // The share is at least a half to either side: h of 0.2 gives 4.9 metres and 0 gives -3.5. So
    // the camera jumps across the path when h changes sign and does not stand on it.
    const float aside = ((h > 0 ? kLeastSideShare : -kLeastSideShare) + h) * kSideMetres;
    Object().SetPosition(cp + sv * aside + kUp * v * kRiseMetres);
    Object().LookAt(sp - kUp * kAimBelowCentre);
}

}  // namespace tw
