/*
 * Builds the lift towers and the ways down from them, all along one line: the shaft is centred on
 * the origin, and the deck runs from its edge at kHalf to kDeckEnd. Tower, slide and gangway take
 * a height separately and meet at the deck only if the caller passes the same one. The visible
 * tower and its collision shape share the same keep, so the two agree about the deck and its
 * parapets.
 */
#include "content/amusement/rides.hpp"

namespace tw::amusement {
namespace {

constexpr float kHalf = kLiftWidth / 2;
constexpr float kDeckEnd = 8;
constexpr float kHeadroom = 5.5f;
constexpr float kStorey = 3.4f;
constexpr float kSlideLength = 17;
constexpr float kGangwayLength = 5;

/// The body of the tower, under the deck, and the parapets on it.
void Keep(MeshBuilder& mesh, float height, Color color) {
    constexpr float kLength = kDeckEnd - kHalf, kMiddle = kHalf + kLength / 2;
    // The storeys are stretched to fill the height exactly: 12 / 3.4 is about 3.5, which rounds to
    // 4 storeys of 3 each.
    const int storeys = RoundToInt(height / kStorey);
    const float storey = height / storeys;
    for (int i = 0; i < storeys; ++i) {
        // Counted from the top, so that the highest storey is cream under the coloured parapet,
        // whatever the number of storeys.
        mesh.Paint((storeys - i) % 2 == 0 ? color : kCream);
        mesh.Box({0, storey * (i + 0.5f), kMiddle}, {kLiftWidth + 0.6f, storey, kLength});
    }
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(color).Box({side * (kHalf + 0.3f), height + 0.2f, kMiddle}, {0.6f, 1.2f, kLength + 0.2f});
        // Blocks at 2.7, 5.1 and 7.5. The last is one long and so ends flush with the deck at 8.
        for (float z = kHalf + 0.5f; z < kDeckEnd; z += 2.4f)
            mesh.Box({side * (kHalf + 0.3f), height + 1.05f, z}, {0.6f, 0.5f, 1});
    }
}

void Windows(MeshBuilder& mesh, float height) {
    // A window is 2 tall, so stopping 2 short of the height keeps its point below the deck. At a
    // height of 12 there are two, from 2.5 and 9.3.
    for (float y = 2.5f; y < height - 2; y += 2 * kStorey) {
        for (const float x : {-kHalf - 0.33f, kHalf + 0.33f})
            Cloth(mesh.Paint(kNavy),
                  {{x, y, 4.4f}, {x, y + 1.4f, 4.4f}, {x, y + 2, 5.1f}, {x, y + 1.4f, 5.8f}, {x, y, 5.8f}});
    }
}

/// A floor in stripes between two kerbs, along a side view.
void Chute(MeshBuilder& mesh, const Outline& side) {
    constexpr int kLanes = 6;
    // Sweeps one edge of the cross-section along the side view. A side point's x becomes z and its
    // y the height, to which the edge's own y is added.
    const auto strip = [&side](Vec2 from, Vec2 to) {
        std::vector<Polyline> rows;
        for (const Vec2& point : side)
            rows.push_back({{from.x, point.y + from.y, point.x}, {to.x, point.y + to.y, point.x}});
        return rows;
    };
    for (int lane = 0; lane < kLanes; ++lane) {
        // Lanes go from +x to -x, and the shell below goes on from -x round underneath to +x.
        // Walked one way like this, all the sheets are wound alike.
        const float right = kHalf - kLiftWidth * lane / kLanes;
        mesh.Paint(Rainbow(lane)).Sheet(strip({right, 0}, {right - kLiftWidth / kLanes, 0}));
    }
    const Outline shell{
        {-kHalf, 0},           {-kHalf, 0.5f},       {-kHalf - 0.3f, 0.5f}, {-kHalf - 0.3f, -0.3f},
        {kHalf + 0.3f, -0.3f}, {kHalf + 0.3f, 0.5f}, {kHalf, 0.5f},         {kHalf, 0}};
    for (size_t i = 0; i + 1 < shell.size(); ++i) mesh.Paint(kCream).Sheet(strip(shell[i], shell[i + 1]));
}

}  // namespace

void LiftTower(MeshBuilder& mesh, float height, Color color) {
    const float top = height + kHeadroom;
    Keep(mesh, height, color);
    Windows(mesh, height);
    for (const float x : {-kHalf - 0.2f, kHalf + 0.2f}) {
        for (const float z : {-kHalf, kHalf}) Strut(mesh.Paint(kCream), {x, 0, z}, {x, top, z}, 0.2f);
        float z = kHalf;
        // Flipping z after each brace starts the next one where the last ended, which makes a
        // zigzag.
        for (float y = 0; y + kStorey < top; y += kStorey, z = -z)
            Strut(mesh.Paint(color), {x, y, z}, {x, y + kStorey, -z}, 0.12f, 3);
    }
    Canopy(mesh, 4, top, top + 4.5f, 12, color, kCream);
    Pennant(mesh, kUp * (top + 4.5f), 2.4f, kYellow);
}

void LiftTowerSolid(MeshBuilder& mesh, float height) {
    const float top = height + kHeadroom;
    Keep(mesh, height, kWhite);
    // Walls on the two x sides only: the shaft stays open toward -z for entering and toward +z for
    // the deck.
    for (const float x : {-kHalf - 0.2f, kHalf + 0.2f}) mesh.Box({x, top / 2, 0}, {0.3f, top, kLiftWidth});
}

void LiftPlatform(MeshBuilder& mesh) {
    mesh.Paint(kYellow).Box(kUp * -0.12f, {kLiftWidth - 0.1f, 0.24f, kLiftWidth - 0.1f});
    // The arrow lies 0.01 above the platform's top, so the two surfaces do not coincide, and
    // points to the deck.
    mesh.Paint(kNavy).Polygon(
        {{0, 0.01f, 1.4f}, {1.3f, 0.01f, -0.9f}, {0, 0.01f, -0.2f}, {-1.3f, 0.01f, -0.9f}});
}

void Slide(MeshBuilder& mesh, float height) {
    constexpr int kSteps = 16;
    Outline side;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // The cosine goes from 1 to -1, so the slide leaves the deck level, is at half height
        // midway, and runs out level at the ground.
        side.emplace_back(kDeckEnd + kSlideLength * t, height * (0.5f + 0.5f * std::cos(kPi * t)));
    }
    Chute(mesh, side);
    // These indices are a quarter and half of the way down, and need kSteps to be at least 8. The
    // props end 0.2 below the floor, inside the shell, which is 0.3 deep.
    for (const Vec2& point : {side[4], side[8]}) {
        for (const float x : {-kHalf, kHalf})
            Strut(mesh, {x, 0, point.x}, {x, point.y - 0.2f, point.x}, 0.2f);
    }
}

void Gangway(MeshBuilder& mesh, float height) {
    Chute(mesh, {{kDeckEnd, height}, {kDeckEnd + kGangwayLength, height}});
}

}  // namespace tw::amusement
