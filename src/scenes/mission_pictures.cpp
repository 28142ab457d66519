#include "scenes/mission_pictures.hpp"

#include "content/jibs/jib_design.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "park/park_editor.hpp"
#include "park/park_record.hpp"
#include "scenes/park_objects.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr int kWidth = 900, kHeight = 640;
constexpr Color kSkyColor = Rgb(0xd5e8f7);
constexpr float kHazeDistance = 6000;

/// From where a park looks its best, and what of it fills the picture.
struct Viewpoint {
    Vec3 centre;
    float radius;
    float pitch, yaw;
};

constexpr Viewpoint kViewpoints[DBMission::kMissionCount] = {
    {{0, 0, 0}, 40, 25, 240},
};

void BuildPark(Scene& scene, int missionId) {
    ParkEditor& editor = AddParkEditor(scene);
    editor.skySunny.hazeDistance = editor.skyWhite.hazeDistance = kHazeDistance;
    editor.ShowSurroundings(missionId);
    if (const auto park = JibListForJson::Parse(DB::instance().GetJsonMission(missionId))) editor.Exhibit(*park);
}

}  // namespace

StudioShot MissionShot(int missionId) {
    const Viewpoint& view = kViewpoints[missionId];
    return {.build = [missionId](SceneObject& model) { BuildPark(model.GetScene(), missionId); },
            .width = kWidth,
            .height = kHeight,
            .viewAngles = {view.pitch, view.yaw, 0},
            .focus = Bounds{view.centre - view.radius, view.centre + view.radius},
            .background = kSkyColor};
}

void RegisterMissionPictures() {
    Resources::Register<Texture>("Texture/mission/mis_", [](std::string_view number) -> TexturePtr {
        const int id = text::ParseInt(number).value_or(-1);
        return DB::instance().dbMis.GetMissionInfo(id) ? Texture::Snapshot(MissionShot(id)) : nullptr;
    });
}

}  // namespace tw
