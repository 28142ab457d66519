/*
 * Keeps the skin parts of the skaters, the player's and the preview's in static storage and ties
 * their meshes to the body's skeleton. PersonBody must be set before any other part, since
 * SetParts copies bones and layer from it.
 */
#include "skater/skins.hpp"

#include <array>
#include <stdexcept>

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

/// A room holds no more.
constexpr int kMovingSlots = 10;

std::array<SKINS, SKINS::kSlots>& Slots() {
    static std::array<SKINS, SKINS::kSlots> mInstances;
    return mInstances;
}

}  // namespace

SKINS& SKINS::instance() {
    static SKINS mInstance;
    return mInstance;
}

SKINS& SKINS::instanceUI() {
    static SKINS mInstanceUI;
    return mInstanceUI;
}

SKINS& SKINS::GetSkinsInstance(int ind) {
    // An index outside the slots throws.
    return Slots().at(ind);
}

void SKINS::RemoveInstance(int ind) {
    if (ind < 0 || ind >= kMovingSlots) return;
    // Slots from 10 up stay put. Removing 3 moves 4 to 9 down by one, and slot 9 is then emptied
    // so that no part is held twice.
    std::shift_left(Slots().begin() + ind, Slots().begin() + kMovingSlots, 1);
    Slots()[kMovingSlots - 1] = {};
}

void SKINS::SetParts(SkinnedMeshRenderer& smr) const {
    smr.rootBone = PersonBody->rootBone;
    smr.bones = PersonBody->bones;
    smr.Object().layer = PersonBody->Object().layer;
}

void SKINS::SetDecks() {
    // The deck must be a child named "skateboard" of the body's parent.
    Decks = PersonBody->Object().Parent()->Child("skateboard").Get<SkinnedMeshRenderer>();
    SetParts(*Decks);
}

void SetTexture(SkinnedMeshRenderer& part, size_t material, std::string_view path) {
    TexturePtr texture = Resources::Load<Texture>(path);
    if (!texture) throw std::runtime_error("There is no texture " + std::string(path));
    part.OwnMaterial(material).texture = std::move(texture);
}

}  // namespace tw
