/*
 * Changes how the park looks: the materials of one object or of everything that stands, the
 * ground's texture and tiling, and the scenery that belongs to a mission. ToChangeTex is the way
 * in for materials. It passes a set of ids with one slot filled down to the parts of each object,
 * where setMatToTra swaps only slots that the part already has.
 */
#include <fmt/core.h>

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/resources.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"

namespace tw {
namespace {

constexpr int kFirstGround = 0;
constexpr int kFirstCityMission = 5, kFirstSeaMission = 10, kFirstWhiteMission = 15;
constexpr int kGimmickAMission = 18, kGimmickBMission = 19;

bool KeepsItsMaterials(int idp) {
    return (idp >= 59 && idp <= 64) || (idp >= 67 && idp <= 69);
}

TexturePtr GroundTexture(int id) {
    return id < 0 ? nullptr : Resources::Load<Texture>(fmt::format("Texture/jib/floor_{:02}", id));
}

Material& MaterialOf(const Handle<SceneObject>& ground) {
    return *ground->Get<MeshRenderer>().materials.at(0);
}

}  // namespace

void ParkEditor::setMatToTra(int idp, SceneObject& tra, const MatIds& matIds) {
    MeshRenderer* renderer = tra.Find<MeshRenderer>();
    if (!renderer || KeepsItsMaterials(idp)) return;

    const MatIds present = jibList->GetMatIdsByTra(tra);
    const auto apply = [&](jib::MatSlot slot, size_t index) {
        // A slot is replaced only if the part already has a material of that kind and the new id
        // yields one. A null leaves the old material in place, which is how a set with a single
        // filled id changes nothing else.
        const MaterialPtr material = present[slot] >= 0 ? jibList->GetMaterial(matIds[slot]) : nullptr;
        if (material) renderer->materials[index] = material;
    };
    apply(jib::kBank, 0);
    if (renderer->materials.size() == 1) {
        apply(jib::kRail, 0);
        apply(jib::kContainer, 0);
    } else {
        apply(jib::kEdge, 1);
        apply(jib::kRail, 1);
    }
}

void ParkEditor::toChangeTexEach(int idp, SceneObject& tra, const MatIds& ids) {
    for (SceneObject* part : jib::Parts(tra, idp)) {
        setMatToTra(jib::IsSection(idp) ? jib::CatalogueId(*part) : idp, *part, ids);
    }
}

void ParkEditor::ToChangeTex(int tab, int id) {
    if (tab == 0) return changeGround(id);

    MatIds ids = jib::kNoMatIds;
    // Tab 0 is the ground and has no slot, so tab 3 fills ids[2]. A tab beyond the slots throws.
    ids.at(tab - 1) = id;
    if (SelectTransform) return toChangeTexEach(SelectIdp, *SelectTransform, ids);
    for (SceneObject* object : jibList->Standing()) toChangeTexEach(jib::CatalogueId(*object), *object, ids);
}

// A switch drops the palette's textures, also those of the materials that a template brings along.
void ParkEditor::LoadTextures(SceneObject& object) {
    for (const MeshRenderer* renderer : object.FindAllInChildren<MeshRenderer>()) {
        for (const MaterialPtr& material : renderer->materials) {
            if (!material->texture) jibList->GetMaterial(jibList->GetMatId(*material));
        }
    }
}

void ParkEditor::changeGround(int id) {
    // A negative id, or one without a texture, falls back to the first ground, and groundId keeps
    // the id that is really shown.
    jibList->groundId = GroundTexture(id) ? id : kFirstGround;
    MaterialOf(goGround).texture = MaterialOf(goGroundBF).texture = GroundTexture(jibList->groundId);
}

void ParkEditor::changeGroundTilling(float s) {
    MaterialOf(goGround).tiling = {s, s};
}

void ParkEditor::ShowSurroundings(int missionId) {
    // Below 5 is ordinary, 5 to 9 is city, 10 to 14 is sea and from 15 on is white. Mission 12,
    // for instance, shows goSea alone, under the sunny sky.
    const bool isOrdinary = missionId < kFirstCityMission;
    const bool isWhite = missionId >= kFirstWhiteMission;
    const bool isSea = !isWhite && missionId >= kFirstSeaMission;
    const bool hasGround = !isWhite && !isSea;

    goGround->SetActive(isOrdinary);
    goCity->SetActive(hasGround && !isOrdinary);
    for (const auto& piece : {goGroundBF, goFallguard, goFloor}) piece->SetActive(hasGround);
    goSea->SetActive(isSea);
    goWhite->SetActive(isWhite);
    goWhiteGimA->SetActive(missionId == kGimmickAMission);
    goWhiteGimB->SetActive(missionId == kGimmickBMission);
    GetScene().Get<Stage>().environment.sky = isWhite ? skyWhite : skySunny;
}

}  // namespace tw
