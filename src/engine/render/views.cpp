/*
 * Turns a camera or a studio shot into a draw list: the view and environment are set up, then the
 * stage's drawables are collected into it. A camera's view is taken from its object and settings.
 * A shot first builds its model in the studio scene; with a standpoint the view is placed before
 * collecting, and without one it is framed afterwards.
 */
#include "engine/render/views.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/stage.hpp"
#include "engine/render/studio_shot.hpp"
#include "engine/scene/scene.hpp"

namespace tw {
namespace {

constexpr float kStudioFieldOfView = 24;
constexpr float kOutdoorFieldOfView = 50, kOutdoorNearClip = 1, kHorizon = 4000;
constexpr float kStudioShareFilled = 0.9f;
/// As the camera sees it: over the photographer's left shoulder.
constexpr Vec3 kStudioSun{-0.55f, 0.62f, -0.56f};

std::vector<Vec3> Corners(const Bounds& box) {
    std::vector<Vec3> corners;
    // The bits of i choose low or high for x, y and z: 5 is binary 101, so high x, low y, high z.
    for (int i = 0; i < 8; ++i)
        corners.push_back(glm::mix(box.low, box.high, Vec3(i & 1, i >> 1 & 1, i >> 2)));
    return corners;
}

/// Where the list's vertices are in the world; a skinned one goes with its first bone.
std::vector<Vec3> ShownPoints(const DrawList& list) {
    std::vector<Vec3> points;
    for (const Piece& piece : list.pieces) {
        const Mesh& mesh = **piece.mesh;
        const auto [first, count] = mesh.subMeshes[piece.subMesh];
        // A vertex shared by several triangles is added several times, which does not change the
        // bounds taken later.
        for (const std::uint32_t i : std::span(mesh.indices).subspan(first, count)) {
            const Mat4& matrix =
                piece.firstBone < 0 ? piece.matrix : list.bones[piece.firstBone + mesh.skin[i].bones[0]];
            points.push_back(TransformPoint(matrix, mesh.vertices[i].position));
        }
    }
    return points;
}

/// Moves the view, without turning it, to the nearest place from which it sees all the points.
void Frame(View& view, const std::vector<Vec3>& points) {
    if (points.empty()) return;
    // Half the picture's height per unit of depth, made smaller to leave a margin; the width
    // follows from the aspect ratio.
    const float upSlope = std::tan(Radians(view.fieldOfView) / 2) * kStudioShareFilled;
    const Vec2 slope(upSlope * view.pixelSize.x / view.pixelSize.y, upSlope);
    // Each side of the view is pushed in until it touches a point.
    Bounds seen, lowSides, highSides;
    for (const Vec3& point : points) {
        const Vec3 turned = glm::conjugate(view.rotation) * point;
        seen.Include(turned);
        // A point is inside while its x is within slope * (z - depth) of the centre, so x + slope
        // * z bounds the low side and x - slope * z the high one. For x = -1 and 1 at z = 0 with
        // slope 0.2, low is -1, high is 1 and depth is -5.
        lowSides.Include(Vec3(Vec2(turned) + slope * turned.z, 0));
        highSides.Include(Vec3(Vec2(turned) - slope * turned.z, 0));
    }
    const Vec2 low(lowSides.low), high(highSides.high);
    const Vec2 depths = (low - high) / (2.0f * slope);
    // The smaller depth is farther back, so both width and height fit.
    const float depth = std::min(depths.x, depths.y);
    view.position = view.rotation * Vec3((low + high) / 2.0f, depth);
    // The clip planes leave room around the points, for parts of the model outside a given focus:
    // points 5 away give 1.25 and 30.
    view.nearClip = std::max((seen.low.z - depth) / 4, 0.01f);
    view.farClip = (seen.high.z - depth) * 4 + 10;
}

void StandOutdoors(DrawList& list, Vec3 standpoint, const Stage& stage) {
    list.view.position = standpoint;
    list.view.fieldOfView = kOutdoorFieldOfView;
    list.view.nearClip = kOutdoorNearClip;
    list.view.farClip = kHorizon;
    list.view.background.reset();
    // Replaces the studio sun too, so it has to come after that is set, and after the model is
    // built, which may change the stage's environment.
    list.environment = stage.environment;
}

}  // namespace

DrawList ListFor(const Camera& camera) {
    Stage& stage = camera.GetScene().Get<Stage>();
    DrawList list{.view = {camera.Object().DrawnPosition(), camera.Object().DrawnRotation(),
                           camera.fieldOfView, camera.nearClip, camera.farClip, camera.PixelSize(),
                           camera.layers, camera.isGlowOn, camera.background},
                  .environment = stage.environment};
    stage.Collect(list);
    return list;
}

DrawList ListFor(const StudioShot& shot, Scene& studio) {
    studio.Instantiate(Template{"model", shot.build});
    DrawList list{.view = {.rotation = FromEuler(shot.viewAngles),
                           .fieldOfView = kStudioFieldOfView,
                           .pixelSize = Vec2(shot.width, shot.height),
                           .background = shot.background}};
    // Turned with the camera, so the light falls on the picture from the same side at any view
    // angle.
    list.environment.sun.direction = list.view.rotation * kStudioSun;
    if (shot.standpoint) StandOutdoors(list, *shot.standpoint, studio.Get<Stage>());
    studio.Get<Stage>().Collect(list);
    // Framing has to follow Collect, because ShownPoints reads the collected pieces.
    if (!shot.standpoint) Frame(list.view, shot.focus ? Corners(*shot.focus) : ShownPoints(list));
    return list;
}

}  // namespace tw
