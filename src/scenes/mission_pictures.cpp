#include "scenes/mission_pictures.hpp"

#include "content/jibs/jib_design.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "park/park_record.hpp"
#include "scenes/park_objects.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr int kWidth = 900, kHeight = 526;

/// By mission id, five to a row: the pitch and the heading from which a park looks its best.
// clang-format off
constexpr Vec2 kViews[DBMission::kMissionCount] = {
    {10, 235}, {10, 250}, {10, 125}, {19, 240}, {17, 115},
    {12, 165}, {12, 215}, {10, 258}, {15, 240}, {19, 245},
    {12, 245}, {12, 250}, {13, 250}, {18, 150}, {18, 30},
    {17, 245}, {17, 245}, {16, 250}, {15, 252}, {17, 250}};
// clang-format on

void BuildPark(Scene& scene, int missionId, const JibListForJson& park) {
    ParkEditor& editor = AddParkEditor(scene);
    editor.ShowSurroundings(missionId);
    editor.Exhibit(park);
}

/// The ends of every object, along its own axes.
std::vector<Vec3> OutlineOf(const JibListForJson& park) {
    std::vector<Vec3> points;
    for (const JJ& jj : park.parkInfo) {
        const Bounds& bounds = FindJibDesign(jj.a)->bounds;
        const Vec3 position = JibList::IntDivToVec(jj.px, jj.py, jj.pz, "p");
        const Quat rotation = FromEuler(JibList::IntDivToVec(jj.rx, jj.ry, jj.rz, "r"));
        const Vec3 scale = JibList::IntDivToVec(jj.sx, jj.sy, jj.sz, "s");
        for (const Vec3& axis : {kRight, kUp, kForward, -kRight, -kForward}) {
            points.push_back(position + rotation * ((bounds.Centre() + bounds.Size() * axis / 2.0f) * scale));
        }
    }
    return points;
}

}  // namespace

StudioShot MissionShot(int missionId) {
    const JibListForJson park = JibListForJson::Parse(DB::instance().GetJsonMission(missionId)).value();
    return {.build = [missionId, park](SceneObject& model) { BuildPark(model.GetScene(), missionId, park); },
            .width = kWidth,
            .height = kHeight,
            .viewAngles = Vec3(kViews[missionId], 0),
            .focusPoints = OutlineOf(park),
            .isOutdoors = true};
}

void RegisterMissionPictures() {
    Resources::Register<Texture>("Texture/mission/mis_", [](std::string_view number) -> TexturePtr {
        const int id = text::ParseInt(number).value_or(-1);
        return DB::instance().dbMis.GetMissionInfo(id) ? Texture::Snapshot(MissionShot(id)) : nullptr;
    });
}

}  // namespace tw
