#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh.hpp"

namespace tw {

class CollisionMesh;

/// What a part of an object's mesh is drawn with, in the order of its sub-meshes. Bank, Edge, Container
/// and Rail come from the palette, which reaches only the first two sub-meshes.
enum class Finish { Bank, Edge, Container, Boost, Painted, Rail, Glowing, Advert };

enum class GrindKind { Edge, Pipe, Rail, Boost };

/// The line along which a skater's wheels ride in a grind. What is solid under it has a flat top.
struct GrindLine {
    std::string name;
    GrindKind kind;
    Vec3 from, to;
    Vec2 reach;  ///< The width and height of the space about the line in which it catches a skater.
};

struct JibBox {
    Vec3 centre, size;
};

/// A space in which something happens to a skater.
struct JibZone {
    enum class Kind { Warp, Jump, WireGap };

    Kind kind;
    JibBox box;
};

/// One of the objects of which a section is made.
struct JibPart {
    int id;
    Transform place;
};

/// A placeable object as data. Its origin is the middle of its footprint, on the ground, and a ramp
/// rises toward +z. A section has only parts and bounds.
struct JibDesign {
    std::string title;
    Bounds bounds;

    MeshPtr mesh;
    MeshPtr stilts;                ///< Painted legs below the origin, which do not count for the bounds.
    std::vector<Finish> finishes;  ///< One for each sub-mesh.

    std::vector<JibBox> solidBoxes;
    std::shared_ptr<const CollisionMesh> solidMesh;
    std::shared_ptr<const CollisionMesh> runPlate;  ///< A slope over stairs, for those on foot.
    std::vector<JibBox> springMats;                 ///< Solid, but no place to fall over on.
    std::vector<GrindLine> grinds;
    std::vector<JibZone> zones;
    bool isSlender = false;  ///< Too thin for a finger to hit.

    std::vector<JibPart> parts;
};

inline constexpr int kFirstSectionId = 500;
inline constexpr float kStiltLength = 3.2f;

/// The ids of the catalogue, in order.
std::span<const int> JibIds();

/// The Euler angles of a camera that sees the object's best side, for a thumbnail.
Vec3 JibViewAngles(int id);

/// Made when it is first asked for; null for an id that is not in the catalogue.
const JibDesign* FindJibDesign(int id);

}  // namespace tw
