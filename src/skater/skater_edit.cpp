/*
 * Builds a figure's body and dresses it from a Wear. SetAllTex goes from the body to its colour,
 * the clothes and the deck, and ends in DesideBody, which may swap the body model again for a
 * variant that fits the clothes. Most clothing calls pass through avater, the wardrobe of the
 * human body in use, whose stored numbers let DressBody dress a new model like the old one. The
 * meshes are reached through a shared SKINS entry, which GetSkins binds to this figure again
 * whenever it points at another body.
 */
#include "skater/skater_edit.hpp"

#include <fmt/format.h>

#include "engine/anim/animation_player.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "skater/event_receiver.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"
#include "skater/skins.hpp"
#include "state/db.hpp"
#include "ui/avater.hpp"

namespace tw {
namespace {

// Parts of asset names. Without a skin the body cannot be recoloured, and without a face only its
// first texture changes.
struct BodyNames {
    const char* model;
    const char* skin = nullptr;
    const char* face = nullptr;
};

// Indexed by SkaterEdit::Body, so the order must match that enum. The two names that end in an
// underscore get a variant added, as in person_man_t0p0.
constexpr BodyNames kBodies[] = {
    {"person_man_", "male_body", "male_face"},
    {"person_women_", "fema_body", "fema_face"},
    {"person_robot", "robo"},
    {"person_skeleton", "skul"},
    {"person_bear", "bear"},
    {"person_man_low"},
    {"person_woman_low"},
};

constexpr int kFirstSkinColor = 2;

// Passes a missing object on as null, so a lookup that fails leaves the part empty.
SkinnedMeshRenderer* MeshOf(const SceneObject* object) {
    return object ? object->Find<SkinnedMeshRenderer>() : nullptr;
}

/// A skater that is not listed borrows the single entry.
SKINS& SlotOf(const Handle<Skater>& skater) {
    const auto& skaters = DB::instance().Skaters;
    // A skater that is not found gets the list's size as its index, which the next test turns
    // down.
    const auto index = static_cast<int>(std::ranges::find(skaters, skater) - skaters.begin());
    const bool isListed = index < std::ssize(skaters) && index < SKINS::kSlots;
    return isListed ? SKINS::GetSkinsInstance(index) : SKINS::instance();
}

}  // namespace

void SkaterEdit::SetSkater() {
    SKINS& skins = GetSkins();
    if (defHeads) skins.SetHeads(*defHeads);
    if (defTops) skins.SetTops(*defTops);
    if (defPants) skins.SetPants(*defPants);
    if (defShoes) skins.SetShoes(*defShoes);
    if (defDecks) skins.SetDecks();
    skins.SetParts(*ShoesThin);
    avMan = Object().Child("attachAvaterMan").Get<Avater>();
    avWomen = Object().Child("attachAvaterWomen").Get<Avater>();
    // The clothing calls go through avater without a check, so this has to run before them.
    avater = numCurrentPerson == kWoman ? avWomen : avMan;
}

void SkaterEdit::SetAllTex(const Wear& texs) {
    // The body comes first because the colour and clothes go onto the model that is current. With
    // "keep", a human body holds on to its variant until DesideBody has seen the new clothes.
    ChangePersons(texs.Persons, "keep");
    ChangeColorPersons(texs.ColorPerson);
    if (IsHuman()) {
        PutOnHead(texs);
        PutOnTops(texs);
        ChangePants(texs.TexPants);
        ChangeColorPants(texs.ColorPants);
        ChangeShoes(texs.TexShoes);
    }
    ChangeDecks(texs.TexDecks);
    DesideBody();
}

// Headwear takes two passes: head 0 gets the hair colour first, then the item goes on with a
// colour of its own. Numbers below kKnit take the cap type, kKnit itself the knit type, and those
// above it neither.
void SkaterEdit::PutOnHead(const Wear& texs) {
    const bool isHeadwear = texs.TexHeads >= Avater::kFirstCap;
    ChangeHeads(isHeadwear ? 0 : texs.TexHeads);
    ChangeColorHeads(texs.ColorHair);
    if (!isHeadwear) return;
    ChangeHeads(texs.TexHeads);
    ChangeColorHeads(texs.ColorBousi);
    if (texs.TexHeads < Avater::kKnit) ChangeTypeHeads(texs.TypeCap);
    if (texs.TexHeads == Avater::kKnit) ChangeTypeHeads(texs.TypeKnit);
}

// The inner top is put on even under an outer one, and a number below kFirstOuter ends there.
void SkaterEdit::PutOnTops(const Wear& texs) {
    ChangeTops(texs.TexTopsInner);
    ChangeColorTops(texs.ColorInner);
    ChangeTypeTops(texs.TypeInner);
    if (texs.TexTops < Avater::kFirstOuter) return;
    ChangeTops(texs.TexTops);
    ChangeColorTops(texs.ColorOuter);
    ChangeTypeTops(texs.TypeOuter);
}

// An unknown body becomes kMan. Nothing is rebuilt if the body stays the same and its variant does
// too; only human bodies have variants, so for the others the variant is not compared.
void SkaterEdit::ChangePersons(int n, const std::string& tp) {
    if (n < kMan || n > kPlainWoman) n = kMan;
    if (n == numCurrentPerson && (!IsHuman() || tp == numCurrentPersonTP || tp == "keep")) return;
    if (tp != "keep") numCurrentPersonTP = tp;
    ReplaceBody(n);
    DressBody();
    if (!IsUI && skater) RebindSkater();
    // The new model comes without the chosen colour, so it is painted again. The plain bodies have
    // no place in skinColors.
    if (n < kPlainMan) ChangeColorPersons(skinColors[n]);
}

void SkaterEdit::ReplaceBody(int n) {
    goPerson->SetActive(false);
    goPerson->Destroy();
    // Set before the name is put together, because IsHuman decides from it whether a variant is
    // added.
    numCurrentPerson = n;
    goPerson = GetScene().Instantiate(
        fmt::format("Prefab/chara/{}{}", kBodies[n].model, IsHuman() ? numCurrentPersonTP : ""), &Object());
    if (IsUI) goPerson->Visit([this](SceneObject& part) { part.layer = Object().layer; });
    // The old handle belonged to the destroyed body.
    goShoes = goPerson->FindChild("Shoes");

    // goPerson is already the new body here, so GetSkins notices the change and registers the new
    // meshes.
    SKINS& skins = GetSkins();
    for (const auto& part : {skins.Heads, skins.Tops, skins.Pants, ShoesThin}) {
        if (!part) continue;
        skins.SetParts(*part);
        // The clothes are not part of the body model and outlive it, so they are hidden on a body
        // that is not human.
        part->Object().SetActive(IsHuman());
    }
}

void SkaterEdit::DressBody() {
    if (numCurrentPerson >= kPlainMan) return;
    if (IsHuman()) {
        avater = numCurrentPerson == kWoman ? avWomen : avMan;
        avater->ResetPrefabName();
        ChangeHeads(avater->numCurrentTexHeads);
        ChangeTops(avater->numCurrentTexTops);
        ChangePants(avater->numCurrentTexPants);
        ChangeShoes(avater->numCurrentTexShoes);
    }
    // Each body that a look can name remembers its own deck.
    ChangeDecks(eachDecks[numCurrentPerson]);
}

// The state and the event receiver sit in the body model, so a new body brings new ones and the
// skater must let go of the old. The skater is left in POSE, whatever it was doing before.
void SkaterEdit::RebindSkater() {
    skater->skst = GetComponentByModel<SkaterState>();
    skater->eventReceiver = GetComponentByModel<EventReceiver>();
    skater->skst->Init();
    skater->skst->ToState(SkaterState::State::POSE);
}

void SkaterEdit::DesideBody() {
    if (!IsHuman()) {
        // The next human body put on with "keep" then starts uncovered.
        numCurrentPersonTP = "t0p0";
        return;
    }
    const int tops = avater->numCurrentTexTops;
    const bool hasLongSleeves =
        tops < Avater::kFirstOuter ? GetCurrentTypeTops() > 0 : tops > Avater::kFirstOuter;
    // Covering is 0 for no top, 1 for short sleeves and 2 for long ones. A long-sleeved top with
    // trousers gives t2p1; no top with trousers gives t0p1.
    const int covering = tops == 0 ? 0 : hasLongSleeves ? 2 : 1;
    ChangePersons(numCurrentPerson, fmt::format("t{}p{}", covering, avater->numCurrentTexPants > 0 ? 1 : 0));
}

void SkaterEdit::ChangeColorPersons(int n) {
    const BodyNames& names = kBodies[numCurrentPerson];
    // Leaves before skinColors is written, which has no place for the plain bodies.
    if (!names.skin) return;
    SkinnedMeshRenderer& body = *GetSkins().PersonBody;
    SetTexture(body, 0, fmt::format("Texture/persons/{}_c{}", names.skin, n));
    if (names.face) SetTexture(body, 1, fmt::format("Texture/persons/{}_c{}", names.face, n));
    skinColors[numCurrentPerson] = n;
}

// clang-format off
void SkaterEdit::ChangeHeads(int n) { avater->ChangeHeads(n); }
void SkaterEdit::ChangeColorHeads(int n) { avater->ChangeColorHeads(n); }
void SkaterEdit::ChangeTypeHeads(int n) { avater->ChangeTypeHeads(n); }
void SkaterEdit::ChangeTops(int n) { avater->ChangeTops(n); }
void SkaterEdit::ChangeColorTops(int n) { avater->ChangeColorTops(n); }
void SkaterEdit::ChangeTypeTops(int n) { avater->ChangeTypeTops(n); }
void SkaterEdit::ChangePants(int n) { avater->ChangePants(n); }
void SkaterEdit::ChangeColorPants(int n) { avater->ChangeColorPants(n); }

int SkaterEdit::GetMainColorHeads() const { return avater->GetMainColorHeads(); }
int SkaterEdit::GetMainColorTops() const { return avater->GetMainColorTops(); }
int SkaterEdit::GetMainColorPants() const { return avater->GetMainColorPants(); }
int SkaterEdit::GetCurrentTypeHeads() const { return avater->GetCurrentTypeHeads(); }
int SkaterEdit::GetCurrentTypeTops() const { return avater->GetCurrentTypeTops(); }
// clang-format on

void SkaterEdit::ChangeShoes(int n) {
    // Some bodies have no shoes of their own; then the call does nothing.
    if (!goShoes) goShoes = goPerson->FindChild("Shoes");
    if (goShoes) avater->ChangeShoes(n, *goShoes, ShoesThin->Object());
}

void SkaterEdit::ChangeDecks(int n) {
    if (numCurrentPerson < kPlainMan) eachDecks[numCurrentPerson] = n;
    avater->ChangeDecks(n);
}

int SkaterEdit::GetMainColorPersons() const {
    return numCurrentPerson < kPlainMan ? skinColors[numCurrentPerson] : kFirstSkinColor;
}

void SkaterEdit::SetPose() {
    GetComponentByModel<AnimationPlayer>()->Play("Pose");
}

// For the human in use, only the stored values change here; its skin is not painted again.
void SkaterEdit::ResetOtherAvaterDefault(bool isall) {
    for (const Body body : {kMan, kWoman}) {
        const Handle<Avater>& swapper = body == kMan ? avMan : avWomen;
        if (!isall && swapper == avater) continue;
        swapper->ResetDefault(body == kMan);
        skinColors[body] = kFirstSkinColor;
    }
}

SKINS& SkaterEdit::GetSkins() {
    SKINS& skins = IsUI ? SKINS::instanceUI() : SlotOf(skater);
    // The entry may still describe a body that was replaced or another figure in the same slot.
    // The body mesh's parent tells whose it is.
    if (!skins.PersonBody || skins.PersonBody->Object().Parent() != &*goPerson) Register(skins);
    return skins;
}

void SkaterEdit::Register(SKINS& skins) const {
    const SceneObject& clothes = Object().Child("Clothes");
    skins.PersonBody = MeshOf(goPerson->FindChild("body"));
    skins.Heads = MeshOf(clothes.FindDescendant("hair"));
    skins.Tops = MeshOf(clothes.FindDescendant("tops"));
    skins.Pants = MeshOf(clothes.FindDescendant("pants"));
    // The thin shoes stand in for the body's own while they are active.
    skins.Shoes =
        MeshOf(ShoesThin->Object().IsActive() ? &ShoesThin->Object() : goPerson->FindChild("Shoes"));
    skins.SetDecks();
}

}  // namespace tw
