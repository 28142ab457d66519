/*
 * Makes a picture of a mission's park by building that park in a scene and taking a snapshot from
 * a fixed viewpoint. A texture request carries the id at the end of its path. If the database
 * knows the id, MissionShot pairs its viewpoint with a builder, which fills the scene through
 * AddParkEditor.
 */
#include "scenes/mission_pictures.hpp"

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

constexpr int kWidth = 900, kHeight = 526;

struct Viewpoint {
    Vec3 from, toward;
};

/// By mission id: where a park looks its best.
constexpr Viewpoint kViewpoints[DBMission::kMissionCount] = {
    {{22, 6, -17}, {-2, 2, 0}},      {{28, 7, -14}, {-12, 1, 0}},       {{-39, 16, 38}, {41, 7, 0}},
    {{74, 24, -20}, {-2, 0, 5}},     {{-343, 60, 152}, {-168, 14, 37}}, {{95, 12, 92}, {69, 2, 52}},
    {{70, 12, 28}, {57, 3, 64}},     {{140, 10, 167}, {88, 5, 187}},    {{246, 36, 82}, {154, 4, 134}},
    {{254, 62, 183}, {111, 0, 133}}, {{14, 8, -16}, {-34, 0, 0}},       {{-49, 13, -24}, {-105, 2, 0}},
    {{-11, 17, -30}, {-82, 0, 0}},   {{53, 34, 30}, {-5, 0, -62}},      {{105, 62, -190}, {0, 0, -35}},
    {{86, 48, -24}, {20, 24, 0}},    {{88, 31, -22}, {32, 13, 0}},      {{84, 31, -26}, {16, 13, 0}},
    {{-4, 22, -34}, {-85, 2, 0}},    {{160, 30, -46}, {50, 4, 0}},
};

void BuildPark(Scene& scene, int missionId) {
    ParkEditor& editor = AddParkEditor(scene);
    editor.ShowSurroundings(missionId);
    // There is no fallback, so the mission's JSON must parse.
    editor.Exhibit(JibListForJson::Parse(DB::instance().GetJsonMission(missionId)).value());
}

}  // namespace

StudioShot MissionShot(int missionId) {
    // The id is used as an index, so it must lie from 0 to kMissionCount - 1.
    const auto [from, toward] = kViewpoints[missionId];
    // The builder keeps its own copy of the id, so it can run after this function has returned.
    return {.build = [missionId](SceneObject& model) { BuildPark(model.GetScene(), missionId); },
            .width = kWidth,
            .height = kHeight,
            .viewAngles = ToEuler(LookRotation(toward - from)),
            .standpoint = from};
}

void RegisterMissionPictures() {
    Resources::Register<Texture>("Texture/mission/mis_", [](std::string_view number) -> TexturePtr {
        // For "mis_7" the number is "7"; text that is no number becomes -1. An id without mission
        // info gives a null texture.
        const int id = text::ParseInt(number).value_or(-1);
        return DB::instance().dbMis.GetMissionInfo(id) ? Texture::Snapshot(MissionShot(id)) : nullptr;
    });
}

}  // namespace tw
