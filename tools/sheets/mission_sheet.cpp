/*
 * Photographs each mission's picture by painting it as an overlay over the whole frame of a
 * studio, and captions it with the stage, score and time.
 */
#include "sheets/mission_sheet.hpp"

#include <fmt/core.h>

#include "engine/render/overlay.hpp"
#include "engine/render/stage.hpp"
#include "scenes/mission_pictures.hpp"
#include "scenes/scenes.hpp"
#include "sheets/scratch_device.hpp"
#include "sheets/studio.hpp"
#include "state/db.hpp"

namespace tw::sheets {
namespace {

constexpr int kWidth = 405, kHeight = 237;

}  // namespace

void DrawMissionSheet(const std::string& path) {
    const ScratchDevice device;
    Studio studio(kWidth, kHeight);
    RegisterResources();

    std::vector<Cell> cells;
    for (const MissionInfo& mission : DB::instance().dbMis.MissionInfoes) {
        // Each mission replaces the overlay of the one before. The painter holds its own texture
        // pointer, so the picture lasts until the frame is drawn. As it covers everything, the
        // camera's angles do not matter.
        studio.GetScene().Get<Stage>().paintOverlay =
            [picture = Texture::Snapshot(MissionShot(mission.ID))](Overlay& overlay) {
                overlay.Add({Vec2(0), overlay.Size()}, kWhite, picture);
            };
        cells.push_back(
            {studio.Shoot(kZero, kZero, 1),
             fmt::format("{}: {} in {} s", mission.StrStage, mission.MissionScore, mission.TimeRemit)});
    }
    SaveSheet(cells, DBMission::kGroupSize, path);
}

}  // namespace tw::sheets
