#pragma once

#include <span>

#include "content/shapes/mesh_builder.hpp"

/// The amusement park's art. This file has the paints and the small shapes that all its models share.
namespace tw::amusement {

inline constexpr Color kRed = Rgb(0xef4b45), kOrange = Rgb(0xff8a3c), kYellow = Rgb(0xffc933),
                       kGreen = Rgb(0x5cc45a), kTeal = Rgb(0x22b8b0), kBlue = Rgb(0x4d8df0),
                       kViolet = Rgb(0x9468e8), kPink = Rgb(0xff7eb0), kCream = Rgb(0xfff6e4),
                       kNavy = Rgb(0x2c3a6b), kGold = Rgb(0xf5b62e), kWood = Rgb(0xdba467),
                       kDarkWood = Rgb(0x8c5632), kSoot = Rgb(0x33363f);

inline constexpr Color kRainbow[] = {kRed, kOrange, kYellow, kGreen, kTeal, kBlue, kViolet, kPink};

constexpr Color Rainbow(size_t index) {
    return kRainbow[index % std::size(kRainbow)];
}

/// A smooth curve through the points, with so many steps from each to the next.
/// One that ends where it began is smooth there too.
Polyline Spline(const Polyline& points, int steps);

/// A lathe whose gores take the colours in turn.
void Gores(MeshBuilder& mesh, const Outline& profile, int gores, std::initializer_list<Color> colors);
/// A lathe whose rings take the colours in turn.
void Bands(MeshBuilder& mesh, const Outline& profile, int sides, std::span<const Color> colors);
/// A thin bar without ends, for where they are hidden.
void Strut(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, int sides = 4);
/// A polygon that is seen from both sides.
void Cloth(MeshBuilder& mesh, Polyline corners);
/// A ring round the origin, in the x-y plane.
void Hoop(MeshBuilder& mesh, float radius, float thickness, int segments, int sides = 4);
/// Faceted, and facing along z.
void Star(MeshBuilder& mesh, Vec3 at, float radius);
void Pennant(MeshBuilder& mesh, Vec3 foot, float height, Color color);
/// A sagging string of flags.
void Bunting(MeshBuilder& mesh, Vec3 from, Vec3 to);
/// A round striped roof over the origin, with a scalloped hem and a gold knob.
void Canopy(MeshBuilder& mesh, float radius, float eaves, float top, int gores, Color first, Color second);

}  // namespace tw::amusement
