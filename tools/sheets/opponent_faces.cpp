/*
 * Draws face portraits on coloured grounds and saves each as its own JPEG. One studio with a
 * screen-filling plate and picture serves all sitters: each turn swaps the colour and the
 * portrait, then shoots. The opponents' version only gathers sitters from the roster and hands
 * them on.
 */
#include "sheets/opponent_faces.hpp"

#include <filesystem>

#include "bots/bots.hpp"
#include "engine/platform/files.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/scenes.hpp"
#include "sheets/studio.hpp"
#include "skater/figures.hpp"
#include "state/wear.hpp"

namespace tw::sheets {
namespace {

constexpr int kSide = 128;
constexpr int kQuality = 80;
constexpr Color kGrounds[] = {Rgb(0x6cc4f5), Rgb(0xffc857), Rgb(0x7ee0b0), Rgb(0xff9aa2),
                              Rgb(0xb9a2f7), Rgb(0xffab70), Rgb(0x8fb0d9)};

}  // namespace

void DrawFaces(const std::string& folder, const std::vector<Sitter>& sitters) {
    RegisterResources();
    std::filesystem::create_directories(folder);
    Studio studio(kSide, kSide);
    Panel& ground = kit::Plate(kit::Screen(studio.GetScene(), "Face"), at::Fill());
    Picture& face = ground.Add<Picture>("", at::Fill());

    for (size_t i = 0; i < sitters.size(); ++i) {
        // The seven colours go round, so sitter 7 has the same as sitter 0. A change in the order
        // of sitters changes their grounds.
        ground.skin = {.fill = kGrounds[i % std::size(kGrounds)], .fillBottom = kWhite};
        face.texture = FacePortrait(Wear::FromText(sitters[i].wear));
        files::Replace(folder + "/f_" + sitters[i].userId + ".jpg",
                       AsText(EncodeJpeg(studio.Shoot(kZero, kUp, 1), kQuality)));
    }
}

void DrawOpponentFaces(const std::string& folder) {
    const Bots roster;
    std::vector<Sitter> sitters;
    for (size_t row = 0; row < roster.UserNames.size(); ++row) {
        for (size_t slot = 0; slot < roster.UserNames[row].size(); ++slot) {
            // Names and wear are matched by row and slot, so both tables must have the same shape.
            sitters.push_back({roster.UserNames[row][slot], roster.Wears[row][slot]});
        }
    }
    DrawFaces(folder, sitters);
}

}  // namespace tw::sheets
