/*
 * Draws small scenes into an offscreen window and checks the colours of the pixels that come back.
 * Most tests lay flat tiles, ask the camera where a world point falls on the screen, run a frame
 * and read that pixel from a capture. The renderer has to be attached to the window before
 * anything is captured, and a change to the scene shows only after another frame. The shadow edge
 * test reads a whole captured image instead and measures how far an edge strays from a straight
 * line.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/host/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/stage.hpp"
#include "engine/render/studio_shot.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {
namespace {

constexpr Color kRed = Rgb(0xff0000), kBlue = Rgb(0x0000ff);

/// A level square metre that faces up, on one bone.
MeshPtr Tile() {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Texture rows run against z: uv (0, 0) lands at (-0.5, 0, 0.5) and uv (1, 1) at (0.5, 0,
        // -0.5).
        mesh->vertices.push_back({.position = {uv.x - 0.5f, 0, 0.5f - uv.y}, .uv = uv});
        mesh->bounds.Include(mesh->vertices.back().position);
    }
    // Both triangles go round clockwise as seen from above; reversing the order of one would turn
    // it to face down.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->subMeshes = {{0, 6}};
    // One skin entry for each of the four vertices and an identity bind pose let the same mesh
    // serve both plain and skinned renderers.
    mesh->skin.resize(4);
    mesh->bindPoses = {Mat4(1)};
    return mesh;
}

MaterialPtr Unlit(Color color) {
    return MakeMaterial({.color = color, .isLit = false});
}

// Measures the distance between the colours, so slight rounding passes, while red and blue lie
// about 1.4 apart.
bool Is(Pixel pixel, Color color) {
    const Color seen = ToColor(pixel);
    return glm::distance(Vec3(seen.r, seen.g, seen.b), Vec3(color.r, color.g, color.b)) < 0.1f;
}

/// A camera that looks straight down on the origin, against black.
class Drawing : public testing::Test {
protected:
    // The members are built before this body runs, so the window and the camera are there to be
    // attached and posed.
    Drawing() {
        Renderer::Current().Attach(window, Renderer::Pace::CapturesOnly);
        camera.Object().SetPose({0, 10, 0}, FromEuler({90, 0, 0}));
        camera.background = kBlack;
    }

    SceneObject& Lay(Vec3 position, Vec3 scale, MaterialPtr material) {
        SceneObject& object = scene.Create("tile");
        object.SetLocal({.position = position, .scale = scale});
        object.Add<MeshRenderer>(Tile(), std::move(material));
        return object;
    }

    // Runs a frame first, so that the capture shows the scene as it now stands. Each reading
    // therefore also moves time on by a sixtieth of a second.
    Pixel SeenOnScreen(glm::ivec2 point) {
        runtime.Frame(1.0 / 60);
        return Renderer::Current().Capture().At(point.x, point.y);
    }
    Pixel SeenAt(Vec3 point) { return SeenOnScreen(Vec2(camera.WorldToScreenPoint(point))); }

    // The order matters: the scene and the camera come out of the runtime, and members are
    // destroyed from last to first, so the window outlives them.
    Window window{{.width = 320, .height = 180, .isOffscreen = true}};
    Runtime runtime;
    Scene& scene = runtime.CurrentScene();
    Camera& camera = scene.Create("camera").Add<Camera>();
};

TEST_F(Drawing, ThingsAreSeenWhereTheCameraSaysMirroredOrNot) {
    Lay({4, 0, 2}, kOne, Unlit(kRed));
    // A scale of -1 along x reverses the winding of the triangles, so a renderer that drops back
    // faces has to allow for it or lose the tile.
    SceneObject& mirrored = Lay({-4, 0, -2}, {-1, 1, 1}, Unlit(kBlue));
    EXPECT_TRUE(Is(SeenAt({4, 0, 2}), kRed));
    EXPECT_TRUE(Is(SeenAt({-4, 0, -2}), kBlue));
    // The tile stays where it is, so the black that is seen next comes from its layer alone.
    mirrored.layer = Layer::Preview;
    EXPECT_TRUE(Is(SeenAt({-4, 0, -2}), kBlack));

    const Ray ray = camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint({4, 0, 2})));
    // The camera stands at (0, 10, 0), so the way from it to (4, 0, 2) is (4, -10, 2).
    EXPECT_LT(AngleBetween(ray.direction, Vec3(4, -10, 2)), 0.1f);
}

TEST_F(Drawing, ShadowsFollowWhatCastsThemNearAndFarAndCanBeSwitchedOff) {
    Sun& sun = scene.Get<Stage>().environment.sun;
    // Points towards the sun: three times (1, 1, 0) leads from the origin to (3, 3, 0), the middle
    // of the roof.
    sun.direction = {1, 1, 0};
    Lay(kZero, Vec3(200), MakeMaterial());
    SceneObject& roof = Lay({3, 3, 0}, Vec3(3), MakeMaterial());
    const auto isShaded = [&] { return SeenAt(kZero).r < 200; };
    for (const float cameraHeight : {10.0f, 60.0f}) {
        // From either height the line of sight to the origin passes the roof's level at x = -1.5,
        // clear of the roof, which spans x from 1.5 to 4.5.
        camera.Object().SetPosition({-cameraHeight / 2, cameraHeight, 0});
        roof.SetPosition({3, 3, 0});
        EXPECT_TRUE(isShaded()) << cameraHeight;
        // The roof now spans z from 3.5 to 6.5, so its shadow misses the origin.
        roof.SetPosition({3, 3, 5});
        EXPECT_FALSE(isShaded()) << cameraHeight;
    }
    roof.SetPosition({3, 3, 0});
    sun.castsShadows = false;
    EXPECT_FALSE(isShaded());
}

/// Where, along each row, a shadow's straight edge is drawn, and how far the worst row strays from the
/// straight line through them all, in pixels across that line: half a step where the edge is stepped.
float StairsAlongShadowEdge(const Image& image, int fromRow, int toRow, float lit, float shaded) {
    std::vector<Vec2> crossings;
    const float middle = (lit + shaded) / 2;
    for (int y = fromRow; y < toRow; ++y) {
        const auto brightness = [&](int x) { return static_cast<float>(image.At(x, y).g); };
        for (int x = 1; x < image.width; ++x) {
            if (brightness(x - 1) >= middle && brightness(x) < middle) {
                // Places the crossing between two pixels: with a middle of 100, a fall from 120 at
                // x = 9 to 80 at x = 10 gives a share of 0.5 and a crossing at 9.5. The divisor is
                // above zero, since the left pixel is at least the middle and the right one below
                // it.
                const float share = (brightness(x - 1) - middle) / (brightness(x - 1) - brightness(x));
                crossings.emplace_back(static_cast<float>(x - 1) + share, static_cast<float>(y));
                break;
            }
        }
    }
    // Too few crossings prove nothing about an edge, so the answer is one that fails every upper
    // bound.
    if (crossings.size() < 20) return std::numeric_limits<float>::infinity();
    // x = a y + b, by least squares.
    float sy = 0, sx = 0, syy = 0, sxy = 0;
    for (const Vec2& c : crossings) sy += c.y, sx += c.x, syy += c.y * c.y, sxy += c.x * c.y;
    const auto n = static_cast<float>(crossings.size());
    // x is fitted as a function of y because a row gives at most one crossing, and an upright edge
    // would have no finite slope the other way round. The rows all differ, so the divisor is not
    // zero.
    const float a = (n * sxy - sy * sx) / (n * syy - sy * sy), b = (sx - a * sy) / n;
    float worst = 0;
    for (const Vec2& c : crossings) worst = std::max(worst, std::abs(c.x - (a * c.y + b)));
    // Turns a distance along the row into one across the line: at a slope of 1, one pixel along
    // the row is about 0.71 across.
    return worst / std::sqrt(1 + a * a);
}

TEST(ShadowEdges, RunStraightAtTheGamesSizeRoundTheSkaterAndAhead) {
    Window window{{.width = 1280, .height = 720, .isOffscreen = true}};
    Runtime runtime;
    Renderer::Current().Attach(window, Renderer::Pace::CapturesOnly);
    Scene& scene = runtime.CurrentScene();
    Camera& camera = scene.Create("camera").Add<Camera>();
    const Vec3 sun = glm::normalize(Vec3(0.3f, 1, -0.5f));
    scene.Get<Stage>().environment.sun.direction = sun;
    SceneObject& ground = scene.Create("ground");
    ground.SetLocal({.scale = Vec3(400)});
    ground.Add<MeshRenderer>(Tile(), MakeMaterial());
    // A roof turned against the map's texels, so that its shadow's edges run aslant of them.
    SceneObject& roof = scene.Create("roof");
    roof.Add<MeshRenderer>(Tile(), MakeMaterial());

    // As the follow camera sees the ground from a skater's height.
    for (const float ahead : {6.0f, 12.0f}) {
        roof.SetLocal({.position = {0, 2, ahead}, .rotation = FromEuler({0, 27, 0}), .scale = Vec3(6)});
        const Vec3 eye(4, 1 + ahead / 5, 0), shadow = Vec3(0, 0, ahead) - sun * (2 / sun.y);
        camera.Object().SetPose(eye, LookRotation(shadow + Vec3(1.5f, 0, 0) - eye));
        runtime.Frame(1.0 / 60);
        const Image image = Renderer::Current().Capture();

        // The shadow's left side: from its leftmost corner to the neighbour farthest up or down.
        std::vector<Vec2> corners;
        for (const Vec2& local :
             {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)}) {
            const Vec3 top = roof.ToWorld({local.x, 0, local.y});
            // Slides a corner of the roof along the sunlight down to the ground; from a height of
            // 2 that is a shift of (-0.6, -2, 1).
            corners.emplace_back(camera.WorldToScreenPoint(top - sun * (top.y / sun.y)));
        }
        const auto left = std::ranges::min_element(corners, {}, &Vec2::x) - corners.begin();
        // The corners are listed going round the roof, so one and three places on are the
        // neighbours of the leftmost and two places on is the opposite corner.
        const Vec2 from = corners[left], a = corners[(left + 1) % 4], b = corners[(left + 3) % 4];
        // minmax returns references, which hold here because both values belong to named corners;
        // a temporary would be gone by the next line.
        const auto rows = std::minmax(from.y, (std::abs(a.y - from.y) > std::abs(b.y - from.y) ? a : b).y);
        const Vec2 inside = glm::mix(from, corners[(left + 2) % 4], 0.5f);
        const float lit = image.At(RoundToInt(from.x) - 20, RoundToInt(from.y)).g;
        const float shaded = image.At(RoundToInt(inside.x), RoundToInt(inside.y)).g;
        // The edge is sought at the level midway between these two, which means nothing unless
        // they clearly differ, so the test stops here otherwise.
        ASSERT_GT(lit, shaded + 40) << ahead;
        // Four rows are left out at either end, away from the corners, where another side of the
        // shadow meets this one. The bound allows steps of up to 1.5 pixels, as a stepped edge
        // strays by half a step.
        EXPECT_LT(StairsAlongShadowEdge(image, RoundToInt(rows.first) + 4, RoundToInt(rows.second) - 4, lit,
                                        shaded),
                  0.75f)
            << "m ahead: " << ahead;
    }
}

TEST_F(Drawing, ASkaterAFewBoxesAheadStillCastsAShadow) {
    // The coarse box keeps its shadows from frame to frame, so it leaves out figures, which move.
    const Vec3 sun = glm::normalize(Vec3(0.3f, 1, -0.5f));
    scene.Get<Stage>().environment.sun.direction = sun;
    Lay(kZero, Vec3(400), MakeMaterial());
    // Looking along a side of the finer boxes, which are square as the sun sees them.
    const Vec3 along = glm::normalize(Flat(LookRotation(-sun) * Vec3(1, 0, 0)));
    camera.fieldOfView = 10;  // so that a far shadow, seen aslant, covers some pixels
    for (const float ahead : {5.0f, 23.5f}) {
        const Vec3 shadow = along * ahead, eye(0, 3, 0);
        SceneObject& bone = scene.Create("bone");
        // Hangs the bone 1.5 m up, on the line from the shadow's middle towards the sun, so that
        // the shadow falls on the point looked at.
        bone.SetLocal({.position = shadow + sun * (1.5f / sun.y), .scale = Vec3(1.6f)});
        SceneObject& figure = scene.Create("figure");
        figure.Add<SkinnedMeshRenderer>(Tile(), MakeMaterial()).bones = {bone};
        camera.Object().SetPose(eye, LookRotation(shadow - eye));
        const float shaded = SeenAt(shadow).g;
        // The mesh vanishes with its bone, so the second reading shows the same ground from the
        // same pose without the shadow.
        bone.Destroy();
        EXPECT_LT(shaded + 40, SeenAt(shadow).g) << "m ahead: " << ahead;
        figure.Destroy();
    }
}

TEST_F(Drawing, ASkinnedMeshGoesWithItsBoneAndVanishesWithIt) {
    SceneObject& bone = scene.Create("bone");
    bone.SetLocal({.position = {3, 0, 0}, .scale = {-1, 1, 1}});
    // The skin's own object stays at the origin, so the tile can be seen at x = 3 only by
    // following the bone.
    scene.Create("skin").Add<SkinnedMeshRenderer>(Tile(), Unlit(kRed)).bones = {bone};
    EXPECT_TRUE(Is(SeenAt({3, 0, 0}), kRed));
    bone.Destroy();
    EXPECT_TRUE(Is(SeenAt({3, 0, 0}), kBlack));
}

TEST_F(Drawing, AWorldSizedTextureIsPaintedOnceWhenDrawnAndDoesNotStretch) {
    int paintings = 0;
    const MaterialPtr stripes = Unlit(kWhite);
    stripes->isWorldSized = true;
    // Half a repeat per metre makes the picture two metres long. Its first eight pixels are blue,
    // so even metres are blue and odd ones red, however far the tile is scaled.
    stripes->tiling = Vec2(0.5f);
    stripes->texture = Texture::Painted([&paintings] {
        ++paintings;
        Image image(16, 1, kRed);
        std::fill_n(image.pixels.begin(), 8, ToPixel(kBlue));
        return image;
    });
    Lay({3, 0, 0}, {6, 1, 2}, stripes);
    // Nothing is captured in this frame, so nothing is drawn and the painter has not yet been
    // called.
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(paintings, 0);
    for (int metre = 0; metre < 6; ++metre)
        EXPECT_TRUE(Is(SeenAt({metre + 0.5f, 0, 0}), metre % 2 ? kRed : kBlue)) << metre;
    EXPECT_EQ(paintings, 1);
}

TEST_F(Drawing, ATextureThatWasLetGoForOthersComesBack) {
    int paintings = 0;
    const TexturePtr first = Texture::Painted([&paintings] {
        ++paintings;
        return Image(4, 4, kRed);
    });
    const MaterialPtr material = Unlit(kWhite);
    Lay(kZero, kOne, material);
    material->texture = first;
    EXPECT_TRUE(Is(SeenAt(kZero), kRed));

    // Keeps every picture held, so that room for new ones cannot come from textures that nobody
    // uses any more.
    std::vector<TexturePtr> others;
    while (others.size() < 10) {
        material->texture =
            others.emplace_back(Texture::Painted([] { return Image(2048, 2048, kBlue); }, kFlatPicture));
        EXPECT_TRUE(Is(SeenAt(kZero), kBlue));
    }
    material->texture = first;
    EXPECT_TRUE(Is(SeenAt(kZero), kRed));
    // Once for the first sight and once for the return, so a painter must be able to run again for
    // as long as its texture lives.
    EXPECT_EQ(paintings, 2);
}

TEST_F(Drawing, TheOverlayIsClippedAndShowsASnapshotTheRightWayUp) {
    const auto build = [](SceneObject& model) {
        // Looking straight down, forward is up in the picture, so the red child belongs in the
        // upper half and its blue parent in the lower.
        model.AddChild("far", kForward).Add<MeshRenderer>(Tile(), Unlit(kRed));
        model.Add<MeshRenderer>(Tile(), Unlit(kBlue));
    };
    const TexturePtr snapshot = Texture::Snapshot({.build = build, .viewAngles = {90, 0, 0}});
    scene.Get<Stage>().paintOverlay = [&](Overlay& overlay) {
        overlay.PushClip({{0, 0}, {100, 120}});
        overlay.Add({{0, 0}, {320, 180}}, kWhite);
        overlay.Add({{0, 0}, {100, 100}}, kWhite, snapshot);
    };
    EXPECT_TRUE(Is(SeenOnScreen({50, 25}), kRed));
    EXPECT_TRUE(Is(SeenOnScreen({50, 75}), kBlue));
    // The model is one metre wide and two deep, so a square picture leaves its sides empty and the
    // white beneath shows through.
    EXPECT_TRUE(Is(SeenOnScreen({5, 50}), kWhite));
    // Lies inside the white rectangle but below the clip, which ends at 120.
    EXPECT_TRUE(Is(SeenOnScreen({50, 130}), kBlack));
}

}  // namespace
}  // namespace tw
