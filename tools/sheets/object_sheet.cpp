/*
 * Draws the contact sheets of placeable objects and of textures. Objects are instantiated one
 * after another in a single studio, lit and framed to suit each, and hidden again after their
 * picture. The palette needs no camera: it scales the pixels of the textures straight into cells.
 */
#include "sheets/object_sheet.hpp"

#include <fmt/core.h>

#include "content/jibs/billboard.hpp"
#include "content/jibs/palette.hpp"
#include "content/surroundings/surroundings.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/resources.hpp"
#include "scenes/jib_templates.hpp"
#include "sheets/studio.hpp"

namespace tw::sheets {
namespace {

constexpr Color kFloor = Rgb(0x93a7bd);  // Pale concrete has to stand out from it.
constexpr float kAspect = 4.0f / 3;

/// How many metres from top to bottom a picture needs to show all of the box, and a caption.
float HeightToShow(const Bounds& bounds, Vec3 angles) {
    // The conjugate of a unit rotation is its inverse, so this turns the box into the camera's
    // axes, where x is width and y is height.
    const Mat4 toView = Transform{.rotation = glm::conjugate(FromEuler(angles))}.Matrix();
    const Vec3 size = bounds.Transformed(toView).Size();
    // The width counts as the height it would need: a box seen as 2 wide and 1 high needs 2 /
    // (4/3) = 1.5, and with the margin 1.83.
    return 1.22f * std::max(size.y, size.x / kAspect);
}

}  // namespace

void DrawObjectSheet(const std::string& path, const std::vector<int>& ids) {
    const int width = ids.empty() ? 180 : 400;
    Studio studio(width, RoundToInt(static_cast<float>(width) / kAspect));
    studio.GetScene().Find("Floor")->Get<MeshRenderer>().OwnMaterial().color = kFloor;
    RegisterJibTemplates();
    std::vector<Cell> cells;
    for (const int id : ids.empty() ? JibIds() : ids) {
        SceneObject& jib = studio.GetScene().Instantiate(fmt::format("Prefab/jib/{}", id));
        const JibDesign& design = *FindJibDesign(id);
        const Vec3 angles = JibViewAngles(id);
        // The sun turns with the view, 65 degrees to its side and 45 up, so that objects are lit
        // alike whatever angle they are seen from.
        studio.GetScene().Get<Stage>().environment.sun.direction =
            FromEuler({45, angles.y + 65, 0}) * -kForward;
        cells.push_back({studio.Shoot(angles, design.bounds.Centre(), HeightToShow(design.bounds, angles)),
                         fmt::format("{} {}", id, design.title)});
        // Hidden once its picture is taken, or it would stand in the way of the next object.
        jib.SetActive(false);
    }
    SaveSheet(cells, ids.empty() ? 12 : 5, path);
}

void DrawPaletteSheet(const std::string& path) {
    constexpr int kSide = 200;
    const Runtime runtime;
    RegisterJibTextures();
    std::vector<Cell> cells;
    const auto add = [&cells](const TexturePtr& texture, const std::string& caption) {
        cells.push_back({texture->Pixels().Scaled(kSide, kSide), caption});
    };
    for (const MaterialPtr& material : PaletteMaterials()) add(material->texture, material->name);
    for (int id = 0; id < kGroundTextureCount; ++id) add(GroundTexture(id), GroundTexture(id)->name);
    for (const TexturePtr& picture : BillboardPictures()) add(picture, "");
    SaveSheet(cells, 10, path);
}

}  // namespace tw::sheets
