#include "content/figure/skateboard.hpp"

#include "content/figure/skinning.hpp"
#include "engine/image/painter.hpp"
#include "engine/scene/resources.hpp"

namespace tw {
namespace {

using namespace board;

constexpr float kThickness = 0.014f;
constexpr float kConcave = 0.01f;  ///< How far the edges lie above the middle.

constexpr Color kGripTape = Rgb(0x34363d), kMaple = Rgb(0xe8c48c), kAlloy = Rgb(0xc4cad2);
constexpr Color kUrethane = Rgb(0xfaf3dc), kBushing = Rgb(0xf2542d);

/// The places along the deck at which it is cut across, from the nose; closer where it is round.
std::vector<float> Stations() {
    std::vector<float> stations{0.409f, 0.402f, 0.385f, 0.36f, 0.33f, 0.3f, kKickStartZ, 0.12f};
    for (size_t i = stations.size(); i-- > 0;) stations.push_back(-stations[i]);
    return stations;
}

/// `across` runs from -1 at the heel edge to 1 at the toe edge.
Vec3 OnDeck(float across, float z, float depth) {
    const float intoTip = std::max(0.0f, std::abs(z) - (kHalfLength - kHalfWidth));
    const float x = across * std::sqrt(kHalfWidth * kHalfWidth - intoTip * intoTip);
    return {x, kDeckHeight + KickAt(z) + kConcave * (x * x) / (kHalfWidth * kHalfWidth) - depth, z};
}

std::vector<Polyline> Face(float side, float depth) {
    std::vector<Polyline> rows;
    for (const float z : Stations()) {
        Polyline& row = rows.emplace_back();
        for (const float across : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
            row.push_back(OnDeck(side * across, z, depth));
    }
    return rows;
}

Polyline Rim(float depth) {
    Polyline ring;
    for (const float side : {1.0f, -1.0f}) {
        for (const float z : Stations()) ring.push_back(OnDeck(side, side * z, depth));
    }
    return ring;
}

void AddTruck(MeshBuilder& mesh, float end) {
    const Vec3 axle{0, kWheelRadius, end * kTruckZ};
    const Vec3 plate{0, kDeckHeight - kThickness - 0.004f, axle.z};
    mesh.Paint(kAlloy).Box(plate, {0.06f, 0.01f, 0.08f});
    mesh.Cylinder(axle - 0.112f * kRight, axle + 0.112f * kRight, 0.006f, 6);
    mesh.ExtrudeZ({{-0.07f, 0.024f}, {0.07f, 0.024f}, {0.07f, 0.042f}, {0, 0.07f}, {-0.07f, 0.042f}},
                  axle.z - 0.011f, axle.z + 0.011f);
    mesh.Paint(kBushing).Cylinder(plate, axle + Vec3(0, 0.018f, -end * 0.016f), 0.015f, 8);

    constexpr float kRadius = kWheelRadius;
    const Outline wheel{
        {0, 0},     {kRadius - 0.008f, 0}, {kRadius, 0.008f}, {kRadius, 0.028f}, {kRadius - 0.008f, 0.036f},
        {0, 0.036f}};
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(kUrethane).Push(axle + side * 0.073f * kRight, {0, 0, -90 * side}).Lathe(wheel, 12).Pop();
    }
}

std::shared_ptr<Mesh> MakeMesh() {
    MeshBuilder mesh;
    mesh.Bone(IndexOf(Bone::Board)).Sheet(Face(-1, kThickness));
    // The picture is laid on flat, and cut off by the round ends.
    mesh.Edit([](Vertex& vertex) {
        vertex.uv = 0.5f - 0.5f * Vec2(vertex.position.x / kHalfWidth, vertex.position.z / kHalfLength);
    });

    mesh.Part(1).Paint(kGripTape).Sheet(Face(1, 0));
    mesh.Paint(kMaple).Loft({Rim(kThickness), Rim(0)}, false);
    for (const float end : {-1.0f, 1.0f}) AddTruck(mesh, end);
    return BuildSkinned(mesh);
}

Image PaintSunset() {
    Painter art(128, 480);
    art.Wash(Paint::Linear({0, 0}, {0, 300}, Rgb(0xf2542d), Rgb(0xffc93c)));
    art.Circle({64, 262}, 46).Fill(Rgb(0xfff6dc));
    art.Rect({0, 270}, {128, 210}).Fill(Paint::Linear({0, 270}, {0, 480}, Rgb(0x18b7b0), Rgb(0x14477a)));
    for (const float ripple : {0.0f, 1.0f, 2.0f, 3.0f}) {
        art.Rect({24 + 8 * ripple, 278 + 14 * ripple}, {80 - 16 * ripple, 6}, 3).Fill(Rgb(0xfff6dc));
    }
    art.Star({64, 48}, 22, 9).Fill(kWhite);
    return art.ToImage();
}

}  // namespace

MeshPtr SkateboardMesh() {
    return Resources::Shared<Mesh>("skateboard", MakeMesh);
}

std::vector<MaterialPtr> SkateboardMaterials() {
    return {
        Resources::Shared<Material>(
            "skateboard/art",
            [] { return MakeMaterial({.texture = Texture::Painted(PaintSunset, kDecal), .gloss = 0.3f}); }),
        Resources::Shared<Material>("skateboard/parts", [] { return MakeMaterial(); })};
}

}  // namespace tw
