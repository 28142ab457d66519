/*
 * Builds the boxes, ramps, stairs and rolling ground that are ridden over. Boxes and land are made
 * here, the land from a height function sampled on a grid, while the sloped pieces hand a Slope to
 * shared helpers. Ramps describes a slope once and gives it to straight and corner pieces alike,
 * so that their profiles agree where they meet.
 */
#include "content/jibs/families.hpp"
#include "content/jibs/slope.hpp"

namespace tw::jibs {
namespace {

// Also the height given to the banks and stairs, so that they come up level with the box.
constexpr float kDeckHeight = 1.5f;

/// It has no edges to grind: ramps are set against it on every side.
void AddBox(Draft& draft, float side) {
    const float half = side / 2;
    draft.Bank().Plane(kUp * kDeckHeight, Vec2(side));
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const auto band = [&](MeshBuilder& drawn, float low, float high) {
            // One wall is described and then turned to the four sides; without the Pop below, the
            // turns would add up.
            drawn.Push(kZero, kUp * yaw);
            drawn.Quad({-half, high, -half}, {half, high, -half}, {half, low, -half}, {-half, low, -half})
                .Pop();
        };
        band(draft.Bank(0.9f), 1.3f, kDeckHeight);
        band(draft.Edge(0.92f), 0.15f, 1.3f);
        band(draft.Edge(0.62f), 0, 0.15f);
    }
    draft.SolidBox(kUp * (kDeckHeight / 2), {side, kDeckHeight, side});
}

/// `heightAt` is given places from -1 to 1. The land is painted by height, like a map.
void AddHills(Draft& draft, Vec2 size, Vec2 cell, const std::function<float(Vec2)>& heightAt) {
    // The cell sets how many stretches there are: a depth of 48 at 0.6 gives 80.
    const auto rows = Sampled(RoundToInt(size.y / cell.y), [&](float v) {
        return Sampled(RoundToInt(size.x / cell.x), [&](float u) {
            const Vec2 place(2 * u - 1, 1 - 2 * v);
            // Its rim lies just below the ground, so that the two do not flicker.
            return Vec3(place.x * size.x / 2, heightAt(place) - 0.02f, place.y * size.y / 2);
        });
    });
    draft.Surface(draft.Bank(), rows, kUp);
    // Works on the vertices that Surface has just added, so it has to come after it. Ground level
    // gets a shade of 0.68, and a height of 2 gets full white.
    draft.Bank().Edit([](Vertex& vertex) {
        vertex.color = ToPixel(kWhite.Shaded(Lerp(0.68f, 1.0f, vertex.position.y / 2)));
    });
}

/// 1 in the middle, and falling smoothly to 0 over the outer `rim` of -1..1.
float Plateau(float place, float rim) {
    // With a rim of 0.4, a place of 0.8 is 0.2 from the edge, halfway up the rim, and gives 0.5;
    // places within 0.6 of the middle give 1.
    return glm::smoothstep(0.0f, rim, 1 - std::abs(place));
}

void AddRollers(Draft& draft) {
    AddHills(draft, {20, 48}, {1, 0.6f}, [](Vec2 place) {
        // Four humps, 12 m apart, peak at 0.25 and 0.75 either side of the middle. The inner ones
        // rise to about 2 m and the outer ones to 1.6; the last term keeps the dips between them
        // 0.25 up and fades out at the ends.
        const float waves = (1 - std::cos((place.y + 1) * 4 * kPi)) / 2;
        return Plateau(place.x, 0.55f) *
               (waves * (2 - 0.9f * std::abs(place.y)) + 0.25f * Plateau(place.y, 0.2f));
    });
}

void AddMounds(Draft& draft) {
    AddHills(draft, {56, 56}, {1, 1}, [](Vec2 place) {
        // The product runs from -1 to 1, so the ground lies between 0.2 and 2.7 before the rims
        // bring it down to 0.
        const float bumps = std::cos(place.x * 3 * kPi) * std::cos(place.y * 3 * kPi);
        return Plateau(place.x, 0.3f) * Plateau(place.y, 0.3f) * (1.45f + 1.25f * bumps);
    });
}

}  // namespace

Models Ramps() {
    // The lambdas below copy their slopes, as these locals are gone once the list is returned.
    const Slope bank = Slope::Bank(0, 4, kDeckHeight), longBank = Slope::Bank(2, 6, kDeckHeight);
    const Slope low = Slope::Transition(1, 4, 1.5f, 1.5f), tall = Slope::Transition(1, 4, 2, 2);
    const Slope steep = Slope::Transition(1, 2, 2, 2.5f), spine = Slope::Transition(0.5f, 5, 2, 2);
    const Slope stairs = Slope::Stairs(4, kDeckHeight, 8), longStairs = Slope::Stairs(8, kDeckHeight, 8);
    return {
        {0, "Small box", [](Draft& d) { AddBox(d, 4); }},
        {1, "Box", [](Draft& d) { AddBox(d, 8); }},
        {2, "Large box", [](Draft& d) { AddBox(d, 12); }},
        {5, "Bank", [=](Draft& d) { AddStraight(d, bank, 4); }},
        {6, "Bank hip", [=](Draft& d) { AddRidgedCorner(d, bank, 1); }},
        {7, "Round bank hip", [=](Draft& d) { AddRoundCorner(d, bank, 1); }},
        {8, "Low quarter pipe", [=](Draft& d) { AddStraight(d, low, 4); }},
        {9, "Quarter pipe", [=](Draft& d) { AddStraight(d, tall, 4); }},
        {10, "Vert quarter pipe", [=](Draft& d) { AddStraight(d, steep, 4); }},
        {11, "Low quarter hip", [=](Draft& d) { AddRoundCorner(d, low, -1); }},
        {12, "Quarter hip", [=](Draft& d) { AddRoundCorner(d, tall, -1); }},
        {13, "Vert hip", [=](Draft& d) { AddRoundCorner(d, steep, -1); }},
        {14, "Low bowl corner", [=](Draft& d) { AddBowlCorner(d, low, 9); }},
        {15, "Bowl corner", [=](Draft& d) { AddBowlCorner(d, tall, 9); }},
        {16, "Vert bowl corner", [=](Draft& d) { AddBowlCorner(d, steep, 4); }},
        {17, "Long bank", [=](Draft& d) { AddStraight(d, longBank, 8); }},
        {18, "Long bank hip", [=](Draft& d) { AddRidgedCorner(d, longBank, -1); }},
        {19, "Spine", [=](Draft& d) { AddSpine(d, spine, 6); }},
        {30, "Stairs", [=](Draft& d) { AddStraight(d, stairs, 4); }},
        {31, "Corner stairs", [=](Draft& d) { AddRidgedCorner(d, stairs, -1); }},
        {32, "Long stairs", [=](Draft& d) { AddStraight(d, longStairs, 8); }},
        {33, "Long corner stairs", [=](Draft& d) { AddRidgedCorner(d, longStairs, -1); }},
        {34, "Wide stairs", [=](Draft& d) { AddStraight(d, stairs, 12); }},
        {56, "Rollers", AddRollers},
        {57, "Mounds", AddMounds},
    };
}

}  // namespace tw::jibs
