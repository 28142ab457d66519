/*
 * Builds the sea: a plane of moving water with islands, sailing boats and balloons round it.
 * BuildSea gives one water material to both the plane and Ripples, which shifts its two texture
 * layers in every frame; with separate materials the water would stand still. Islands and boats
 * are modelled at their first drawing, and each modeller seeds its own Random, so the layout does
 * not depend on what is drawn first.
 */
#include "content/effects/effects.hpp"
#include "content/surroundings/scenery.hpp"
#include "content/surroundings/surroundings.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"

namespace tw {
namespace {

using namespace scenery;

constexpr float kRippleRepeat = 22;
constexpr float kSeaSize = 7000;

/// Bright seams between soft cells, as on the surface of a pool.
Image PaintRipples() {
    constexpr int kSide = 256, kCells = 7;
    Random random(2);
    Vec2 seeds[kCells][kCells];
    for (auto& row : seeds) {
        for (Vec2& seed : row) seed = Vec2{random.Value(), random.Value()};
    }
    Image image(kSide, kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        // The place in the picture as two angles. The sines below take whole multiples of them, so
        // the distortion meets itself at the edges.
        const Vec2 turn = Vec2(i % kSide, i / kSide) * (2 * kPi / kSide);
        // The added 7 keeps the cells positive, from 5 upward even for the neighbours. So the cast
        // rounds down and the remainders are valid indices, which wrap the seeds round the
        // picture.
        const Vec2 at = turn * (kCells / (2 * kPi)) +
                        0.14f * Vec2(std::sin(5 * turn.y), std::sin(6 * turn.x)) + float{kCells};
        float nearest = 9, second = 9;
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            const glm::ivec2 cell = glm::ivec2(at) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
            const float distance = glm::distance(at, Vec2(cell) + seeds[cell.y % kCells][cell.x % kCells]);
            // Must come before the next line, as it needs the old nearest. With 0.5 and 0.8 so
            // far, a distance of 0.3 moves 0.5 to second and then becomes nearest.
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
        const Color deep = Mix(Rgb(0x1492d6), Rgb(0x2cb9e2), Clamp01(nearest));
        // Where two seeds are equally near, the seam colour has its full 0.85. At a difference of
        // 0.2 it is down to about 0.035.
        image.pixels[i] = ToPixel(Mix(deep, Rgb(0xc8f8ff), 0.85f * std::exp(-16 * (second - nearest))));
    }
    return image;
}

class Ripples final : public Component {
public:
    explicit Ripples(MaterialPtr water) : water_(std::move(water)) {}

    void OnFrame() override {
        // Whole repeats look alike, so only the fraction is kept and the offset stays small
        // however long the sea is shown.
        water_->offset = glm::fract(water_->offset + Vec2(0.018f, 0.007f) * Time::Delta());
        water_->secondOffset = glm::fract(water_->secondOffset + Vec2(0.012f, -0.014f) * Time::Delta());
    }

private:
    MaterialPtr water_;
};

void Island(MeshBuilder& mesh, Random& random, float radius, bool hasLighthouse) {
    const float height = radius * random.Range(0.25f, 0.5f);
    mesh.Paint(Rgb(0xf7e3a8)).Lathe({{radius * 1.15f, -0.5f}, {radius * 0.9f, 3}, {0, 3}}, 14);
    Hill(mesh, kUp * 2.5f, radius * 0.9f, height, Rgb(0x6fc455));
    // The hill's top is at height + 2.5, so the tower's foot is sunk into it and shows no gap on
    // the curve.
    if (hasLighthouse) Lighthouse(mesh, kUp * height, 48);
    for (int i = 0; i < 9; ++i) {
        Tree(mesh, random, Bearing(random.Range(0.0f, 360.0f), radius * 0.75f) + kUp * 3.0f,
             random.Range(12.0f, 20.0f));
    }
    for (int i = 0; i < 2; ++i) {
        House(mesh.Push({radius * (0.4f * i - 0.2f), 3, -radius * 0.82f}), random, 8);
        mesh.Pop();
    }
}

void SailingBoat(MeshBuilder& mesh, Color sail) {
    mesh.Paint(kWhite).ExtrudeX({{-7, 2}, {9, 2.3f}, {5, -0.5f}, {-6, -0.5f}}, -2, 2);
    mesh.ExtrudeX({{0.6f, 3.5f}, {0.6f, 20}, {-7, 3.5f}}, -0.1f, 0.1f);
    mesh.Paint(sail).ExtrudeX({{1.4f, 3}, {8.5f, 3}, {1.4f, 17}}, -0.1f, 0.1f);
}

void ModelBoats(MeshBuilder& mesh) {
    constexpr Color kSails[] = {Rgb(0xef4b45), Rgb(0xffc233), Rgb(0xff7eb0), Rgb(0xff8a3c)};
    Random random(6);
    // The uneven steps give between 8 and 17 boats.
    for (float heading = 0; heading < 360; heading += random.Range(22.0f, 50.0f)) {
        // The extra 90 degrees turn the boat along the circle on which the Spinner carries it, and
        // the 6 make it heel.
        mesh.Push(Bearing(heading, kOpenRadius + random.Range(15.0f, 70.0f)), {0, heading + 90, 6});
        SailingBoat(mesh, Pick(random, kSails));
        mesh.Pop();
    }
}

}  // namespace

MaterialPtr MakeWaterMaterial() {
    const TexturePtr ripples = Texture::Painted(PaintRipples);
    return MakeMaterial(
        {.name = "water", .texture = ripples, .tiling = Vec2(1 / kRippleRepeat), .secondTexture = ripples});
}

void scenery::BuildSea(SceneObject& sea) {
    sea.SetLocalPosition(kUp * kSeaLevel);
    const MaterialPtr water = MakeWaterMaterial();
    AddModel(
        sea, "sea", [](MeshBuilder& mesh) { mesh.Plane(kZero, Vec2(kSeaSize)); }, water)
        .receivesShadow = true;
    sea.Add<Ripples>(water);
    AddSplash(sea);

    constexpr int kIslands = 9;
    for (int i = 0; i < kIslands; ++i) {
        // The number is captured by value because the modeller runs after the loop has ended. It
        // also goes into the key, or all islands would share one mesh.
        AddModel(sea, "island" + std::to_string(i), [i](MeshBuilder& mesh) {
            Random random(70 + i);
            const float heading = 360.0f * i / kIslands + random.Range(-10.0f, 10.0f),
                        radius = random.Range(55.0f, 120.0f);
            // The beach reaches 1.15 radii out, less than the smallest factor of 1.2, so the shore
            // stays more than 90 beyond kOpenRadius. A radius of 100 at 1.2 puts the middle 210
            // beyond it and the shore 95.
            mesh.Push(Bearing(heading, kOpenRadius + 90 + radius * random.Range(1.2f, 3.0f)),
                      {0, heading, 0});
            Island(mesh, random, radius, i % 3 == 1);
            // In the island's turned frame +z points away from the origin, so the mountain rises
            // far behind the island.
            if (i % 2 == 0) Mountain(mesh, random, {200, -2, 900}, 420, random.Range(170.0f, 280.0f));
        });
    }
    SceneObject& boats = sea.AddChild("boats");
    boats.Add<Spinner>(Vec3(0, 0.5f, 0));
    AddModel(boats, "boats", ModelBoats);
    AddBalloons(sea);
}

}  // namespace tw
