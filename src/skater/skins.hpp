#pragma once

#include <string_view>

#include "engine/scene/handle.hpp"

namespace tw {

class SkinnedMeshRenderer;

/// The skinned meshes of one skater, which all bend with the skeleton of the body.
class SKINS {
public:
    static constexpr int kSlots = 15;

    Handle<SkinnedMeshRenderer> PersonBody, Heads, Tops, Pants, Shoes, Decks;

    static SKINS& instance();
    /// For the screens' preview model.
    static SKINS& instanceUI();
    /// By the skater's index in DB::Skaters.
    static SKINS& GetSkinsInstance(int ind);
    /// Closes the gap when a skater has left that list.
    static void RemoveInstance(int ind);

    /// Gives the part the body's bones.
    void SetParts(SkinnedMeshRenderer& smr) const;
    void SetHeads(SkinnedMeshRenderer& smr) { SetParts(*(Heads = smr)); }
    void SetTops(SkinnedMeshRenderer& smr) { SetParts(*(Tops = smr)); }
    void SetPants(SkinnedMeshRenderer& smr) { SetParts(*(Pants = smr)); }
    void SetShoes(SkinnedMeshRenderer& smr) { SetParts(*(Shoes = smr)); }
    /// Finds the deck beside the body.
    void SetDecks();
};

/// Puts the texture at that resource path on one material of a part. Throws if there is none.
void SetTexture(SkinnedMeshRenderer& part, size_t material, std::string_view path);

}  // namespace tw
