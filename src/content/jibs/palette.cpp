/*
 * Turns a fixed table of surfaces into shared materials and serves the textures they are drawn
 * with. PaletteMaterial finds or makes a material through Shared, then fills in its texture by a
 * path under kFolder; RegisterJibTextures ties that folder to MakeTexture, which looks the name up
 * in the same table and has its swatch painted. An entry's name is therefore the link between
 * material, path and picture. The registration has to be in place before the first palette
 * material is asked for.
 */
#include "content/jibs/palette.hpp"

#include "content/jibs/billboard.hpp"
#include "content/jibs/patterns.hpp"
#include "engine/scene/resources.hpp"

namespace tw {
namespace {

using jibs::Pattern;
using jibs::Swatch;

constexpr std::string_view kFolder = "Texture/jib/";
// Gives a tiling of 0.25 a metre, so a pattern with two slabs to the repeat shows slabs 2 m wide.
constexpr float kMetresPerRepeat = 4;
// Places in kPalette, counted from 0: concrete, teal and railRed, which is the second of the
// rails.
constexpr int kDefaultBank = 0, kDefaultEdge = 4, kDefaultRail = 16;

struct PaletteEntry {
    const char* name;
    Swatch swatch;
    float gloss;
};

// Parks are stored by these numbers: add to the end, and never reorder.
constexpr PaletteEntry kPalette[kPaletteSize]{
    {"concrete", {Pattern::Slabs, 0xe2ddd2, 0xb3ada2}, 0.05f},
    {"slate", {Pattern::Slabs, 0x7d8899, 0x59626f}, 0.1f},
    {"planks", {Pattern::Planks, 0xc48a52, 0x6e4524}, 0.1f},
    {"brick", {Pattern::Bricks, 0xc9624a, 0xe0cdb8}, 0},
    {"teal", {Pattern::Plain, 0x1fb0b5, 0}, 0.25f},
    {"coral", {Pattern::Plain, 0xf2614d, 0}, 0.25f},
    {"sunflower", {Pattern::Plain, 0xffc533, 0}, 0.25f},
    {"navy", {Pattern::Plain, 0x2f4c8f, 0}, 0.25f},
    {"hazard", {Pattern::Stripes, 0xffc533, 0x2b2e36}, 0.2f},
    {"poolTile", {Pattern::Tiles, 0x7fd3ea, 0xf2fbfd}, 0.45f},
    {"mint", {Pattern::Slabs, 0x9fdcbb, 0x6db391}, 0.1f},
    {"plywood", {Pattern::Plywood, 0xecc68c, 0xa9753f}, 0.15f},
    {"treadPlate", {Pattern::Tread, 0xaab3bf, 0xdce3ea}, 0.5f},
    {"checker", {Pattern::Checker, 0xf5f2ea, 0x343945}, 0.3f},
    {"doodles", {Pattern::Doodles, 0x5b3fa8, 0xff6fa5}, 0.2f},

    {"railSteel", {Pattern::Plain, 0xd3dae3, 0}, 0.8f},
    {"railRed", {Pattern::Plain, 0xe8402f, 0}, 0.6f},
    {"railOrange", {Pattern::Plain, 0xff8a1f, 0}, 0.6f},
    {"railYellow", {Pattern::Plain, 0xffd428, 0}, 0.6f},
    {"railLime", {Pattern::Plain, 0x9bd92f, 0}, 0.6f},
    {"railGreen", {Pattern::Plain, 0x23a35a, 0}, 0.6f},
    {"railSky", {Pattern::Plain, 0x3cc6f0, 0}, 0.6f},
    {"railBlue", {Pattern::Plain, 0x2b62d9, 0}, 0.6f},
    {"railViolet", {Pattern::Plain, 0x8a4fd8, 0}, 0.6f},
    {"railPink", {Pattern::Plain, 0xff6fb0, 0}, 0.6f},
    {"railBlack", {Pattern::Plain, 0x30343d, 0}, 0.6f},
    {"railWhite", {Pattern::Plain, 0xfafafa, 0}, 0.6f},
    {"railCandy", {Pattern::Stripes, 0xfafafa, 0xe8402f}, 0.6f},

    {"containerRust", {Pattern::Plain, 0xd9593a, 0}, 0.25f},
    {"containerBlue", {Pattern::Plain, 0x2f86d9, 0}, 0.25f},
    {"containerGreen", {Pattern::Plain, 0x3aa86a, 0}, 0.25f},
    {"containerYellow", {Pattern::Plain, 0xffc533, 0}, 0.25f},
    {"containerWhite", {Pattern::Plain, 0xf1f0ea, 0}, 0.25f},
    {"containerGrey", {Pattern::Plain, 0x75808f, 0}, 0.25f},
    {"containerPink", {Pattern::Plain, 0xf07ab0, 0}, 0.25f},
    {"containerDoodles", {Pattern::Doodles, 0x2c3550, 0xff6fa5}, 0.25f},
};

// A plain swatch holds nothing finer than soft clouds, so 64 pixels will do; joints and grain need
// 512. The lambda keeps copies and so does not depend on the caller's swatch.
TexturePtr TextureOf(const Swatch& swatch) {
    const int side = swatch.pattern == Pattern::Plain ? 64 : 512;
    return Texture::Painted([swatch, side] { return PaintSwatch(swatch, side); });
}

std::shared_ptr<Texture> MakeTexture(std::string_view name) {
    for (const PaletteEntry& entry : kPalette) {
        if (name == entry.name) return TextureOf(entry.swatch);
    }
    // A name that matches no entry gives null.
    return nullptr;
}

// The key comes from the name alone; gloss and colour play no part in it. Two looks therefore need
// two names, and a palette entry must not be called "painted", "glowing" or "boostRail".
MaterialPtr Shared(const Material& material) {
    return Resources::Shared<Material>("Material/jib/" + material.name,
                                       [&] { return MakeMaterial(material); });
}

MaterialPtr PaletteMaterial(int id) {
    // Ids run from 0 to kPaletteSize - 1, and the caller must keep to them.
    const PaletteEntry& entry = kPalette[id];
    const MaterialPtr material = Shared({.name = entry.name,
                                         .tiling = Vec2(1 / kMetresPerRepeat),
                                         .isWorldSized = true,
                                         .gloss = entry.gloss});
    // A change of parks takes the palette's textures away.
    if (!material->texture) material->texture = Resources::Load<Texture>(std::string(kFolder) + entry.name);
    return material;
}

}  // namespace

std::vector<MaterialPtr> PaletteMaterials() {
    std::vector<MaterialPtr> materials;
    // Pushed in order of id, so that an index into the result is a palette id.
    for (int id = 0; id < kPaletteSize; ++id) materials.push_back(PaletteMaterial(id));
    return materials;
}

MaterialPtr DefaultMaterial(Finish finish) {
    switch (finish) {
        case Finish::Bank: return PaletteMaterial(kDefaultBank);
        case Finish::Edge: return PaletteMaterial(kDefaultEdge);
        case Finish::Rail: return PaletteMaterial(kDefaultRail);
        case Finish::Container: return PaletteMaterial(kFirstContainerMaterial);
        case Finish::Boost:
            return Shared({.name = "boostRail", .color = Rgb(0x0f8fd8), .emission = Rgb(0x04507a)});
        case Finish::Painted: return Shared({.name = "painted", .gloss = 0.25f});
        case Finish::Glowing: return Shared({.name = "glowing", .isLit = false});
        case Finish::Advert: break;
    }
    // Advert leaves the switch and ends here; the other cases return by themselves.
    return BillboardMaterial();
}

void RegisterJibTextures() {
    Resources::Register<Texture>(std::string(kFolder), MakeTexture);
}

}  // namespace tw
