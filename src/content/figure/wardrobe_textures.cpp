/*
 * Turns a texture path into a painted texture, or null. FindTexture splits the path at its first
 * slash, and FindPrint hands the rest to the prints of that folder, cutting a number or a cloth
 * colour off the end where the folder's names carry one. The Print found is what Texture::Painted
 * paints from, and an empty Print means that the name is unknown.
 */
#include "content/figure/wardrobe_textures.hpp"

#include "content/figure/bodies/bodies.hpp"
#include "content/figure/palette.hpp"
#include "content/figure/prints/prints.hpp"
#include "engine/platform/text.hpp"
#include "engine/scene/resources.hpp"

namespace tw::figure {
namespace {

/// For "design_c3".
Print NumberedPrint(std::string_view name, Print (*find)(std::string_view design, size_t number)) {
    // The last "_c" counts, so "male_face_c3" gives the design "male_face" and the number 3. A
    // missing mark or an unreadable number becomes -1 and fails the range check below, which is
    // what lets PersonPrint index kSkinColors unchecked.
    const size_t mark = name.rfind("_c");
    const int number = mark == name.npos ? -1 : text::ParseInt(name.substr(mark + 2)).value_or(-1);
    return number >= 0 && number < std::ssize(kSkinColors) ? find(name.substr(0, mark), number) : Print();
}

/// For "design_red".
Print DyedPrint(std::string_view name, Print (*find)(std::string_view design, Color color)) {
    for (size_t i = 0; i < kClothColors.size(); ++i) {
        if (!name.ends_with(kClothColorNames[i])) continue;
        return find(name.substr(0, name.size() - kClothColorNames[i].size()), kClothColors[i]);
    }
    return {};
}

Print PersonPrint(std::string_view design, size_t n) {
    if (design == "male_body" || design == "fema_body") return [n] { return PaintSkin(kSkinColors[n]); };
    if (design == "male_face") return [n] { return PaintFace(Sex::Man, kSkinColors[n]); };
    if (design == "fema_face") return [n] { return PaintFace(Sex::Woman, kSkinColors[n]); };
    // People have returned by now; the mascots' colours are bounded by their own palette, so a
    // number valid for skin may still find nothing here.
    if (n >= MascotPalette().size()) return {};
    if (design == "robo") return [n] { return PaintRobot(kRobotColors[n]); };
    if (design == "skul") return [n] { return PaintBareBones(kBoneColors[n]); };
    if (design == "bear") return [n] { return PaintBear(kFurColors[n]); };
    return {};
}

Print FindPrint(std::string_view folder, std::string_view name) {
    if (folder == "persons") return NumberedPrint(name, PersonPrint);
    // Must come before the general "heads" line, as hair is numbered while headwear is named by
    // its dye.
    if (folder == "heads" && name.starts_with("hair")) {
        return NumberedPrint(
            name, [](std::string_view design, size_t n) { return HairPrint(design, kHairColors[n]); });
    }
    if (folder == "heads") return DyedPrint(name, HeadwearPrint);
    if (folder == "tops") return DyedPrint(name, TopsPrint);
    if (folder == "pants") return DyedPrint(name, PantsPrint);
    if (folder == "shoes") return ShoesPrint(name);
    if (folder == "decks") return DeckPrint(name);
    return {};
}

}  // namespace

TexturePtr FindTexture(std::string_view path) {
    const size_t slash = path.find('/');
    const Print print =
        slash == path.npos ? Print() : FindPrint(path.substr(0, slash), path.substr(slash + 1));
    // Leaves before Resources::Shared, so an unknown path registers nothing.
    if (!print) return nullptr;
    return Resources::Shared<Texture>("wardrobe/" + std::string(path),
                                      [&] { return Texture::Painted(print, kDecal); });
}

}  // namespace tw::figure
