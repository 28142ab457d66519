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

void DrawOpponentFaces(const std::string& folder) {
    RegisterResources();
    std::filesystem::create_directories(folder);
    Studio studio(kSide, kSide);
    Panel& ground = kit::Plate(kit::Screen(studio.GetScene(), "Face"), at::Fill());
    Picture& face = ground.Add<Picture>("", at::Fill());

    const Bots roster;
    for (size_t row = 0; row < roster.UserNames.size(); ++row) {
        for (size_t slot = 0; slot < roster.UserNames[row].size(); ++slot) {
            ground.skin = {.fill = kGrounds[slot % std::size(kGrounds)], .fillBottom = kWhite};
            face.texture = FacePortrait(Wear::FromText(roster.Wears[row][slot]));
            const Bytes file = EncodeJpeg(studio.Shoot(kZero, kUp, 1), kQuality);
            files::Replace(folder + "/f_" + roster.UserNames[row][slot] + ".jpg",
                           std::string(file.begin(), file.end()));
        }
    }
}

}  // namespace tw::sheets
