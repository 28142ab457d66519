/*
 * Provides the offscreen studio that takes pictures and the function that joins them into a sheet.
 * The constructor sets up a window, sun, camera and floor; callers then change the scene as they
 * like and call Shoot for each picture. SaveSheet works on finished images alone and needs no
 * studio.
 */
#include "sheets/studio.hpp"

#include "content/shapes/mesh_builder.hpp"
#include "engine/image/painter.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/stage.hpp"

namespace tw::sheets {
namespace {

constexpr float kFieldOfView = 28;
constexpr Color kFloor = Rgb(0xd9d4c8), kBackdrop = Rgb(0xdfeaf2), kCaption = Rgb(0x20242c);
/// The pictures are taken larger and scaled down, which smooths their edges.
constexpr int kOversampling = 2;

}  // namespace

Studio::Studio(int width, int height)
    : window_({.width = width * kOversampling, .height = height * kOversampling, .isOffscreen = true}),
      camera_(GetScene().Create("Camera")) {
    Renderer::Current().Attach(window_, Renderer::Pace::CapturesOnly);
    GetScene().Get<Stage>().environment.sun.direction = Direction({0.45f, 0.8f, 0.4f});
    Camera& camera = camera_.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.background = kBackdrop;
    GetScene().Create("Floor").Add<MeshRenderer>(MeshBuilder().Plane(kZero, {400, 400}).Build(),
                                                 MakeMaterial({.color = kFloor}));
}

Image Studio::Shoot(Vec3 angles, Vec3 centre, float height) {
    const Quat turn = FromEuler(angles);
    // The distance at which the given height just fills the picture: 2.3 m needs 1.15 / tan(14°),
    // about 4.6 m.
    const float distance = height / 2 / std::tan(Radians(kFieldOfView / 2));
    camera_.SetPose(centre - turn * kForward * distance, turn);
    // Draws without letting time pass, so poses set by the caller hold. It must come after the
    // camera is placed and before the capture.
    runtime_.Frame(0);
    const Image picture = Renderer::Current().Capture();
    return picture.Scaled(picture.width / kOversampling, picture.height / kOversampling);
}

void SaveSheet(const std::vector<Cell>& cells, int columns, const std::string& path) {
    // The first cell sets the size for all, and others are drawn to fit it. There must be at least
    // one: at throws on an empty list.
    const int width = cells.at(0).picture.width, height = cells.at(0).picture.height;
    const int count = static_cast<int>(cells.size());
    // Rows are rounded up: 23 cells in 10 columns take (23 + 9) / 10 = 3 rows, and the unused
    // places keep the ground colour.
    Painter sheet(width * columns, height * ((count + columns - 1) / columns), kFloor);
    for (int i = 0; i < count; ++i) {
        const Vec2 size(width, height), corner = size * Vec2(i % columns, i / columns);
        sheet.Draw(cells[i].picture, corner, size);
        sheet.Text(cells[i].caption, corner + Vec2(size.x / 2, 10), {.size = 13, .maxWidth = size.x - 6});
        sheet.Fill(kCaption);
    }
    const Bytes file = EncodeJpeg(sheet.ToImage());
    files::Replace(path, std::string(file.begin(), file.end()));
}

}  // namespace tw::sheets
