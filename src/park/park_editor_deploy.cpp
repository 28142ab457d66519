/*
 * Turns a parsed park into standing objects. Deploy has PlaceRecords take the records in order:
 * AppearJib or a waiting warp twin supplies SelectTransform, and PlaceRecord gives it pose,
 * triggers, materials and textures. FinishDeployment then sets the ground and plates and records
 * the final poses, and a changed own park is saved. Exhibit reuses the pose and material steps but
 * instantiates the templates directly.
 */
#include "engine/platform/log.hpp"
#include "engine/scene/scene.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "park/park_generator.hpp"
#include "state/db.hpp"
#include "state/saved_field.hpp"

namespace tw {
namespace {

// Far beyond what the editor allows, yet within what the physics copes with.
constexpr float kFarthest = 2000;
constexpr float kSmallestScale = 0.01f, kLargestScale = 200;

struct StoredPose {
    Vec3 position, angles, scale;
};

StoredPose PoseOf(const JJ& jj, bool isIntegerForm) {
    if (!isIntegerForm) {
        return {JibList::strToVec(jj.c, "p"), JibList::strToVec(jj.d, "r"), JibList::strToVec(jj.e, "s")};
    }
    return {JibList::IntDivToVec(jj.px, jj.py, jj.pz, "p"), JibList::IntDivToVec(jj.rx, jj.ry, jj.rz, "r"),
            JibList::IntDivToVec(jj.sx, jj.sy, jj.sz, "s")};
}

Transform Bounded(const StoredPose& pose) {
    Vec3 scale = pose.scale;
    for (int axis = 0; axis < 3; ++axis) {
        // The clamp works on the size and the sign is put back, so a mirrored -0.001 becomes
        // -0.01, and 0 becomes 0.01.
        scale[axis] =
            std::copysign(std::clamp(std::abs(scale[axis]), kSmallestScale, kLargestScale), scale[axis]);
    }
    return {glm::clamp(pose.position, -kFarthest, kFarthest), FromEuler(pose.angles), scale};
}

/// Material 0 is a bank's, so for a rail or a container 0 can only mean the template's own.
MatIds MatIdsOf(const JJ& jj) {
    // Here -1 keeps the material that is there, while f and g pass unchanged, 0 included.
    return {jj.f, jj.g, jj.h == 0 ? -1 : jj.h, jj.i == 0 ? -1 : jj.i};
}

}  // namespace

void ParkEditor::Deploy(const JibListForJson& park) {
    DB& db = DB::instance();
    const bool isOwn = db.gameMode == DB::GameMode::MYPARK;
    // Unlocks that could not be read say nothing about what the player owns, and those of an earlier
    // start do not know what was bought since: none is taken away.
    const bool isLimited =
        isOwn && !saved::IsDamaged("UNLOCK_JIB") && !saved::IsFromEarlierStart("UNLOCK_JIB");
    bool isChanged = PlaceRecords(park, park.IsIntegerForm(), isLimited);
    // This comes before FinishDeployment so that the added objects are recorded with the rest.
    if (isOwn && db.GetParkMove() == 0) {
        log::Info("+ add jibs for update user");
        generator->AddBillboardAndBoxes();
        db.SetParkMove(ParkGenerator::kWork);
        isChanged = true;
    }
    FinishDeployment(park);
    if (isChanged) SaveOrTell();
}

void ParkEditor::Exhibit(const JibListForJson& park) {
    for (const JJ& jj : park.parkInfo) {
        const Template* prefab = jibList->GetPrefab(jj.a);
        if (!prefab) continue;
        SceneObject& object = GetScene().Instantiate(*prefab);
        object.SetLocal(Bounded(PoseOf(jj, park.IsIntegerForm())));
        toChangeTexEach(jj.a, object, MatIdsOf(jj));
        LoadTextures(object);
    }
}

bool ParkEditor::PlaceRecords(const JibListForJson& park, bool isIntegerForm, bool isLimited) {
    // A twin left from an earlier deployment must not be taken by this park's first gate.
    pendingWarp = nullptr;
    Vec3 sum = kZero;
    int placed = 0;
    bool isAnyLeftOut = false;
    for (const JJ& jj : park.parkInfo) {
        if (!jibList->GetPrefab(jj.a)) {
            log::Warning("The park holds an object of unknown id {}", jj.a);
            // An unknown id does not count as left out, so by itself it causes no saving and the
            // stored text keeps the record.
            continue;
        }
        // Gates come in pairs: the first record makes both, and the second only poses the twin.
        // Testing this before the limits keeps a pair from being split.
        if (jj.a == jib::kWarpGate && pendingWarp) {
            SelectTransform = std::exchange(pendingWarp, nullptr);
        } else if (isLimited && !IsWithinLimits(jj.a)) {
            isAnyLeftOut = true;
            continue;
        } else {
            AppearJib(jj.a, false);
        }
        PlaceRecord(jj, isIntegerForm);
        sum += SelectTransform->Position();
        ++placed;
    }
    // An empty park must not lead to a division by 0.
    TempCenter = placed > 0 ? sum / static_cast<float>(placed) : kZero;
    return isAnyLeftOut;
}

bool ParkEditor::IsWithinLimits(int idp) const {
    const JibStockInfo* row = DB::instance().dbJib.GetStockInfo(idp);
    // A kind without a stock row counts as used up.
    const int remain = row ? row->Remain : 0;
    if (remain > 0 && jibList->GetJibsCount() < NumJibMax) return true;
    log::Info("----------rejson: {} remain:{}", idp, remain);
    return false;
}

void ParkEditor::PlaceRecord(const JJ& jj, bool isIntegerForm) {
    SceneObject& object = *SelectTransform;
    object.SetLocal(Bounded(PoseOf(jj, isIntegerForm)));
    // The triggers are fitted to the scale, so the pose has to be set before.
    setColScale(jj.a);
    toChangeTexEach(jj.a, object, MatIdsOf(jj));
    LoadTextures(object);
}

void ParkEditor::FinishDeployment(const JibListForJson& park) {
    changeGround(park.idmg);
    TakePlates();
    SelectTransform = nullptr;
    // The objects were recorded before they were posed.
    jibList->ReserveAllJib();
    jibList->ResetAction();
}

}  // namespace tw
