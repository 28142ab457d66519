/*
 * Models the skateboard in figure space as two textured faces, a rim between them, two trucks and
 * four wheels, all on the Board bone. Faces and rim take their points from Stations and OnDeck,
 * which is why their edges meet; a change of outline belongs there. MakeSkateboard puts the parts
 * into one builder and has the result bound to the skeleton.
 */
#include "content/figure/skateboard.hpp"

#include "content/figure/clothes/patterns.hpp"
#include "content/figure/skinning.hpp"

namespace tw {
namespace {

using namespace board;
using namespace figure::pattern::deck;

constexpr float kThickness = 0.014f;
constexpr float kConcave = 0.01f;  ///< How far the edges lie above the middle.

constexpr Color kMaple = Rgb(0xe8c48c), kAlloy = Rgb(0xc4cad2);
constexpr Color kBushing = Rgb(0xf2542d);

/// The places along the deck at which it is cut across, from the nose; closer where it is round.
std::vector<float> Stations() {
    // The tips stop at 0.409, just short of kHalfLength, so the outline ends in an edge about 0.03
    // wide instead of a point. The loop then adds the same places negated in reverse, so z falls
    // steadily from nose to tail.
    std::vector<float> stations{0.409f, 0.402f, 0.385f, 0.36f, 0.33f, 0.3f, kKickStartZ, 0.12f};
    for (size_t i = stations.size(); i-- > 0;) stations.push_back(-stations[i]);
    return stations;
}

/// `across` runs from -1 at the heel edge to 1 at the toe edge.
Vec3 OnDeck(float across, float z, float depth) {
    // How far z has gone into the half circle that ends the deck. It must not exceed kHalfWidth,
    // or the root below would be of a negative number.
    const float intoTip = std::max(0.0f, std::abs(z) - (kHalfLength - kHalfWidth));
    const float x = across * std::sqrt(kHalfWidth * kHalfWidth - intoTip * intoTip);
    return {x, kDeckHeight + KickAt(z) + kConcave * (x * x) / (kHalfWidth * kHalfWidth) - depth, z};
}

Polyline Rim(float depth) {
    Polyline ring;
    // Down the toe side from the nose, then back up the heel side from the tail, which makes one
    // closed ring. Both depths give the same order, so the two rings match point for point.
    for (const float side : {1.0f, -1.0f}) {
        for (const float z : Stations()) ring.push_back(OnDeck(side, side * z, depth));
    }
    return ring;
}

void AddTruck(MeshBuilder& mesh, float end) {
    const Vec3 axle{0, kWheelRadius, end * kTruckZ};
    // The plate is 0.01 high, so its top lies 0.001 inside the wood and leaves no gap.
    const Vec3 plate{0, kDeckHeight - kThickness - 0.004f, axle.z};
    mesh.Paint(kAlloy).Box(plate, {0.06f, 0.01f, 0.08f});
    mesh.Cylinder(axle - 0.112f * kRight, axle + 0.112f * kRight, 0.006f, 4);
    mesh.ExtrudeZ({{-0.07f, 0.024f}, {0.07f, 0.024f}, {0.07f, 0.042f}, {0, 0.07f}, {-0.07f, 0.042f}},
                  axle.z - 0.011f, axle.z + 0.011f);
    mesh.Paint(kBushing).Cylinder(plate, axle + Vec3(0, 0.018f, -end * 0.016f), 0.015f, 5);
}

void AddWheels(MeshBuilder& mesh, float end) {
    constexpr float kRadius = kWheelRadius;
    const figure::Slices wheel{{0.03f, 0, 0, 0, 0, 0.4f},
                               {0.036f, kRadius - 0.005f, kRadius - 0.005f},
                               {0.024f, kRadius, kRadius},
                               {0, kRadius - 0.002f, kRadius - 0.002f},
                               {0, 0, 0}};
    figure::OnBothSides(mesh, [&] {
        // Lays the wheel on its side, so that slice height runs outward along x, from 0.073 to
        // 0.109. The axle ends at 0.112 and just shows.
        mesh.Paint(kWhite).Push({0.073f, kRadius, end * kTruckZ}, {0, 0, -90});
        AddWrapped(mesh, wheel, {.sides = 9, .uv = kWheel});
        mesh.Pop();
    });
}

/// One side of the deck. Its picture is laid on flat, and cut off by the round ends.
void AddFace(MeshBuilder& mesh, float side, float depth, figure::UvArea picture) {
    figure::Surface rows;
    for (const float z : Stations()) {
        auto& row = rows.emplace_back();
        for (const float across : {-1.0f, 0.0f, 1.0f}) {
            // For the underside, across is flipped, so that a row still runs to the right as seen
            // from outside and the face points down.
            const Vec3 at = OnDeck(side * across, z, depth);
            // Divides by the full half width, not the width at this z: at z = 0.385 the deck is
            // 0.07 to each side, and u runs only from 0.18 to 0.82.
            row.push_back({at, picture.At(0.5f + 0.5f * Vec2(side * at.x / kHalfWidth, -z / kHalfLength))});
        }
    }
    AddSurface(mesh, rows);
}

}  // namespace

std::shared_ptr<Mesh> MakeSkateboard() {
    MeshBuilder mesh;
    mesh.Bone(IndexOf(Bone::Board));
    AddFace(mesh, -1, kThickness, kArt);
    AddFace(mesh, 1, 0, kGrip);
    mesh.UvWithin(kWhiteSpot.low, kWhiteSpot.high).Paint(kMaple).Loft({Rim(kThickness), Rim(0)}, false);
    for (const float end : {-1.0f, 1.0f}) AddTruck(mesh, end);
    for (const float end : {-1.0f, 1.0f}) AddWheels(mesh, end);
    return BuildSkinned(mesh);
}

}  // namespace tw
