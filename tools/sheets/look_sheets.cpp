/*
 * Dresses one preview figure in systematic mixes of items, colours and types, and photographs each
 * mix for contact sheets of ten columns. The Shoot functions here add whole rows to a shared
 * Fitting, which keeps the cells until Save writes them and starts afresh. DrawLookSheets decides
 * which rows go on which sheet, so the order of its calls is the order of the rows. Mirroring is a
 * state of the Fitting that holds for ordinary shots until it is switched back.
 */
#include "sheets/look_sheets.hpp"

#include "engine/anim/animation_player.hpp"
#include "engine/platform/files.hpp"
#include "scenes/body_model.hpp"
#include "sheets/studio.hpp"
#include "skater/figures.hpp"
#include "skater/skater_edit.hpp"
#include "state/wear.hpp"

namespace tw::sheets {
namespace {

constexpr int kColumns = 10;
constexpr Vec3 kFront{5, 158, 0}, kBack{10, 35, 0}, kToes{8, -104, 0}, kHeels{14, 55, 0};

constexpr const char* kOutfits[kColumns] = {
    "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0", "1,4,1,1,1,0,0,2,2,1,0,0,4,0,0,0,0",
    "0,7,8,6,3,4,6,6,6,0,6,2,5,2,0,1,0", "1,8,9,2,0,6,4,4,7,3,8,0,4,1,0,0,2",
    "0,9,0,0,0,7,1,4,9,2,0,6,8,0,0,0,0", "1,1,5,5,2,8,3,8,2,7,0,7,2,0,1,0,0",
    "0,1,9,4,1,1,9,1,2,4,9,2,2,2,0,0,0", "2,2,1,1,2,0,7,0,2,1,0,0,4,0,0,0,0",
    "3,2,1,1,2,0,5,0,2,1,0,0,4,0,0,0,0", "4,2,1,1,2,0,8,2,2,1,0,0,4,0,0,0,0",
};

/// A figure in the studio, and the pictures taken of it.
class Fitting {
public:
    // The comma makes sure that the body models are registered before the figure is added. The
    // studio is declared before look_, and so already exists when its scene is asked for.
    Fitting() : look_((RegisterBodyModels(), AddPreviewFigure(studio_.GetScene().Create("Figure")))) {}

    /// Mirrored, as in the switch stance.
    bool isMirrored = false;

    // The outfit and the fitting stance are set first, and a clip, if given, then replaces the
    // stance with its pose at 0.6 of its length. The scale is set for each picture, which is how a
    // change of isMirrored takes effect.
    void Shoot(const Wear& wear, Vec3 angles, Vec3 centre, float height, std::string_view clip = {}) {
        look_.SetAllTex(wear);
        StandForFitting(look_);
        look_.Object().SetLocalScale({isMirrored ? -1 : 1, 1, 1});
        if (!clip.empty()) {
            auto& player = *look_.GetComponentByModel<AnimationPlayer>();
            player.Play(clip);
            player.SetNormalizedTime(clip, 0.6f);
            look_.goPerson->Child("skateboard").SetActive(true);
        }
        cells_.push_back({studio_.Shoot(angles, centre, height), ""});
    }

    // Lifts the figure by one unit, tips it by 90 degrees and hides the body, so that the deck is
    // seen by itself. Afterwards the transform and the body are put back, as the same figure
    // serves the pictures that follow. The transform is set whole, so isMirrored plays no part
    // here.
    void ShootDeck(int deck) {
        look_.SetAllTex({.Persons = SkaterEdit::kRobot, .TexDecks = deck});
        StandForFitting(look_);
        ShowBoardAlone(true);
        look_.Object().SetLocal({kUp, FromEuler({-90, 0, 0})});
        cells_.push_back({studio_.Shoot({5, 168, 0}, kUp, 0.95f), ""});
        look_.Object().SetLocal({});
        ShowBoardAlone(false);
    }

    // The exchange empties the list as it hands it over, so the next sheet does not repeat these
    // cells.
    void Save(const std::string& path) { SaveSheet(std::exchange(cells_, {}), kColumns, path); }

private:
    void ShowBoardAlone(bool isAlone) {
        look_.goPerson->Child("body").SetActive(!isAlone);
        look_.goPerson->Child("skateboard").SetActive(true);
    }

    Studio studio_{180, 230};
    SkaterEdit& look_;
    std::vector<Cell> cells_;
};

void ShootHead(Fitting& fitting, const Wear& wear, Vec3 angles) {
    fitting.Shoot(wear, angles, {0, 1.63f, 0}, 0.66f);
}

// One row with ten heads. The step of 3 is there to mix the colours: for body 0, ColorPerson runs
// 0, 3, 6, 9, 2, 5, 8, 1, 4, 7, each once. ColorBousi runs 0, 1 and then 0 to 7, so it stays
// within 0 to 7.
void ShootHeads(Fitting& fitting, int body, Vec3 angles) {
    for (int i = 0; i < kColumns; ++i) {
        ShootHead(fitting,
                  {.Persons = body,
                   .TexHeads = i,
                   .ColorPerson = (i * 3 + body) % 10,
                   .ColorBousi = i - 2 + (i < 2) * 2,
                   .ColorHair = (i + body * 3) % 10,
                   .ColorInner = i},
                  angles);
    }
}

void ShootHeadTypes(Fitting& fitting) {
    // Five cap types on head 6, then the same five on head 7. As the body alternates over an odd
    // number of types, each type meets both bodies: type 0 is on body 0 at i = 0 and on body 1 at
    // i = 5.
    for (int i = 0; i < kColumns; ++i) {
        ShootHead(fitting, {.Persons = i % 2, .TexHeads = 6 + i / 5, .ColorBousi = i, .TypeCap = i % 5},
                  kFront);
    }
    // These three and the seven after them fill one row of ten.
    for (int i = 0; i < 3; ++i)
        ShootHead(fitting, {.Persons = i % 2, .TexHeads = 8, .ColorBousi = 4 + i, .TypeKnit = i},
                  {5, 130, 0});
    for (const int head : {1, 3, 4, 5, 6, 8, 9}) {
        ShootHead(fitting,
                  {.Persons = head == 4 || head == 5,
                   .TexHeads = head,
                   .TexTops = 9,
                   .ColorOuter = head,
                   .TypeOuter = 2},
                  kFront);
    }
}

void ShootTops(Fitting& fitting, int body, Vec3 angles, int firstType) {
    for (int i = 0; i < kColumns; ++i) {
        // Calls with firstType 0, 1 and 2 together show each top in each type: top 4 gets types 1,
        // 2 and 0. The outer colour shifts along, so top 0 comes in colours 7, 0 and 3.
        const int type = (firstType + i) % 3;
        fitting.Shoot({.Persons = body,
                       .TexHeads = i,
                       .TexTops = i,
                       .TexTopsInner = std::min(i, 6),
                       .TexPants = i % 4,
                       .ColorOuter = (i + 3 * firstType + 7) % 10,
                       .ColorInner = (i + 5 * body + 3) % 10,
                       .TypeOuter = type,
                       .TypeInner = type},
                      angles, {0, 1.28f, 0}, 1.15f);
    }
}

void ShootGear(Fitting& fitting) {
    for (int i = 0; i < kColumns; ++i) {
        // The first five go on body 0 and the rest on body 1; i = 7 gives body 1, pants 3, shoes 7
        // and colour 7.
        fitting.Shoot({.Persons = i / 5, .TexPants = i % 4, .TexShoes = i, .ColorPants = i}, {10, 135, 0},
                      {0, 0.53f, 0}, 1.2f);
    }
    for (int i = 0; i < kColumns; ++i) fitting.ShootDeck(i);
}

void ShootOutfits(Fitting& fitting, std::string_view clip, Vec3 angles) {
    for (const char* outfit : kOutfits)
        fitting.Shoot(Wear::FromText(outfit), angles, {0, 0.97f, 0}, 2.1f, clip);
}

}  // namespace

void DrawLookSheets(const std::string& folder) {
    files::MakeFolders(folder);
    Fitting fitting;

    for (const Vec3& angles : {kFront, kBack}) {
        for (const int body : {0, 1}) ShootHeads(fitting, body, angles);
    }
    ShootHeadTypes(fitting);
    fitting.Save(folder + "/heads.jpg");

    for (const int type : {0, 1, 2}) {
        // Type 2 on body 0 is the one row of the six that is seen from behind.
        for (const int body : {0, 1}) ShootTops(fitting, body, type == 2 && body == 0 ? kBack : kFront, type);
    }
    // The same again in the switch stance, where lettering must still read from left to right.
    fitting.isMirrored = true;
    ShootTops(fitting, 0, kFront, 0);
    // Switched back before gear is shot, or those figures would be mirrored too.
    fitting.isMirrored = false;
    fitting.Save(folder + "/tops.jpg");

    ShootGear(fitting);
    for (int i = 0; i < kColumns; ++i)
        fitting.Shoot({.TexPants = 0, .TexShoes = i}, {20, 120, 0}, {0, 0.1f, 0.05f}, 0.55f);
    // Three bodies against five colours: no pair comes twice in these ten, since 3 and 5 have no
    // common factor.
    for (int i = 0; i < kColumns; ++i)
        ShootHead(fitting, {.Persons = 2 + i % 3, .ColorPerson = i % 5}, kFront);
    fitting.Save(folder + "/gear.jpg");

    for (const char* clip : {"Crouch", "Indy", "Method"}) {
        for (const Vec3& angles : {kToes, kHeels}) ShootOutfits(fitting, clip, angles);
    }
    fitting.Save(folder + "/poses.jpg");

    // Where joints bend furthest, skin would first show through cloth.
    for (const char* clip : {"Cannonball", "Benihana", "ChristAir", "SuperDude", "Running", "AmuseMove"})
        ShootOutfits(fitting, clip, kHeels);
    fitting.Save(folder + "/hard_poses.jpg");

    ShootOutfits(fitting, "Pose", kToes);
    for (const int body : {0, 1}) ShootHeads(fitting, body, kFront);
    ShootTops(fitting, 0, kFront, 0);
    fitting.isMirrored = true;
    ShootTops(fitting, 0, kFront, 0);
    fitting.isMirrored = false;
    ShootGear(fitting);
    fitting.Save(folder + "/looks.jpg");
}

}  // namespace tw::sheets
