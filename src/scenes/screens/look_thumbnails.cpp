/*
 * Takes the small pictures of bodies, clothes, shoes and boards by posing real models and
 * photographing them one at a time. Each public function describes its pictures in a lambda from
 * index to StudioShot, and Series runs that lambda and snapshots the result, so picture i shows
 * item or variant i. Items worn on a figure go through ShotOfLook, while pants, shoes and decks
 * are shot alone through ShotOfPart and then given their own view angles and focus.
 */
#include "scenes/screens/look_thumbnails.hpp"

#include <fmt/format.h>

#include "content/figure/palette.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_object.hpp"
#include "skater/figures.hpp"
#include "state/wear.hpp"
#include "ui/avater.hpp"

namespace tw::look_thumbnails {
namespace {

constexpr Bounds kBust{{-0.2f, 1.25f, 0}, {0.2f, 1.86f, 0.05f}};
constexpr Bounds kHead{{-0.17f, 1.42f, 0}, {0.17f, 1.88f, 0.05f}};
constexpr Bounds kTrunk{{-0.3f, 0.88f, 0}, {0.3f, 1.5f, 0.05f}};
constexpr Bounds kTrunkAndHood{{-0.3f, 0.9f, 0}, {0.3f, 1.82f, 0.05f}};
constexpr Bounds kLegs{{-0.2f, 0.05f, 0}, {0.2f, 1.04f, 0.05f}};
constexpr Bounds kPairOfShoes{{-0.1f, -0.03f, -0.08f}, {0.13f, 0.12f, 0.19f}};

// Calls shoot with 0 to count - 1 in order, so a picture's position in the result is its item
// number. A count of zero gives an empty list.
template <class Shoot>
Pictures Series(int count, Shoot shoot) {
    Pictures pictures;
    for (int i = 0; i < count; ++i) pictures.push_back(Texture::Snapshot(shoot(i)));
    return pictures;
}

/// A model by itself, with no figure in or on it.
StudioShot ShotOfPart(std::string mesh, std::string texture, Vec3 turn) {
    // Captures by copy because build runs after this function has returned and its parameters are
    // gone.
    return {.build = [=](SceneObject& model) {
        SceneObject& part = model.AddChild("part");
        part.SetLocalEulerAngles(turn);
        part.Add<MeshRenderer>(Resources::Load<Mesh>("Mesh/chara/" + mesh),
                               MakeMaterial({.texture = Resources::Load<Texture>(texture)}));
    }};
}

}  // namespace

Pictures Bodies() {
    return Series(5, [](int i) {
        return ShotOfLook({.Persons = i, .TexHeads = i == 1 ? 4 : 2, .ColorPerson = i == 2 || i == 3 ? 0 : 2},
                          kBust);
    });
}

Pictures Heads(int body) {
    return Series(10, [body](int i) {
        return ShotOfLook({.Persons = body, .TexHeads = i, .ColorBousi = i, .ColorHair = 2}, kHead);
    });
}

Pictures Tops() {
    // One colour per top, so the table must stay as long as the count given to Series: top 3 is
    // shot in colour 4, for instance.
    constexpr int kColors[] = {6, 0, 8, 4, 7, 6, 1, 4, 6, 9};
    return Series(10, [&](int i) {
        return ShotOfLook({.TexTops = i,
                           .TexTopsInner = i < Avater::kFirstOuter ? i : 1,
                           .ColorOuter = kColors[i],
                           .ColorInner = kColors[i]},
                          kTrunk);
    });
}

Pictures Pants(int body) {
    constexpr int kColors[] = {8, 1, 4, 5};
    return Series(4, [&](int i) {
        // Body 0 with item 2 loads the mesh pants_m2 and the texture named after cloth colour 4;
        // any other body takes the w mesh.
        StudioShot shot =
            ShotOfPart(fmt::format("pants_{}{}", body == 0 ? 'm' : 'w', i),
                       fmt::format("Texture/pants/pants{}", figure::kClothColorNames[kColors[i]]), kZero);
        shot.viewAngles = {8, 150, 0};
        shot.focus = kLegs;
        return shot;
    });
}

Pictures Shoes() {
    return Series(10, [](int i) {
        StudioShot shot =
            ShotOfPart(i < Avater::kFirstThinShoes ? "shoes" : "shoes_thin", Avater::ShoesTexture(i), kZero);
        shot.viewAngles = {18, -118, 0};
        shot.focus = kPairOfShoes;
        return shot;
    });
}

Pictures Decks() {
    return Series(10, [](int i) {
        StudioShot shot = ShotOfPart("skateboard", Avater::DeckTexture(i), {-90, 0, 0});
        shot.viewAngles = {0, 180, 32};
        // The -90 turn stands the board on end, hence a focus 0.76 high but only 0.08 wide.
        shot.focus = Bounds{{-0.04f, -0.38f, -0.1f}, {0.04f, 0.38f, -0.05f}};
        return shot;
    });
}

Pictures HeadTypes(int item, int count) {
    return Series(count, [item](int i) {
        StudioShot shot = ShotOfLook({.TexHeads = item, .ColorBousi = 6, .TypeCap = i, .TypeKnit = i}, kHead);
        shot.viewAngles = {10, 135, 0};
        return shot;
    });
}

Pictures TopsTypes(int item) {
    return Series(3, [item](int i) {
        const bool isOuter = item >= Avater::kFirstOuter;
        // The framing test uses a fixed 1 instead of i, so all three variants are framed alike and
        // can be compared.
        return ShotOfLook(
            {.TexTops = item, .ColorOuter = 6, .ColorInner = isOuter ? 0 : 6, .TypeOuter = i, .TypeInner = i},
            Avater::ShowsInner(item, 1) || !isOuter ? kTrunkAndHood : kTrunk);
    });
}

}  // namespace tw::look_thumbnails
