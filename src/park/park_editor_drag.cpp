/*
 * Moves, turns or scales the selected object while a gizmo handle is dragged. BeginDrag picks the
 * mode from the handle's name, remembers the pose and lays out a marked cylinder. Drag turns the
 * mark under the ray into a distance from the first mark and hands it to MoveBy, RotateBy or
 * ScaleBy, which start from the remembered pose each time, so errors do not add up. EndDrag
 * records the result.
 */
#include "engine/physics/physics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/scene_object.hpp"
#include "park/drag_cylinder.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "ui/ui_edit_park.hpp"

namespace tw {
namespace {

using Mode = ParkEditor::ModeCursor;
using enum ParkEditor::ModeCursor;

constexpr std::pair<std::string_view, Mode> kHandles[] = {
    {"colMoveX", MOVE_X},   {"colMoveY", MOVE_Y},   {"colMoveZ", MOVE_Z},
    {"colRotX", ROT_X},     {"colRotY", ROT_Y},     {"colRotZ", ROT_Z},
    {"colScaleX", SCALE_X}, {"colScaleY", SCALE_Y}, {"colScaleZ", SCALE_Z}};

// A drag is counted in metres of a move; the others are so many of those.
constexpr Vec3 kMarksPerDrag{-5, 5, 5};
constexpr float kDragPerDegree = 0.15f, kDragPerScale = 5;
// BeginDrag applies these signs to the marks and ScaleBy applies them to the growth, where they
// cancel out, so both uses must stay in step.
constexpr Vec3 kGrowthSigns{1, 1, -1};

constexpr float kDegreesStep = 5, kScaleStep = 0.1f;
constexpr Vec3 kLowest{-470, -10, -470}, kHighest{470, 100, 470};
constexpr float kGroundSnap = 0.1f;
/// A handle that is pulled out by so many of its gizmo's units adds 100 %.
constexpr float kArmPerScale = 4;

constexpr float kCylinderWidthPerMetre = 0.25f, kCylinderLength = 100;

int AxisOf(Mode mode) {
    // This relies on ModeCursor listing x, y and z in turn from MOVE_X on: SCALE_Y comes 7 places
    // after MOVE_X, and 7 % 3 gives 1.
    return (static_cast<int>(mode) - static_cast<int>(MOVE_X)) % 3;
}

bool IsTurn(Mode mode) {
    return mode >= ROT_X && mode <= ROT_Z;
}

bool IsScale(Mode mode) {
    return mode >= SCALE_X;
}

Vec3 Snapped(Vec3 value, float step) {
    return Vec3(RoundToInt(value.x / step), RoundToInt(value.y / step), RoundToInt(value.z / step)) * step;
}

void Write(WorldText& label, std::string text) {
    label.text = std::move(text);
    label.Object().SetActive(true);
}

}  // namespace

void ParkEditor::cursorScalingCys() {
    const Vec3 subject = SelectTransform ? SelectTransform->Position() : kZero;
    const float width =
        glm::distance(cameraController->Object().Position(), subject) * kCylinderWidthPerMetre;
    for (const auto& cylinder : {goCyXinc, goCyYinc, goCyZinc}) {
        cylinder->Object().SetLocalScale({width, kCylinderLength, width});
    }
}

void ParkEditor::BeginDrag(const RayHit& handle, const Ray& ray) {
    const SceneObject& grip = *handle.object;
    const auto entry = std::ranges::find(kHandles, grip.name, &std::pair<std::string_view, Mode>::first);
    if (entry == std::end(kHandles)) return;

    modeCursor = entry->second;
    defPos = SelectTransform->Position();
    defRot = SelectTransform->EulerAngles();
    defScale = SelectTransform->LocalScale();

    const int axis = AxisOf(modeCursor);
    DragCylinder& cylinder = *std::array{goCyXinc, goCyYinc, goCyZinc}[axis];
    const Vec3 alongGrip = grip.Up() * glm::dot(handle.point - defPos, grip.Up());
    // For an arm the position is on the arm's line, level with the hit; for a ring it is the hit,
    // shifted along the axis into the plane of the object's position.
    goCys->SetPosition(IsTurn(modeCursor) ? handle.point - alongGrip : defPos + alongGrip);
    cursorScalingCys();
    if (IsTurn(modeCursor)) {
        cylinder.LayAround(defPos, grip.Up(), kMarksPerDrag[axis] * kDragPerDegree, ray.origin);
    } else if (IsScale(modeCursor)) {
        const float arm = kArmPerScale * grip.WorldScale().y;
        // With an arm of 2 metres on x this gives -12.5 marks per metre: pulling 2 metres passes
        // -25 marks, a drag of 5, which ScaleBy reads as a growth of 1.
        cylinder.LayAlong(grip.Up(), kMarksPerDrag[axis] * kGrowthSigns[axis] * kDragPerScale / arm);
    } else {
        cylinder.LayAlong(std::array{kRight, kUp, kForward}[axis], kMarksPerDrag[axis]);
    }
    cylinder.Object().Get<MeshRenderer>().materials = grip.Get<MeshRenderer>().materials;
    cylinder.Object().SetActive(true);
    startHit.object = handle.object;
    startHit.cylinder = cylinder;
}

void ParkEditor::Drag(const Ray& ray) {
    // Off the cylinder there is no drag, and the object goes back to where it was.
    Vec3 drag = kZero;
    if (const std::optional<float> mark = startHit.cylinder->Read(ray)) {
        // The first reading becomes the zero point, so the object does not jump when the drag
        // starts.
        if (!startHit.localStartPoint) startHit.localStartPoint = mark;
        const int axis = AxisOf(modeCursor);
        drag[axis] = (*mark - *startHit.localStartPoint) / kMarksPerDrag[axis];
    }
    IsTurn(modeCursor) ? RotateBy(drag) : IsScale(modeCursor) ? ScaleBy(drag) : MoveBy(drag);
}

void ParkEditor::MoveBy(Vec3 drag) {
    const int axis = AxisOf(modeCursor);
    Vec3 npos = defPos + drag;
    npos[axis] = std::clamp(npos[axis], kLowest[axis], kHighest[axis]);
    const bool isLevel = defRot.x == 0 && defRot.z == 0;
    if (modeCursor == MOVE_Y && isLevel && std::abs(npos.y) < kGroundSnap) npos.y = 0;

    SelectTransform->SetPosition(npos);
    cursorMove->SetPosition(npos);
    CursorScaling(cameraController->GetCamDist(), false);
    UpdateWarpLine();
}

void ParkEditor::RotateBy(Vec3 drag) {
    const Vec3 turn = Snapped(drag / kDragPerDegree, kDegreesStep);
    // ROT_X turns about y, ROT_Y about z and ROT_Z about x, hence the shifted order; the label's
    // index below shifts by one in the same way.
    SelectTransform->SetEulerAngles(defRot + Vec3(turn.z, turn.x, turn.y));

    const float angle = SelectTransform->EulerAngles()[(AxisOf(modeCursor) + 1) % 3];
    Write(*(cursorRotHoriz->IsActive() ? txAngleHoriz : txAngle), std::to_string(RoundToInt(angle)) + "°");
}

void ParkEditor::ScaleBy(Vec3 drag) {
    const bool isEven = cursorScaleAll->IsActive();
    const Vec3 growth = Snapped(drag / kDragPerScale, kScaleStep) * kGrowthSigns;
    // Pulled through zero, the object grows again: 0.3 - 0.5 gives 0.2. The even gizmo uses the
    // growth of x for the three axes.
    Vec3 nsca = glm::abs(defScale + (isEven ? Vec3(growth.x) : growth));
    nsca = isEven && nsca.x > maxScale ? Vec3(maxScale) : glm::min(nsca, maxScale);
    // Flat, it could never be picked again; and a park file that starts with a scale of 0 reads as an old
    // one.
    for (int axis = 0; axis < 3; ++axis) {
        // The limit is 0.005 and not 0, because float rounding can leave a remnant where the sizes
        // should cancel out.
        if (nsca[axis] < kScaleStep / 20) nsca[axis] = kScaleStep;
    }
    SelectTransform->SetLocalScale(nsca);
    Write(*(isEven ? txScaleAll : txScale), std::to_string(RoundToInt(nsca[AxisOf(modeCursor)] * 10)) + "0%");
}

void ParkEditor::EndDrag() {
    // The press is forgotten even when no handle was dragged.
    const Handle<DragCylinder> cylinder = std::exchange(startHit, {}).cylinder;
    if (!cylinder) return;

    cylinder->Object().SetActive(false);
    for (const auto& label : {txAngle, txAngleHoriz, txScale, txScaleAll}) label->Object().SetActive(false);
    modeCursor = NONE;
    // The triggers are fitted and the result is recorded before the history is shown. The gizmos
    // are aligned here because during the drag only MoveBy takes one along.
    setColScale(SelectIdp);
    jibList->SetInfo(*SelectTransform);
    AlignGizmos();
    uiEditPark->ShowHistory();
}

}  // namespace tw
