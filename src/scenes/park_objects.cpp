/*
 * Assembles a ParkEditor with what it needs to show a park: jib templates, a generator, the warp
 * line, gizmos, billboards and surroundings. The editor's own object carries the list and the
 * generator, while the warp line and the surroundings get objects of their own. AddPark then links
 * editor and camera, so the camera has to be there first.
 */
#include "scenes/park_objects.hpp"

#include "content/jibs/billboard.hpp"
#include "content/jibs/palette.hpp"
#include "content/surroundings/surroundings.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "park/park_generator.hpp"
#include "replay/camera_controller.hpp"
#include "scenes/gizmos.hpp"
#include "scenes/park_scene.hpp"

namespace tw {
namespace {

constexpr Color kWarpLineColor = Rgb(0x8ff0ff);

JibList& AddJibList(SceneObject& object) {
    auto& list = object.Add<JibList>();
    list.JibMats = PaletteMaterials();
    for (const int id : JibIds()) {
        std::vector<Template>& prefabs = jib::IsSection(id) ? list.JibSectionPrefabs : list.JibObjectPrefabs;
        // The index in the list is the id's remainder, and gaps get blank templates: after
        // remainders 1 and 4, slots 0, 2 and 3 are blank. Remainders must rise within each list,
        // because a smaller one later would make resize cut off templates.
        prefabs.resize(id % jib::kFirstSection);
        prefabs.push_back(*Resources::Load<Template>("Prefab/jib/" + std::to_string(id)));
    }
    return list;
}

void Surround(ParkEditor& editor, SceneObject& world) {
    const Surroundings pieces = AddSurroundings(world);
    editor.goGround = pieces.goGround;
    editor.goGroundBF = pieces.goGroundBF;
    editor.goFallguard = pieces.goFallguard;
    editor.goFloor = pieces.goFloor;
    editor.goCity = pieces.goCity;
    editor.goSea = pieces.goSea;
    editor.goWhite = pieces.goWhite;
    editor.goWhiteGimA = pieces.goWhiteGimA;
    editor.goWhiteGimB = pieces.goWhiteGimB;
    editor.skySunny = SunnySky();
    editor.skyWhite = WhiteSky();
    // Comes after the pieces and skies are assigned. It passes -1 where a mission picture passes
    // its mission's id.
    editor.ShowSurroundings(-1);
    editor.changeGround(kDefaultGroundTexture);
}

LineRenderer& AddWarpLine(Scene& scene) {
    SceneObject& object = scene.Create("warpLine");
    object.SetActive(false);
    auto& line = object.Add<LineRenderer>();
    line.color = kWarpLineColor;
    line.isOnTop = true;
    return line;
}

}  // namespace

ParkEditor& AddParkEditor(Scene& scene) {
    SceneObject& object = scene.Create("ParkEditor");
    auto& editor = object.Add<ParkEditor>();
    editor.jibList = AddJibList(object);
    editor.generator = object.Add<ParkGenerator>();
    // Editor and generator point at each other.
    editor.generator->editor = editor;
    editor.warpLine = AddWarpLine(scene);
    AddGizmos(editor);
    editor.adMat = BillboardMaterial();
    editor.adTexs = BillboardPictures();
    Surround(editor, scene.Create("Surroundings"));
    return editor;
}

void AddPark(ParkScene& park) {
    park.parkEditor = &AddParkEditor(park.scene);
    park.parkEditor->cameraController = park.camera;
    park.camera->parkEditor = park.parkEditor;
}

}  // namespace tw
