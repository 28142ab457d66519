/*
 * Ties the numbered materials of JibMats to what placed objects show. ReadPalette goes from an
 * object's parts through GetMatIdsByTra to the four ids kept in a Jib, and GetMaterial goes from
 * an id back to a material, loading its texture on demand.
 */
#include "engine/platform/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "park/jib_list.hpp"

namespace tw {
namespace {

constexpr std::string_view kBoostRail = "boostRail";

/// Banks and edges share their materials; which of the two one is depends on its place on the mesh.
jib::MatSlot SlotOf(int matId, jib::MatSlot bankOrEdge) {
    // Container ids lie above the rail ids, so they have to be tested first.
    if (matId >= JibList::kFirstContainerMat) return jib::kContainer;
    return matId >= JibList::kFirstRailMat ? jib::kRail : bankOrEdge;
}

}  // namespace

int JibList::GetMatId(const Material& mat) const {
    for (int id = 0; id < std::ssize(JibMats); ++id) {
        if (JibMats[id]->name == mat.name) return id;
    }
    return -1;
}

MatIds JibList::GetMatIdsByTra(const SceneObject& tra) const {
    MatIds ids = jib::kNoMatIds;
    const MeshRenderer* renderer = tra.Find<MeshRenderer>();
    if (!renderer || renderer->materials.empty() || renderer->materials[0]->name == kBoostRail) return ids;

    const int first = GetMatId(*renderer->materials[0]);
    ids[SlotOf(first, jib::kBank)] = first;
    if (renderer->materials.size() > 1) {
        const int second = GetMatId(*renderer->materials[1]);
        ids[SlotOf(second, jib::kEdge)] = second;
    }
    return ids;
}

void JibList::ReadPalette(SceneObject& object, Jib& state) const {
    // One index walks both this array and MatIds, so the pointers must keep the order of the
    // slots.
    int* const recorded[] = {&state.idMatBank, &state.idMatEdge, &state.idMatRail, &state.idMatContainer};
    std::optional<int> lastKind;
    for (const SceneObject* part : jib::Parts(object, state.idPrefab)) {
        const int kind = jib::CatalogueId(*part);
        // Of neighbouring parts of the same kind just the first is read.
        if (std::exchange(lastKind, kind) == kind) continue;
        const MatIds ids = GetMatIdsByTra(*part);
        for (size_t slot = 0; slot < ids.size(); ++slot) {
            // Neither -1, an unknown material, nor 0 overwrites what the state already holds.
            if (ids[slot] > 0) *recorded[slot] = ids[slot];
        }
    }
}

MaterialPtr JibList::GetMaterial(int id) {
    if (id < 0 || id >= std::ssize(JibMats)) return nullptr;
    Material& material = *JibMats[id];
    // ClearAllMatTex drops the textures, so this test also loads one again after a clearing.
    if (!material.texture) {
        material.texture =
            Resources::Load<Texture>("Texture/jib/" + text::ReplaceAll(material.name, "\b", ""));
    }
    return JibMats[id];
}

void JibList::ClearAllMatTex() {
    for (const MaterialPtr& material : JibMats) material->texture = nullptr;
}

}  // namespace tw
