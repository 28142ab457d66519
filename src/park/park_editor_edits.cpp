/*
 * Takes objects out of the park, copies them and steps through the history of changes, while
 * keeping the scene, the stock in the catalogue and the looks of hidden objects in step. A removed
 * object is only hidden, so undo finds it again by name. Its looks are filed in looksOnLeaving
 * under the index of the action that hid it, and ToUnRedo works out the same index to fetch them
 * back.
 */
#include "park/as_built.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "state/db.hpp"
#include "ui/ui_edit_park.hpp"

namespace tw {
namespace {

constexpr Vec3 kCopyOffset{1, 0, 1};

/// Those whose stock is limited are not: they come from the add board, which sells them.
bool MayBeCopied(int idp) {
    return DB::instance().dbJib.GetStockInfo(idp)->Cost == 0;
}

}  // namespace

void ParkEditor::ToRemove() {
    EndDrag();
    // The twin goes first. While the selected gate still stands, CountStock skips the twin, so the
    // pair gives back one unit and not two.
    SceneObject* twin = TwinOf(*SelectTransform);
    if (twin && twin->IsActive()) Withdraw(*twin);
    Withdraw(*SelectTransform);
    SelectEnd();
}

void ParkEditor::Withdraw(SceneObject& object) {
    // removeJib has to come first: it records the change through SetInfo, and the key below is the
    // index of the newest action.
    removeJib(object);
    looksOnLeaving[jibList->GetActionCount() - 1] = std::make_shared<AsBuilt>(object);
    CountStock(object, false);
}

// A pair of gates holds its one unit for as long as either of them stands.
void ParkEditor::CountStock(SceneObject& object, bool isEntering) {
    if (const SceneObject* twin = TwinOf(object); twin && twin->IsActive()) return;
    const int idp = jib::CatalogueId(object);
    DBJib& catalogue = DB::instance().dbJib;
    isEntering ? catalogue.DecrementUnlockJib(idp) : catalogue.IncrementUnlockJib(idp);
    if (uiEditPark) uiEditPark->UpdateAddBoardInfo(idp);
}

bool ParkEditor::Duplicate() {
    SceneObject& source = *SelectTransform;
    const int idp = SelectIdp;
    SelectEnd();
    if (!MayBeCopied(idp)) return false;

    AppearJib(idp, false);
    SceneObject& copy = *SelectTransform;
    copy.SetLocal({source.Position() + kCopyOffset, source.Rotation(), source.LocalScale()});
    setColScale(idp);
    if (!jib::IsSection(idp)) setMatToTra(idp, copy, jibList->GetMatIdsByTra(source));
    jibList->AmendAdded(copy);
    activateTouchSingle(copy, true);
    marking();
    return true;
}

void ParkEditor::ToUnRedo(bool isUndo) {
    EndDrag();
    // Zero-based index of the action about to be undone or redone, taken before the history moves.
    // With 5 actions of which 2 are undone, undo takes 5 - 2 - 1 = 2 and redo takes 5 - 2 = 3.
    const int step = jibList->GetActionCount() - jibList->cntUndo - (isUndo ? 1 : 0);
    const std::optional<Jib> j = isUndo ? jibList->Undo() : jibList->Redo();
    if (!j) return;

    SelectEnd();
    SceneObject& object = Object().Child(getJibName(j->idDeploy, j->idPrefab));
    object.SetLocal({j->pos, FromEuler(j->rot), j->sca});
    if (j->IsHidden()) {
        object.SetActive(false);
        looksOnLeaving[step] = std::make_shared<AsBuilt>(object);
        CountStock(object, false);
        if (uiEditPark) uiEditPark->ShowHistory();
        return;
    }
    if (!object.IsActive()) ReturnToPark(object, step);
    Select(object);
    setColScale(SelectIdp);
}

void ParkEditor::ReturnToPark(SceneObject& object, int step) {
    if (const auto looks = looksOnLeaving.extract(step)) looks.mapped()->RestoreMaterials();
    object.SetActive(true);
    activateTouchSingle(object, true);
    TakePlates();
    CountStock(object, true);
}

void ParkEditor::CompleteWarpPairs() {
    // No stock is counted here, because the gate that still stands already holds the pair's unit.
    for (SceneObject* object : jibList->Standing()) {
        const SceneObject* twin = TwinOf(*object);
        if (twin && !twin->IsActive()) TakeJib(jib::kWarpGate, std::nullopt, jib::DeployId(*twin));
    }
}

}  // namespace tw
