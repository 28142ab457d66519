/*
 * Keeps the selected object and what shows it in step: highlight layer, gizmo, warp line and
 * interface. Select and SelectEnd open and close a selection, and marking does the visible part
 * for an object that is already in SelectTransform. setCursor shows at most one gizmo, placed and
 * sized for the object; which one depends on the mode and on whether the object's id allows free
 * turning and scaling.
 */
#include "engine/render/line_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "ui/ui_edit_park.hpp"

namespace tw {
namespace {

using enum ParkEditor::ModeCursor;

constexpr float kDistanceAtFullSize = 20;
constexpr float kWarpLineWidthPerSize = 0.16f;
constexpr int kYawOnly[] = {65, 66, 71};
constexpr int kEvenScaleOnly[] = {30, 31, 32, 33, 34, 40, 63, 64, 65, 66, 71, 72, 73};

void Highlight(SceneObject& object, int idp, bool isOn) {
    for (SceneObject* part : jib::Parts(object, idp)) {
        // Decided for each part, so that a glowing part goes back to Layer::Glow while its
        // neighbours return to Layer::Default.
        const bool glows = ParkEditor::IsGlowPrefab(jib::CatalogueId(*part));
        part->layer = isOn ? Layer::TransparentFX : glows ? Layer::Glow : Layer::Default;
    }
}

}  // namespace

bool ParkEditor::isRestrictRotate(int idp) {
    return jib::IsSection(idp) || std::ranges::count(kYawOnly, idp) > 0;
}

bool ParkEditor::isRestrictScale(int idp) {
    return jib::IsSection(idp) || std::ranges::count(kEvenScaleOnly, idp) > 0;
}

void ParkEditor::Select(SceneObject& object) {
    SelectTransform = object;
    SelectIdp = jib::CatalogueId(object);
    marking();
}

void ParkEditor::marking() {
    Highlight(*SelectTransform, SelectIdp, true);
    if (uiEditPark) uiEditPark->Select();
    modeCursor = DIRECT;
    setCursor(DIRECT);
    UpdateWarpLine();
}

void ParkEditor::SelectEnd() {
    EndDrag();
    // Has to run before SelectTransform is cleared, or the object would stay in the highlight
    // layer. UpdateWarpLine comes after the clearing, so that it finds no selection and hides the
    // line.
    if (SelectTransform) Highlight(*SelectTransform, SelectIdp, false);
    SelectTransform = nullptr;
    UpdateWarpLine();
    if (uiEditPark) uiEditPark->SelectEndUI();
    modeCursor = NONE;
    setCursor(NONE);
}

void ParkEditor::UpdateWarpLine() {
    const SceneObject* twin = SelectTransform ? TwinOf(*SelectTransform) : nullptr;
    const bool isShown = twin && twin->IsActive();
    warpLine->Object().SetActive(isShown);
    warpLine->points = {isShown ? twin->Position() : kZero, isShown ? SelectTransform->Position() : kZero};
}

void ParkEditor::ToMove() {
    // Does nothing if the gizmo is already up, because setCursor would end a running drag.
    if (!cursorMove->IsActive()) setCursor(MOVE_X);
}

void ParkEditor::ToRot() {
    if (!cursorRot->IsActive() && !cursorRotHoriz->IsActive()) setCursor(ROT_X);
}

void ParkEditor::ToScale() {
    if (!cursorScale->IsActive() && !cursorScaleAll->IsActive()) setCursor(SCALE_X);
}

std::array<SceneObject*, 5> ParkEditor::Gizmos() const {
    return {&*cursorMove, &*cursorRot, &*cursorRotHoriz, &*cursorScale, &*cursorScaleAll};
}

void ParkEditor::setCursor(ModeCursor m) {
    EndDrag();
    for (SceneObject* gizmo : Gizmos()) gizmo->SetActive(false);
    if (m == NONE) return;

    if (SelectTransform) AlignGizmos();
    if (m == DIRECT || m == MOVE_X) cursorMove->SetActive(true);
    if (m == ROT_X) (isRestrictRotate(SelectIdp) ? cursorRotHoriz : cursorRot)->SetActive(true);
    if (m == SCALE_X) (isRestrictScale(SelectIdp) ? cursorScaleAll : cursorScale)->SetActive(true);
    // Comes after the gizmo is switched on, since passing false limits the scaling to active ones.
    if (cameraController) CursorScaling(cameraController->GetCamDist(), false);
}

void ParkEditor::AlignGizmos() {
    for (SceneObject* gizmo : Gizmos()) {
        // The move gizmo keeps to the world's axes; the others turn with the object.
        gizmo->SetPose(SelectTransform->Position(),
                       cursorMove == gizmo ? Quat(1, 0, 0, 0) : SelectTransform->Rotation());
    }
    // Each ring changes one Euler angle, so they hang in one another as a gimbal's do.
    const Vec3 angles = SelectTransform->EulerAngles();
    const Quat yawed = AngleAxis(angles.y, kUp);
    // Set after SetPose, which turns the rings' parents and would carry the rings along.
    cursorRotHoriz->Child("colRotX").SetRotation(yawed);
    cursorRot->Child("colRotX").SetRotation(yawed);
    cursorRot->Child("colRotZ").SetRotation(yawed * LookRotation(kUp, kRight));
}

void ParkEditor::CursorScaling(float dis, bool all) {
    const float size = std::max(dis, 1.0f) / kDistanceAtFullSize;
    for (SceneObject* gizmo : Gizmos()) {
        if (all || gizmo->IsActive()) gizmo->SetLocalScale(Vec3(size));
    }
    warpLine->width = size * kWarpLineWidthPerSize;
}

}  // namespace tw
