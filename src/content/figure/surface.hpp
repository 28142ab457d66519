#pragma once

#include <vector>

#include "content/shapes/mesh_builder.hpp"

// Soft shapes whose texture is laid on by hand: what bodies and clothes are modelled from.
namespace tw::figure {

struct SurfacePoint {
    Vec3 position;
    Vec2 uv;
    float shade = 1;  ///< Darkens folds and insides.
};

/// Seen from outside, a row runs to the right and the next lies below it.
using Surface = std::vector<std::vector<SurfacePoint>>;

/// Smooth all over, also where a row ends at its own start or is a single point.
void AddSurface(MeshBuilder& mesh, const Surface& rows);

/// A level, oval cut through a shape.
struct Slice {
    float y, halfWidth, halfDepth, z = 0, x = 0, shade = 1;

    Slice Grown(float by) const { return {y, halfWidth + by, halfDepth + by, z, x, shade}; }
    Slice Shaded(float factor) const { return {y, halfWidth, halfDepth, z, x, factor}; }
    Slice At(float height) const { return {height, halfWidth, halfDepth, z, x, shade}; }

    /// 0 degrees is the front, and 90 the figure's left. A squareness above 2 fills out the corners.
    Vec3 Point(float angle, float squareness = 2) const;
};

/// From the top down.
using Slices = std::vector<Slice>;

Slice SliceAt(const Slices& slices, float y);
/// The part between two heights, with a slice at each end.
Slices Between(const Slices& slices, float top, float bottom);
Slices Grown(Slices slices, float by);
/// Turns the lower end inward, so that cloth shows a thickness and nobody sees through it.
Slices Hemmed(Slices slices, float depth = 0.03f);

/// A part of a texture.
struct UvArea {
    Vec2 low{0, 0}, high{1, 1};

    Vec2 At(Vec2 share) const { return low + (high - low) * share; }
};

/// One spot of a texture, for a shape in a single colour.
constexpr UvArea Swatch(Vec2 spot) {
    return {spot, spot};
}

struct Wrapping {
    int sides = 12;
    /// Its width goes once round, with the front in the middle; its height lies between these two.
    UvArea uv;
    float uvTop = 1, uvBottom = 0;
    float fromAngle = -180, toAngle = 180;
    float squareness = 2;
};

Surface Wrapped(const Slices& slices, const Wrapping& wrapping);

inline void AddWrapped(MeshBuilder& mesh, const Slices& slices, const Wrapping& wrapping) {
    AddSurface(mesh, Wrapped(slices, wrapping));
}

/// A point of a strand's course, and its thickness there.
struct Knot {
    Vec3 position;
    float radius;
};

/// A round shape along a course: a finger, a lock of hair, a rib. A radius of 0 closes an end.
void AddStrand(MeshBuilder& mesh, const std::vector<Knot>& knots, int sides, UvArea uv);

void AddBlob(MeshBuilder& mesh, Vec3 centre, Vec3 radii, int sides, UvArea uv);

/// Models the figure's right side, and then the same again mirrored.
template <class Model>
void OnBothSides(MeshBuilder& mesh, Model model) {
    for (const float side : {1.0f, -1.0f}) {
        mesh.Push(kZero, kZero, {side, 1, 1});
        model();
        mesh.Pop();
    }
}

/// `step` out of `steps`, from 0 to 1.
constexpr float Share(std::integral auto step, std::integral auto steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

}  // namespace tw::figure
