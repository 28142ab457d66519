/*
 * Brings objects into the park and hides them again, and looks after what goes with them: warp
 * gates in pairs, run plates, touch colliders and grind edges. removeJib switches an object off
 * and lowers it instead of destroying it, and SpareOf later offers it for reuse, so AppearJib gets
 * a fresh instance from TakeJib only when there is no spare. AppearJib leaves the object in
 * SelectTransform, which setWarpTwin and setColScale then work on.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/physics/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "park/as_built.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "skater/sensors/grind_col.hpp"
#include "skater/sensors/warp_col.hpp"
#include "skater/surfaces.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr int kLastBoostRail = 62;
constexpr float kZoomDistance = 40;
/// The objects whose edges would catch skaters from metres away if their triggers grew with them.
constexpr int kNarrowedEdges[] = {3, 4, 41, 42, 43, 44, 70};

}  // namespace

// A negative hiddenId makes a new object; otherwise the hidden one with that id is restored and
// reused. Throws std::out_of_range for an id without a template. Counting stock and selecting are
// left to the caller.
SceneObject& ParkEditor::TakeJib(int idp, std::optional<Vec3> position, int hiddenId) {
    const Template* prefab = jibList->GetPrefab(idp);
    if (!prefab) throw std::out_of_range("No object has the catalogue id " + std::to_string(idp));

    const bool isNew = hiddenId < 0;
    SceneObject& object =
        isNew ? GetScene().Instantiate(*prefab, &Object()) : Object().Child(getJibName(hiddenId, idp));
    if (isNew) {
        // Attached before anything alters the object, so that the template's materials and grind
        // lines can be restored later.
        object.Add<AsBuilt>(object);
    } else {
        object.Get<AsBuilt>().RestoreMaterials();
        object.Get<AsBuilt>().RestoreGrindLines();
        activateTouchSingle(object, true);
        if (SceneObject* plate = object.FindChild("runPlate")) plate->SetActive(true);
    }
    // An undone addition is hidden as it was turned and scaled.
    object.SetLocal({.position = position.value_or(Flat(object.Position()))});
    // Lookups with Child go by this name, so it has to follow the id that AddJib returns.
    object.name = getJibName(jibList->AddJib(object, idp, hiddenId), idp);
    object.SetActive(true);
    LoadTextures(object);
    return object;
}

void ParkEditor::AppearJib(int idp, bool zoom) {
    onUiPush = false;
    std::optional<Vec3> position;
    if (OnDesign && cameraController) {
        cameraController->PreparePosAddJib();
        position = cameraController->GetFrontPosition(idp == jib::kWarpGate);
    }
    SelectTransform = TakeJib(idp, position, SpareOf(idp));
    SelectIdp = idp;
    if (OnDesign) TakePlates();

    DB& db = DB::instance();
    // Counted once, for the first gate only, since a pair uses one unit.
    if (db.gameMode == DB::GameMode::MYPARK) db.dbJib.DecrementUnlockJib(idp);
    if (idp == jib::kWarpGate) setWarpTwin();

    if (!zoom || !OnDesign) return;
    cameraController->SetAutoZoom(kZoomDistance);
    activateTouchSingle(*SelectTransform, true);
    marking();
}

// Gates stay with their twins for good, because the history and the file's order both count on it.
int ParkEditor::SpareOf(int idp) const {
    if (idp != jib::kWarpGate) return jibList->IsExistJibUnder(idp);
    for (SceneObject* child : Object().Children()) {
        if (child->IsActive() || jib::CatalogueId(*child) != idp) continue;
        const SceneObject* twin = TwinOf(*child);
        // A hidden gate whose twin still stands is passed over, as it belongs to that twin. If
        // both are hidden, either will do, and setWarpTwin brings back the other.
        if (!twin || !twin->IsActive()) return jib::DeployId(*child);
    }
    return -1;
}

// Null for anything but a linked gate. The twin may be hidden, so callers that need it standing
// check IsActive.
SceneObject* ParkEditor::TwinOf(SceneObject& object) {
    const WarpCol* warp = object.FindInChildren<WarpCol>();
    return warp ? warp->ToWarp.Get() : nullptr;
}

void ParkEditor::setWarpTwin() {
    SceneObject& gate = *SelectTransform;
    const SceneObject* former = TwinOf(gate);
    // A reused gate still knows its former twin, whose id is passed on to keep the pair together.
    // A new gate gets a new twin.
    SceneObject& twin = TakeJib(jib::kWarpGate, gate.Position(), former ? jib::DeployId(*former) : -1);
    twin.layer = Layer::Glow;
    activateTouchSingle(twin, true);
    gate.FindInChildren<WarpCol>()->ToWarp = twin;
    twin.FindInChildren<WarpCol>()->ToWarp = gate;
    if (OnDesign && warpLine) warpLine->points[0] = twin.Position();
    pendingWarp = twin;
}

void ParkEditor::removeJib(SceneObject& t) {
    t.SetActive(false);
    t.SetLocal({.position = {t.Position().x, jib::kHiddenY, t.Position().z}});
    jibList->SetInfo(t);
}

// Works on SelectTransform, so the object has to be selected and have its final scale before the
// call.
void ParkEditor::setColScale(int jaid) {
    if (std::ranges::count(kNarrowedEdges, jaid) == 0) return;
    // Narrowing starts from the template's width, or it would depend on the scales before.
    SelectTransform->Get<AsBuilt>().RestoreGrindLines();
    for (GrindCol* edge : SelectTransform->FindAllInChildren<GrindCol>()) edge->SetEdgeScale();
}

std::vector<Vec3> ParkEditor::GetAllWarps() const {
    std::vector<const SceneObject*> gates;
    for (const WarpCol* warp : Object().FindAllInChildren<WarpCol>()) {
        // Linked gates are left out, so a completed pair does not show up here.
        if (warp->Object().IsActiveInScene() && !warp->ToWarp) gates.push_back(warp->Object().Parent());
    }
    std::ranges::stable_sort(gates, {}, [](const SceneObject* gate) { return jib::DeployId(*gate); });

    std::vector<Vec3> positions;
    for (const SceneObject* gate : gates) positions.push_back(gate->Position());
    return positions;
}

void ParkEditor::TakePlates() {
    plates.emplace();
    for (const auto& object : GetScene().Objects()) {
        // Also those that are off just now, or they could never be turned on again.
        const bool isInPark = !object->Parent() || object->Parent()->IsActiveInScene();
        if (isInPark && object->tag == surface::kRunPlate) plates->emplace_back(*object);
    }
}

void ParkEditor::ActivateRunPlate(bool isa) {
    if (!plates) TakePlates();
    for (const Handle<SceneObject>& plate : *plates) {
        // Handles whose plate has gone since the list was taken are skipped.
        if (plate) plate->SetActive(isa);
    }
}

void ParkEditor::activateTouch(bool ist) {
    for (SceneObject* object : jibList->Standing()) activateTouchSingle(*object, ist);
}

void ParkEditor::activateTouchSingle(SceneObject& go, bool ist) {
    const int idp = jib::CatalogueId(go);
    if (jib::IsSection(idp) || idp == jib::kWarpGate) {
        if (Collider* own = go.Find<Collider>()) own->SetEnabled(ist);
    }
    for (SceneObject* child : go.Children()) {
        if (child->name == "touchCol") child->SetActive(ist);
    }
}

bool ParkEditor::IsGlowPrefab(int idp) {
    return idp >= jib::kWarpGate && idp <= kLastBoostRail;
}

}  // namespace tw
