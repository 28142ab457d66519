#pragma once

#include "content/jibs/draft.hpp"

namespace tw::jibs {

/// A ramp's side view: a level deck at its back, then a face that falls to the ground.
struct Slope {
    enum class Kind { Bank, Transition, Stairs };

    static Slope Bank(float deck, float run, float height);
    /// An arc that leaves the ground smoothly; above `curveHeight` it goes straight up.
    static Slope Transition(float deck, float run, float curveHeight, float height);
    static Slope Stairs(float run, float height, int steps);

    float Depth() const { return face.back().x; }
    float Height() const { return face.front().y; }

    Kind kind;
    Outline face;  ///< (distance from the back, height), from the lip to the toe.
};

/// Where a slope's side view is set up: its back, and the way to its toe.
struct Rib {
    Vec3 back;
    Vec3 outward;

    Vec3 At(Vec2 point) const { return back + outward * point.x + kUp * point.y; }
};

using Ribs = std::vector<Rib>;

/// Rising toward +z, with the middle of its footprint at `centre`.
void AddStraight(Draft& draft, const Slope& slope, float width, Vec3 centre = kZero);

/// Two slopes back to back, rising toward z 0.
void AddSpine(Draft& draft, const Slope& slope, float width);

/// Outer corners. `highSide` is -1 for a high corner at (-x, +z) and 1 for one at (+x, +z).
void AddRidgedCorner(Draft& draft, const Slope& slope, float highSide);
void AddRoundCorner(Draft& draft, const Slope& slope, float highSide);

/// An inner corner in a square of that size, high along -x and +z.
void AddBowlCorner(Draft& draft, const Slope& slope, float size);

}  // namespace tw::jibs
