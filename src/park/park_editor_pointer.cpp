/*
 * Turns the finger, the mouse and the R key into edits of the park. OnFrame sends a lone finger
 * through Press, Hold and Release, and startHit carries what the press found from one to the next.
 * A press on a gizmo's handle starts a drag of that handle. A press elsewhere over the ground pans
 * the camera, and if it hardly moved it counts as a tap on release, which picks an object, reports
 * a tap on the ground or ends the selection.
 */
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "skater/surfaces.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_edit_park.hpp"

namespace tw {
namespace {

using Hits = std::vector<RayHit>;

/// The roomy touch collider of a slender object, which is its parent.
constexpr std::string_view kRailTag = "JibRail";

// A press that has panned the camera by fewer metres than these was a tap.
constexpr float kObjectTapPan = 3, kGroundTapPan = 2;
constexpr float kDeselectMetres = 0.5f;

constexpr Color kRestingHandle = Rgb(0xdddddd);
constexpr Color kIdleHandle = kWhite.WithAlpha(0.2f);

// Points into hits, so the result is good only while that list lives. Null if nothing has the tag.
const RayHit* First(const Hits& hits, std::string_view tag) {
    const auto found =
        std::ranges::find_if(hits, [tag](const RayHit& hit) { return hit.object->tag == tag; });
    return found == hits.end() ? nullptr : &*found;
}

/// A rail goes before what it stands on, or it could hardly be picked.
const RayHit* ObjectAmong(const Hits& hits) {
    const RayHit* rail = First(hits, kRailTag);
    return rail ? rail : First(hits, surface::kJib);
}

bool IsReleaseOf(Key key, const InputEvent& event) {
    const auto* stroke = std::get_if<KeyEvent>(&event);
    return stroke && stroke->key == key && !stroke->isDown;
}

}  // namespace

void ParkEditor::OnFrame() {
    if (!OnDesign || !cameraController) return;
    const Input& input = Input::Current();
    const bool isRemoveKey = std::ranges::any_of(input.Events(), std::bind_front(IsReleaseOf, Key::R));
    if (isRemoveKey && SelectTransform && !dialog->IsDialogActive()) ToRemove();

    // The finger may have been lifted during a pinch, which is the camera's.
    const std::vector<Finger>& fingers = input.Fingers();
    if (std::ranges::count(fingers, startHit.finger, &Finger::id) == 0) EndDrag();
    if (fingers.size() == 1) {
        const Finger finger = fingers.front();
        if (finger.phase == Finger::Phase::Began) Press(finger);
        if (!onUiPush && startHit.object) Hold(finger);
        if (finger.phase == Finger::Phase::Ended) Release(finger);
    }
    if (SelectTransform) EmphasiseHandles();
}

Hits ParkEditor::HitsAlong(const Ray& ray) const {
    return GetScene().Get<Physics>().RaycastAll(ray.origin, ray.direction);
}

void ParkEditor::Press(const Finger& finger) {
    EndDrag();
    onUiPush = finger.beganOnInterface;
    if (onUiPush) return;

    const Ray ray = cameraController->mainCam->ScreenPointToRay(finger.position);
    const Hits hits = HitsAlong(ray);
    startHit.finger = finger.id;
    // Handles win over everything else along the ray, so one that is sunk in an object can still
    // be caught.
    if (const RayHit* handle = First(hits, kHandleTag)) return BeginDrag(*handle, ray);

    const RayHit* ground = First(hits, surface::kGround);
    // Ground is needed even when an object is hit, because Release measures from defPointGround
    // whether the finger has stayed put.
    if (!ground) return;
    // While something is selected other objects are ignored, so picking another one takes two
    // taps: one to deselect and one to select.
    const RayHit* object = SelectTransform ? nullptr : ObjectAmong(hits);
    startHit.object = (object ? object : ground)->object;
    startHit.defPointGround = ground->point;
    modeCursor = ModeCursor::NONE;
    cameraController->SetCameraDrag();
}

void ParkEditor::Hold(const Finger& finger) {
    // No cylinder means that the press was not on a handle, so the finger moves the camera.
    if (!startHit.cylinder) return cameraController->DragCameraUpdate();
    Drag(cameraController->mainCam->ScreenPointToRay(finger.position));
}

void ParkEditor::Release(const Finger& finger) {
    // Copied before EndDrag, as the press is still needed below once the drag is over.
    const StartHit start = startHit;
    EndDrag();
    // The exchange comes first in the condition, so the flag is cleared whatever the outcome.
    // After a handle drag there is no tap to judge.
    if (std::exchange(onUiPush, false) || !start.object || start.cylinder) return;

    const float pan = cameraController->EndCameraDrag();
    if (SelectTransform) {
        const Hits hits = HitsAlong(cameraController->mainCam->ScreenPointToRay(finger.position));
        const RayHit* ground = First(hits, surface::kGround);
        // The ground keeps up with a panning finger, so its staying under it does not yet make a tap.
        const bool isTap = ground && pan < kObjectTapPan &&
                           glm::distance(ground->point, start.defPointGround) < kDeselectMetres;
        // A release over nothing at all ends the selection even after a long pan, while a tap on a
        // handle keeps it.
        if (hits.empty() || (isTap && !First(hits, kHandleTag))) SelectEnd();
    } else if (start.object->tag == surface::kGround) {
        if (pan < kGroundTapPan) uiEditPark->TapGround();
    } else if (pan < kObjectTapPan && !uiEditPark->OnCapture()) {
        Select(start.object->tag == kRailTag ? *start.object->Parent() : *start.object);
        uiEditPark->EndTex();
    }
}

/// The handle under the mouse lights up, and while one is dragged the others fade.
void ParkEditor::EmphasiseHandles() {
    const Input& input = Input::Current();
    const bool isDragging = static_cast<bool>(startHit.cylinder);
    Handle<SceneObject> chosen = startHit.object;
    if (!isDragging && input.Hover() && !input.IsPointerOverInterface()) {
        const Hits hits = HitsAlong(cameraController->mainCam->ScreenPointToRay(*input.Hover()));
        if (const RayHit* handle = First(hits, kHandleTag)) chosen = handle->object;
    }
    for (const SceneObject* gizmo : Gizmos()) {
        for (const SceneObject* handle : gizmo->Children()) {
            if (handle->tag != kHandleTag) continue;
            // Compared by name, so handles that share a name light up together. If chosen is the
            // ground, no handle matches unless it bears the same name.
            const bool isChosen = chosen && chosen->name == handle->name;
            handle->Get<MeshRenderer>().tint = isChosen ? kWhite : isDragging ? kIdleHandle : kRestingHandle;
        }
    }
}

}  // namespace tw
