/*
 * Keeps the records of placed objects in step with an undo history. Changes to an object pass
 * through Keep, which holds one record per deploy id, and stackAction, which stores the states
 * before and after. Undo and Redo walk that history by cntUndo and return a state for the caller
 * to apply. Hidden objects keep their records, in Jibs or spares_, so that their ids can be found
 * for reuse.
 */
#include "park/jib_list.hpp"

#include <algorithm>

#include "skater/surfaces.hpp"

namespace tw {
namespace {

// Compared with a squared distance, so this is about 0.00001 in length.
constexpr float kUnchangedSquared = 9.9999994e-11f;

bool IsSame(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < kUnchangedSquared;
}

bool IsSame(const Jib& a, const Jib& b) {
    return IsSame(a.pos, b.pos) && IsSame(a.rot, b.rot) && IsSame(a.sca, b.sca) && a.Mats() == b.Mats();
}

void Erase(std::vector<Jib>& records, int idd) {
    std::erase_if(records, [idd](const Jib& record) { return record.idDeploy == idd; });
}

Jib Hidden(Jib state) {
    state.pos.y = jib::kHiddenY;
    return state;
}

}  // namespace

Jib JibList::StateOf(SceneObject& object, int idp, int idd) const {
    Jib state{idp, idd, object.Position(), object.EulerAngles(), object.LocalScale()};
    ReadPalette(object, state);
    return state;
}

// Clears the id from both lists first, so `state` must not refer to a record in either. Keeping id
// 12 while idDepInc is 5 raises it to 13.
void JibList::Keep(const Jib& state) {
    Erase(Jibs, state.idDeploy);
    Erase(spares_, state.idDeploy);
    Jibs.push_back(state);
    idDepInc = std::max(idDepInc, state.idDeploy + 1);
}

int JibList::AddJib(SceneObject& jibtra, int idp, int idd) {
    const Jib state = StateOf(jibtra, idp, idd < 0 ? idDepInc : idd);
    Keep(state);
    stackAction(Hidden(state), state);
    return state.idDeploy;
}

void JibList::AmendAdded(SceneObject& jibtra) {
    const Jib state = StateOf(jibtra, jib::CatalogueId(jibtra), jib::DeployId(jibtra));
    Keep(state);
    // Only the last step is rewritten, and only if it concerns this object; otherwise the record
    // alone changes.
    if (actions.empty() || actions.back().toStatus.idDeploy != state.idDeploy) return;
    actions.back() = {Hidden(state), state};
}

void JibList::SetInfo(SceneObject& jibtra) {
    const auto record = std::ranges::find(Jibs, jib::DeployId(jibtra), &Jib::idDeploy);
    if (record == Jibs.end()) return;
    const Jib state = StateOf(jibtra, record->idPrefab, record->idDeploy);
    if (IsSame(state, *record)) return;
    // Before Keep, which erases the element that `record` points to.
    stackAction(*record, state);
    Keep(state);
}

void JibList::ReserveAllJib(int /*uid*/) {
    // Saved before the list is cleared. Keep below takes an object off the spares again if it
    // still stands.
    std::ranges::copy_if(Jibs, std::back_inserter(spares_), &Jib::IsHidden);
    Jibs.clear();
    for (SceneObject* object : Standing()) {
        Keep(StateOf(*object, jib::CatalogueId(*object), jib::DeployId(*object)));
        // An active object at the hidden height is switched off, so Standing passes it over from
        // now on.
        if (Jibs.back().IsHidden()) object->SetActive(false);
    }
}

void JibList::stackAction(const Jib& frm, const Jib& to) {
    // A new step discards the undone ones: of five steps with two undone, three stay and the new
    // one is the fourth.
    actions.resize(std::max(0, GetActionCount() - cntUndo));
    cntUndo = 0;
    actions.push_back({frm, to});
}

std::optional<Jib> JibList::Undo() {
    if (!IsUndo()) return std::nullopt;
    // With five steps and none undone, the count becomes 1 and index 4 is taken; Redo then reads
    // index 4 again before the count returns to 0.
    return TakePose(actions[GetActionCount() - ++cntUndo].fromStatus);
}

std::optional<Jib> JibList::Redo() {
    if (!IsRedo()) return std::nullopt;
    return TakePose(actions[GetActionCount() - cntUndo--].toStatus);
}

// The next step starts from the record, so that has to be what the player sees.
const Jib& JibList::TakePose(const Jib& state) {
    const auto record = std::ranges::find(Jibs, state.idDeploy, &Jib::idDeploy);
    if (record == Jibs.end()) {
        Keep(state);
    } else {
        // Only the pose is taken over; the record keeps its present palette ids, whatever the step
        // holds.
        record->pos = state.pos;
        record->rot = state.rot;
        record->sca = state.sca;
    }
    return state;
}

void JibList::ResetAction() {
    actions.clear();
    cntUndo = 0;
}

int JibList::GetJibsCount() const {
    return static_cast<int>(
        std::ranges::count_if(Jibs, [](const Jib& record) { return record.pos.y > jib::kHiddenY; }));
}

// Looks through the spares too, since ReserveAllJib moves hidden records there.
int JibList::IsExistJibUnder(int idp) const {
    int lowest = -1;
    for (const std::vector<Jib>* records : {&Jibs, &spares_}) {
        for (const Jib& record : *records) {
            if (record.idPrefab != idp || !record.IsHidden()) continue;
            if (lowest < 0 || record.idDeploy < lowest) lowest = record.idDeploy;
        }
    }
    return lowest;
}

std::vector<SceneObject*> JibList::Standing() const {
    std::vector<SceneObject*> objects = Object().Children();
    std::erase_if(objects,
                  [](const SceneObject* child) { return !child->IsActive() || child->tag != surface::kJib; });
    return objects;
}

// Section 503 is index 3 of its own list. The pointer leads into that list, so it holds only while
// the list is unchanged.
const Template* JibList::GetPrefab(int id) const {
    const std::vector<Template>& prefabs = jib::IsSection(id) ? JibSectionPrefabs : JibObjectPrefabs;
    const int index = jib::IsSection(id) ? id - jib::kFirstSection : id;
    return index >= 0 && index < std::ssize(prefabs) && prefabs[index].build ? &prefabs[index] : nullptr;
}

}  // namespace tw
