/*
 * Converts between screen pixels and world space for a camera, and registers it with the Stage,
 * whose running cameras Main searches. Both conversions share FocalLength, so that they agree.
 */
#include "engine/render/camera.hpp"

#include "engine/render/renderer.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/scene.hpp"

namespace tw {
namespace {

/// How many pixels something a metre wide covers from a metre away.
float FocalLength(const Camera& camera) {
    return camera.PixelSize().y / 2 / std::tan(Radians(camera.fieldOfView) / 2);
}

}  // namespace

Camera* Camera::Main(Scene& scene) {
    for (Camera* camera : scene.Get<Stage>().RunningCameras()) {
        if (!camera->target) return camera;
    }
    return nullptr;
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Renderer::Current().ScreenSize();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 offCentre = (point - PixelSize() / 2.0f) / FocalLength(*this);
    // Screen y grows downward and the camera's y upward, hence the minus.
    return {Object().Position(), Object().Rotation() * glm::normalize(Vec3(offCentre.x, -offCentre.y, 1))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // A point level with the camera has no projection and lands at the centre. Behind the camera
    // the result is mirrored, so callers must look at z.
    const float pixelsPerMetre = seen.z == 0 ? 0 : FocalLength(*this) / seen.z;
    return {PixelSize() / 2.0f + Vec2(seen.x, -seen.y) * pixelsPerMetre, seen.z};
}

void Camera::OnCreate() {
    GetScene().Get<Stage>().Add(*this);
}

}  // namespace tw
