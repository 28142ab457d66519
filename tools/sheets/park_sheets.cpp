/*
 * Sets up a park in a studio and photographs it, either as a sheet of four views or as a single
 * thumbnail. Both ways go through SetStage, which readies the scene and returns its editor, and
 * then Build, which fills that editor from a file or a seed. The sheet measures the standing
 * objects to choose its framing, while the thumbnail has a fixed view.
 */
#include "sheets/park_sheets.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "content/jibs/jib_design.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/camera.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "park/park_generator.hpp"
#include "scenes/park_objects.hpp"
#include "scenes/scenes.hpp"
#include "sheets/scratch_device.hpp"
#include "sheets/studio.hpp"
#include "state/db.hpp"

namespace tw::sheets {
namespace {

constexpr int kWidth = 900, kHeight = 700;
constexpr float kMargin = 1.08f, kSmallestSpan = 10;

struct Angle {
    const char* caption;
    Vec3 angles;
    // Divides the span, so a larger zoom brings the camera closer: at 1.35 a span of 100 m becomes
    // 74 m.
    float zoom;
};

constexpr Angle kAngles[] = {{"toward +z", {32, 20, 0}, 1.35f},
                             {"toward -x", {32, 250, 0}, 1.35f},
                             {"toward -z, low", {16, 150, 0}, 1.7f}};

// A featured park's showpiece stands at its origin.
constexpr int kThumbnailSide = 512;
constexpr Vec3 kThumbnailAngles{26, 212, 0}, kThumbnailCentre{0, 4, 0};
constexpr float kThumbnailFieldOfView = 64, kThumbnailSpan = 28;

/// Clears the studio for a park under the open sky.
ParkEditor& SetStage(Studio& studio, int missionId) {
    RegisterResources();
    Scene& scene = studio.GetScene();
    scene.Find("Floor")->SetActive(false);
    Camera::Main(scene)->background.reset();

    ParkEditor& editor = AddParkEditor(scene);
    // Pictures of a large park are taken from far away, about twice the span, so the haze is moved
    // well beyond that.
    editor.skySunny.hazeDistance = editor.skyWhite.hazeDistance = 1e4f;
    editor.ShowSurroundings(missionId);
    return editor;
}

void Build(ParkEditor& editor, const std::string& park) {
    // Neither stock nor limit applies to a mission's park.
    DB::instance().gameMode = DB::GameMode::MISSIONPARK;
    // Text that reads as a number is a seed, even if a file has that name; a path such as ./12
    // reaches the file instead.
    if (const auto seed = text::ParseInt(park)) {
        // Reseeded right before generating, so that random numbers drawn earlier do not alter the
        // park of a seed.
        Rng() = Random(*seed);
        editor.generator->Generate(false);
    } else if (!editor.deployPark(files::Read(park))) {
        throw std::runtime_error(park + " is no park");
    }
}

/// The corners of the box round all objects.
std::pair<Vec3, Vec3> Extent(const std::vector<SceneObject*>& objects) {
    // Starts from an object rather than from zero, or a park away from the origin would have its
    // box stretched to reach it. Without objects both corners are zero.
    Vec3 low = objects.empty() ? kZero : objects.front()->Position(), high = low;
    for (const SceneObject* object : objects) {
        const Bounds& bounds = FindJibDesign(jib::CatalogueId(*object))->bounds;
        for (int i = 0; i < 8; ++i) {
            // The three bits of i pick the corner: 5 gives (1, 0, 1), and so half the size to the
            // right, down and forward of the centre. ToWorld then places it as the object really
            // stands, turned or not.
            const Vec3 side = Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f;
            const Vec3 corner = object->ToWorld(bounds.Centre() + bounds.Size() * side);
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    return {low, high};
}

}  // namespace

void DrawPark(const std::string& park, const ParkView& view, const std::string& path) {
    const ScratchDevice device;
    Studio studio(kWidth, kHeight);
    ParkEditor& editor = SetStage(studio, view.missionId);
    Build(editor, park);

    const std::vector<SceneObject*> objects = editor.jibList->Standing();
    const auto [low, high] = Extent(objects);
    const Vec3 size = high - low;
    const Vec3 centre = view.at.empty() ? (low + high) / 2.0f : Vec3(view.at[0], view.at[1], view.at[2]);
    // Seen from above, z runs up the picture and x across, so x is scaled by the picture's shape.
    // A park of 90 by 40 m and 5 m high needs max(40, 70, 5, 10) = 70, with the margin 75.6 m. The
    // smallest span keeps an empty park from giving zero.
    const float span = view.span > 0
                           ? view.span
                           : kMargin * std::max({size.z, size.x * kHeight / kWidth, size.y, kSmallestSpan});
    // Tied to the span because the camera's distance is too: about 2 spans from above, and 1.2 at
    // the closest zoom.
    Camera::Main(studio.GetScene())->nearClip = span / 20;

    std::vector<Cell> cells;
    cells.push_back({studio.Shoot({90, 0, 0}, centre, span),
                     fmt::format("{} objects; {:.0f} m high round x {:.0f}, z {:.0f}; x right, z up",
                                 objects.size(), span, centre.x, centre.z)});
    for (const Angle& angle : kAngles) {
        cells.push_back({studio.Shoot(angle.angles, centre, span / angle.zoom), angle.caption});
    }
    SaveSheet(cells, 2, path);
}

Image ParkThumbnail(const std::string& park) {
    const ScratchDevice device;
    Studio studio(kThumbnailSide, kThumbnailSide);
    Build(SetStage(studio, -1), park);
    Camera& camera = *Camera::Main(studio.GetScene());
    // Shoot still works out its distance from the studio's own 28 degrees. The span of 28 thus
    // puts the camera some 56 m away, and this wider lens shows about 70 m from top to bottom
    // there.
    camera.fieldOfView = kThumbnailFieldOfView;
    camera.nearClip = 1;
    return studio.Shoot(kThumbnailAngles, kThumbnailCentre, kThumbnailSpan);
}

}  // namespace tw::sheets
