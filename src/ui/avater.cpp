/*
 * Dresses a figure by exchanging part models and setting textures on them. A Change method stores
 * the new number, loads another model if the model's name differs, and then sets the texture
 * again. The renderers in use are held by the SKINS of the SkaterEdit, so skedi must be set before
 * a change. Head and tops depend on each other: a raised hood needs another head mesh, and the
 * hair decides which hooded top fits. DB holds the saved look and the unlocks that the current
 * numbers are compared with.
 */
#include "ui/avater.hpp"

#include <fmt/format.h>

#include "content/figure/palette.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "skater/skater_edit.hpp"
#include "skater/skins.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

using Names = std::array<std::string_view, 10>;

// The index is the head item: 0 to 5 are hair styles, 6 and 7 caps, 8 the knit and 9 the hat. Two
// items may share a texture name and differ in their model.
constexpr Names headsTextureNamesMan{"hair_boz", "hair_spo", "hair_mid", "hair_mid", "hair_mid",
                                     "hair_mbn", "cap",      "cap",      "knit",     "hat"};
constexpr Names headsTextureNamesWomen{"hair_mid", "hair_mid", "hair_mid", "hair_mid", "hair_mid",
                                       "hair_mbn", "cap",      "cap",      "knit",     "hat"};
constexpr Names topsTextureNames{"t_muji",   "t_muji", "t_logo",  "t_ride",  "t_xtrm",
                                 "t_raglan", "t_skl",  "flannel", "flannel", "hoodie"};
constexpr Names decksTextureNames{"muji",    "wing", "grg",  "zxcv",  "gus",
                                  "monster", "fta",  "samp", "piero", "skl"};
constexpr Names shoesTextureNames{"0_white", "0_black", "0_brown", "0_blue",  "0_red",
                                  "1_gray",  "1_mnkr",  "1_blbr",  "1_grape", "1_green"};
constexpr const Names& colorNames = figure::kClothColorNames;

/// The style whose texture the hair under headwear has.
constexpr int kHairUnderHeadwear = 3;

std::string TopsTexture(int item, int color) {
    return fmt::format("Texture/tops/{}{}", topsTextureNames.at(item), colorNames.at(color));
}

}  // namespace

// A number outside 0 to 9 throws std::out_of_range, as it does in the other name tables.
std::string Avater::ShoesTexture(int n) {
    return fmt::format("Texture/shoes/shoes{}", shoesTextureNames.at(n));
}

std::string Avater::DeckTexture(int n) {
    return fmt::format("Texture/decks/deck_{}", decksTextureNames.at(n));
}

void Avater::OnCreate() {
    // A skedi that is already assigned stays; otherwise the parent must carry a SkaterEdit.
    if (!skedi) skedi = Object().Parent()->Get<SkaterEdit>();
}

void Avater::ChangeHeads(int n) {
    numCurrentTexHeads = n;
    WearHead();
    // With the hood up, the tops model depends on the hair, so it is chosen again.
    if (IsHoodUp()) WearTops();
}

void Avater::ChangeTops(int n) {
    numCurrentTexTops = n;
    // Outer wear leaves InnerTexture alone, so the T-shirt chosen last stays on beneath it.
    if (!WearsOuter()) InnerTexture = n;
    WearTops();
}

void Avater::ChangePants(int n) {
    numCurrentTexPants = n;
    const std::string model = fmt::format("pants_{}{}", IsWoman() ? 'w' : 'm', n);
    if (model != strCurrentPrefabPants) {
        SKINS& skins = skedi->GetSkins();
        skins.SetPants(Replace(skins.Pants, model));
        strCurrentPrefabPants = model;
    }
    // The texture sits on the renderer, which may just have been exchanged, so the colour is set
    // again.
    ChangeColorPants(pantsColor);
}

// Both shoe models stay in the scene and only one is active: items 0 to 4 use shoes, and from 5 on
// shoes_thin.
void Avater::ChangeShoes(int n, SceneObject& shoes, SceneObject& shoes_thin) {
    numCurrentTexShoes = n;
    const bool isThin = n >= kFirstThinShoes;
    auto& worn = (isThin ? shoes_thin : shoes).Get<SkinnedMeshRenderer>();
    skedi->GetSkins().SetShoes(worn);
    SetTexture(worn, 0, ShoesTexture(n));
    shoes.SetActive(!isThin);
    shoes_thin.SetActive(isThin);
}

void Avater::ChangeDecks(int n) {
    numCurrentTexDecks = n;
    SKINS& skins = skedi->GetSkins();
    skins.SetDecks();
    SetTexture(*skins.Decks, 0, DeckTexture(n));
}

// The colour belongs to the headwear if some is worn, and otherwise to the hair. Both textures are
// set in either case, since the model may be new.
void Avater::ChangeColorHeads(int n) {
    (WearsHeadwear() ? bousiColor : hairColor) = n;
    const int item = numCurrentTexHeads;
    const Names& names = IsWoman() ? headsTextureNamesWomen : headsTextureNamesMan;
    SkinnedMeshRenderer& head = *skedi->GetSkins().Heads;
    // The man's models from the knit on have the hair as material 1 and the headwear as material
    // 0. In the others the hair comes first.
    const size_t hair = !IsWoman() && item >= kKnit ? 1 : 0;
    // A man in the knit with hairColor 1 gets Texture/heads/hair_mid_c1 on material 1.
    SetTexture(head, hair,
               fmt::format("Texture/heads/{}_c{}", names.at(WearsHeadwear() ? kHairUnderHeadwear : item),
                           hairColor));
    if (!WearsHeadwear()) return;
    const std::string_view design = item == kKnit && knitType == 2 ? "knitC" : names.at(item);
    SetTexture(head, 1 - hair, fmt::format("Texture/heads/{}{}", design, colorNames.at(n)));
}

// Colours material 0 only. A T-shirt under outer wear is material 1, which WearTops sets.
void Avater::ChangeColorTops(int n) {
    (WearsOuter() ? outerColor : innerColor) = n;
    SetTexture(*skedi->GetSkins().Tops, 0, TopsTexture(numCurrentTexTops, n));
}

void Avater::ChangeColorPants(int n) {
    pantsColor = n;
    SetTexture(*skedi->GetSkins().Pants, 0, fmt::format("Texture/pants/pants{}", colorNames.at(n)));
}

void Avater::ChangeTypeHeads(int n) {
    (WearsCap() ? capType : knitType) = n;
    WearHead();
}

// Type 2 of the hoodie raises the hood, so WearTops has to fit the head again too.
void Avater::ChangeTypeTops(int n) {
    (WearsOuter() ? outerType : innerType) = n;
    WearTops();
}

// The man's hair 2 gives head_m2, and his knit of type 2 gives head_m8_tp2.
std::string Avater::HeadModel() const {
    const std::string model = fmt::format("head_{}{}", IsWoman() ? 'w' : 'm', numCurrentTexHeads);
    const bool hasTypes = WearsCap() || numCurrentTexHeads == kKnit;
    return hasTypes ? fmt::format("{}_tp{}", model, GetCurrentTypeHeads()) : model;
}

// T-shirts from 1 on share model 1 and differ by texture: a woman's top 4 of type 0 is
// tops_w1_tp0. Model 0 has no types.
std::string Avater::TopsModel() const {
    const int number = WearsOuter() ? numCurrentTexTops : std::min(numCurrentTexTops, 1);
    const std::string model = fmt::format("tops_{}{}", IsWoman() ? 'w' : 'm', number);
    if (number == 0) return model;
    const int hair = numCurrentTexHeads;
    // Counts the woman's hair from 2 on, and the man's except 2 and 3. Under a raised hood it
    // picks the model ending in s, such as tops_m9_tp2s.
    const bool hasLittleHair = !WearsHeadwear() && (IsWoman() ? hair >= 2 : hair != 2 && hair != 3);
    return fmt::format("{}_tp{}{}", model, GetCurrentTypeTops(), IsHoodUp() && hasLittleHair ? "s" : "");
}

// Makes the new model below skaterTr and discards the worn one, if there is one. The caller must
// hand the result to SKINS, whose handle still points to the old renderer.
SkinnedMeshRenderer& Avater::Replace(const Handle<SkinnedMeshRenderer>& worn, const std::string& model) {
    SceneObject& fresh = GetScene().Instantiate("Prefab/chara/" + model, &*skaterTr);
    if (worn) {
        // It lingers until the end of the frame, and must be neither seen nor found meanwhile.
        SceneObject& old = *worn->Object().Parent();
        old.SetActive(false);
        old.SetParent(nullptr);
        old.Destroy();
    }
    return *fresh.FindInChildren<SkinnedMeshRenderer>();
}

void Avater::WearHead() {
    if (const std::string model = HeadModel(); model != strCurrentPrefabHeads) {
        SKINS& skins = skedi->GetSkins();
        skins.SetHeads(Replace(skins.Heads, model));
        strCurrentPrefabHeads = model;
    }
    // Passes the stored colour back in, so the number stays and only the textures are renewed.
    ChangeColorHeads(GetMainColorHeads());
    FitHeadToHood();
}

void Avater::WearTops() {
    SKINS& skins = skedi->GetSkins();
    if (const std::string model = TopsModel(); model != strCurrentPrefabTops) {
        skins.SetTops(Replace(skins.Tops, model));
        strCurrentPrefabTops = model;
    }
    ChangeColorTops(GetMainColorTops());
    // Only models with a second material show the T-shirt, which keeps its own number and colour.
    if (skins.Tops->materials.size() > 1) SetTexture(*skins.Tops, 1, TopsTexture(InnerTexture, innerColor));
    FitHeadToHood();
}

// Exchanges only the mesh and keeps the renderer. Setting it each time also brings the plain mesh
// back once the hood is down.
void Avater::FitHeadToHood() {
    skedi->GetSkins().Heads->mesh =
        Resources::Load<Mesh>("Mesh/chara/" + HeadModel() + (IsHoodUp() ? "_hooded" : ""));
}

void Avater::ResetPrefabName() {
    // No model name is empty, so the next comparison fails and the model is loaded.
    strCurrentPrefabHeads = strCurrentPrefabTops = strCurrentPrefabPants = "";
}

void Avater::ResetDefault(bool reset_man) {
    const Wear first;
    numCurrentTexHeads = reset_man ? first.TexHeads : 4;
    numCurrentTexTops = InnerTexture = first.TexTops;
    numCurrentTexPants = reset_man ? first.TexPants : 1;
    numCurrentTexShoes = numCurrentTexDecks = 0;
    bousiColor = first.ColorBousi;
    hairColor = first.ColorHair;
    pantsColor = first.ColorPants;
    outerColor = innerColor = outerType = innerType = capType = knitType = 0;
}

int Avater::GetCurrentTypeHeads() const {
    return WearsCap() ? capType : numCurrentTexHeads == kKnit ? knitType : 0;
}

// Pants, shoes and deck do not count. Headwear colour and the types count only while the item they
// belong to is worn, so another capType under plain hair changes nothing.
bool Avater::IsChangeFace() const {
    const Wear& saved = DB::instance().Textures;
    return saved.Persons != skedi->numCurrentPerson || saved.ColorPerson != skedi->GetMainColorPersons() ||
           saved.TexHeads != numCurrentTexHeads || saved.ColorHair != hairColor ||
           saved.TexTops != numCurrentTexTops || saved.ColorOuter != outerColor ||
           saved.TexTopsInner != InnerTexture || saved.ColorInner != innerColor ||
           (WearsHeadwear() && saved.ColorBousi != bousiColor) ||
           (WearsOuter() && saved.TypeOuter != outerType) || (WearsCap() && saved.TypeCap != capType) ||
           (numCurrentTexHeads == kKnit && saved.TypeKnit != knitType);
}

bool Avater::IsWearingUnlock() const {
    // The names bind by position, so their order must follow the members of ClothUnlocks.
    const auto& [bodies, heads, tops, pants, shoes, decks] = DB::instance().ClothUnlocks;
    if (!bodies[skedi->numCurrentPerson] || !decks[numCurrentTexDecks]) return true;
    // For a body that is not human only body and deck count.
    if (!skedi->IsHuman()) return false;
    return !heads[numCurrentTexHeads] || !tops[numCurrentTexTops] ||
           (ShowsInner(numCurrentTexTops, outerType) && !tops[InnerTexture]) || !pants[numCurrentTexPants] ||
           !shoes[numCurrentTexShoes];
}

void Avater::ReserveTextures() const {
    // The values go in by position, and two numbers in exchanged places would still compile.
    DB::instance().SetTextures({skedi->numCurrentPerson, numCurrentTexHeads, numCurrentTexTops, InnerTexture,
                                numCurrentTexPants, numCurrentTexShoes, numCurrentTexDecks,
                                skedi->GetMainColorPersons(), bousiColor, hairColor, outerColor, innerColor,
                                pantsColor, outerType, innerType, capType, knitType});
}

}  // namespace tw
