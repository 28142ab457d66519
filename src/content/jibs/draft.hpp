#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "content/jibs/jib_design.hpp"
#include "content/shapes/mesh_builder.hpp"

namespace tw::jibs {

inline constexpr std::uint32_t kSteel = 0xd9e0e8, kDarkSteel = 0x49525f, kRubber = 0x2b2e36, kSnow = 0xf7f4ec,
                               kConcrete = 0xcfcac0, kWood = 0xc98f52, kDarkWood = 0x8a5a33, kRed = 0xe5483c,
                               kOrange = 0xff8226, kYellow = 0xffc930, kGreen = 0x3f9d58, kBlue = 0x2f7fd6,
                               kGlass = 0x35566f;

/// An object in the making: what is drawn, what is solid and what can be ground.
class Draft {
public:
    // --- What is drawn. A shade below 1 darkens the palette's material.

    MeshBuilder& In(Finish finish, float shade = 1) { return drawn_[finish].Paint(kWhite.Shaded(shade)); }
    MeshBuilder& Bank(float shade = 1) { return In(Finish::Bank, shade); }
    MeshBuilder& Edge(float shade = 1) { return In(Finish::Edge, shade); }
    MeshBuilder& Rail(float shade = 1) { return In(Finish::Rail, shade); }
    MeshBuilder& Painted(std::uint32_t color) { return drawn_[Finish::Painted].Paint(Rgb(color)); }
    MeshBuilder& Glowing(std::uint32_t color) { return drawn_[Finish::Glowing].Paint(Rgb(color)); }

    // --- What is solid

    MeshBuilder& Solid() { return solid_; }
    MeshBuilder& RunPlate() { return runPlate_; }
    void SolidBox(Vec3 centre, Vec3 size) { design.solidBoxes.push_back({centre, size}); }

    // --- Both at once

    void Block(MeshBuilder& drawn, Vec3 centre, Vec3 size, float bevel = 0);
    void Post(MeshBuilder& drawn, Vec3 from, Vec3 to, float radius);
    void Prism(MeshBuilder& drawn, const Outline& front, float fromZ, float toZ);
    void Turned(MeshBuilder& drawn, const Outline& profile, int sides);
    /// A flat face, turned to look the given way.
    void Face(MeshBuilder& drawn, Polyline corners, Vec3 outward);
    /// A surface over rows of points, turned so that its first cell looks the given way.
    void Surface(MeshBuilder& drawn, std::vector<Polyline> rows, Vec3 outward);

    // --- Grinding. Lines without a name are called "col", "col (1)" and so on.

    void Grind(GrindKind kind, Vec3 from, Vec3 to, std::string name = {});
    void GrindAlong(GrindKind kind, const Polyline& path);
    /// A ramp's lip. It is narrow and lies just behind the lip, or it would catch every air.
    void Coping(const Polyline& path);
    /// The top edges of a box that run along z, or along x.
    void GrindSides(Vec3 centre, Vec3 size, const std::string& name = {});
    void GrindEnds(Vec3 centre, Vec3 size, const std::string& name = {});
    /// Makes a path solid, with a flat top on it, and grindable.
    void Rideable(GrindKind kind, const Polyline& top, float width = 0.2f);

    JibDesign Finished(std::string title);

    JibDesign design;

private:
    void AddChain(GrindKind kind, const Polyline& path, Vec2 reach);

    std::map<Finish, MeshBuilder> drawn_;
    MeshBuilder solid_, runPlate_;
    int unnamedGrinds_ = 0;
};

Polyline Moved(Polyline path, Vec3 offset);

/// `count` equal steps of a function from 0 to 1, both ends included.
template <class Curve>
auto Sampled(int count, Curve curve) {
    std::vector<decltype(curve(0.0f))> points;
    for (int i = 0; i <= count; ++i)
        points.push_back(curve(static_cast<float>(i) / static_cast<float>(count)));
    return points;
}

/// `count` places evenly spread from one to the other, both included.
std::vector<float> Spread(float from, float to, int count);

/// The point of a level circle about the origin; 0 degrees is +z and 90 is +x.
Vec3 OnCircle(float radius, float angle, float height = 0);

}  // namespace tw::jibs
