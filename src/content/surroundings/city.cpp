/*
 * Builds the surroundings of the square: streets with their markings, and houses on four sides.
 * ModelStreets and ModelStretch work as if a side lay towards positive z, and turns of 90 degrees
 * carry that round the square. BuildCity divides a side into stretches, each modelled with its own
 * seed, and gives the whole side one collider. Positions are relative to the city object, which
 * sits at kCityCentre.
 */
#include "content/surroundings/scenery.hpp"
#include "content/surroundings/surroundings.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw::scenery {
namespace {

// From the centre outward: the square, a road, a pavement, and the house fronts.
constexpr float kRoadEnd = kCityHalfSize + 12;
constexpr float kFronts = kRoadEnd + 8;
constexpr float kBlockDepth = 20;
constexpr float kSolidHeight = 200;
constexpr int kStretches = 3;
constexpr float kStretchLength = 2 * kFronts / kStretches;
constexpr float kPaintHeight = 0.03f;
constexpr Color kGaudy[] = {Rgb(0xef4b45), Rgb(0xffc233), Rgb(0x22b8b0), Rgb(0x4d8df0), Rgb(0xff7eb0)};

/// A window front with a striped awning, at the foot of a house whose front lies at z = 0.
void Shop(MeshBuilder& mesh, Random& random, float width) {
    const Color color = Pick(random, kGaudy);
    mesh.Paint(color.Shaded(0.8f)).Box({0, 2.2f, 0}, {width, 4.4f, 0.3f});
    mesh.Paint(Rgb(0x8cc8ee)).Box({0, 1.7f, 0}, {width - 2, 2.4f, 0.5f});
    // Stripes are 2 wide and start at the left edge: a width of 16 takes 8 of them, from -8 to 8.
    // The awning slopes from 4.4 down to 3 while reaching out over the pavement, towards negative
    // z.
    const int stripes = static_cast<int>(width / 2);
    for (int i = 0; i < stripes; ++i) {
        const float left = 2 * i - width / 2, right = left + 2;
        mesh.Paint(i % 2 == 0 ? color : kWhite)
            .Quad({left, 4.4f, -0.2f}, {right, 4.4f, -0.2f}, {right, 3, -1.6f}, {left, 3, -1.6f});
    }
}

void ModelStretch(MeshBuilder& mesh, int seed, float from) {
    Random random(seed);
    const float to = from + kStretchLength;
    for (float x = from; x < to;) {
        float width = static_cast<float>(4 * random.Range(4, 8));
        // A house takes the whole rest if less than 16, the narrowest width drawn, would remain.
        // With 40 left and 28 drawn, 12 would be over, so the house becomes 40 wide.
        if (to - x < width + 16) width = to - x;
        mesh.Push({x + width / 2, 0, kFronts});
        Shop(mesh, random, width);
        Tower(mesh.Push(kForward * (kBlockDepth / 2)), random, {width, 4 * random.Range(4, 12), kBlockDepth});
        // This push builds on the one before, so the tall tower stands 44 to 90 behind the fronts.
        // The three pushes need the three pops below, or the next house would be displaced.
        Tower(mesh.Push(kForward * random.Range(34.0f, 80.0f)), random, {24, 4 * random.Range(12, 32), 24});
        mesh.Pop().Pop().Pop();
        x += width;
    }
    for (float x = from + 6; x < to; x += 15)
        Tree(mesh, random, {x, 0, kFronts - 2}, random.Range(7.0f, 9.0f));
}

void ModelStreets(MeshBuilder& mesh) {
    Frame(mesh.Paint(Rgb(0x6d7484)), kCityHalfSize, kRoadEnd, 0);
    Frame(mesh.Paint(Rgb(0xd9d5cc)), kRoadEnd, 2000, 0);
    mesh.Paint(kWhite);
    for (int side = 0; side < 4; ++side) {
        // The paint lies slightly above the road, since surfaces at one height would flicker.
        mesh.Push(kUp * kPaintHeight, {0, 90 * side, 0});
        for (float x = 10; x < kCityHalfSize; x += 8) {
            // Dashes of 4 with gaps of 4, mirrored about the middle. The first begins at 8, clear
            // of the crossing, which reaches 3 to either side.
            for (const float way : {-x, x}) mesh.Plane({way, 0, (kCityHalfSize + kRoadEnd) / 2}, {4, 0.3f});
        }
        for (float z = kCityHalfSize + 1; z < kRoadEnd; z += 2) mesh.Plane({0, 0, z}, {6, 1});
        mesh.Pop();
    }
}

}  // namespace

void BuildCity(SceneObject& city, const MaterialPtr& paving) {
    city.SetLocalPosition(kCityCentre);
    const auto square = [](MeshBuilder& mesh) { mesh.Plane(kZero, Vec2(2 * kCityHalfSize)); };
    AddModel(city, "citySquare", square, paving).receivesShadow = true;
    AddModel(city, "cityStreets", ModelStreets).receivesShadow = true;
    for (int side = 0; side < 4; ++side) {
        SceneObject& block = city.AddChild("block");
        block.tag = "Ground";
        block.SetLocalEulerAngles({0, 90 * side, 0});
        // The front face lies at kFronts and the bottom at 0. The box is longer than the fronts by
        // kBlockDepth at both ends, so neighbouring sides overlap at the corners and leave no gap.
        block.Add<BoxCollider>(Vec3(2 * (kFronts + kBlockDepth), kSolidHeight, kBlockDepth),
                               Vec3(0, kSolidHeight / 2, kFronts + kBlockDepth / 2));
        for (int stretch = 0; stretch < kStretches; ++stretch) {
            // Seeds run from 0 to 11 without repeats, which also keeps the model names distinct.
            const int seed = side * kStretches + stretch;
            AddModel(block, "city" + std::to_string(seed), [=](MeshBuilder& mesh) {
                // The three stretches start at -kFronts and join up to end at kFronts.
                ModelStretch(mesh, seed, stretch * kStretchLength - kFronts);
            }).castsShadow = true;
        }
    }
}

}  // namespace tw::scenery
