#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/environment.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/layer.hpp"

namespace tw {

/// From where a picture is taken, and of what.
struct View {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;
    float nearClip = 0.2f;
    float farClip = 3000;
    Vec2 pixelSize{1, 1};
    LayerMask layers = kAllLayers;
    bool isGlowOn = false;
    std::optional<Color> background;

    Vec3 Forward() const { return rotation * kForward; }
    /// From the world to clip space.
    Mat4 Matrix() const;
};

/// The volume that a matrix into clip space takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);

    /// It may say yes to a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

/// One sub-mesh in one place. It points into its renderer, and is good for one frame.
struct Piece {
    const MeshPtr* mesh;
    int subMesh;
    const Material* material;
    Mat4 matrix;
    Bounds bounds;
    Pixel tint;
    /// Where its bones begin in the list, or -1.
    int firstBone;
    Layer layer;
    bool castsShadow;
    bool receivesShadow;
};

struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
};

/// Unlit, blended quads made for one frame: particles, lines and labels.
struct Sprites {
    TexturePtr texture;
    Blend blend = Blend::Transparent;
    bool isOnTop = false;
    /// Four to a quad, in order round it.
    std::vector<SpriteVertex> corners;
};

/// What one view of one frame is made of.
struct DrawList {
    View view;
    Environment environment;
    std::vector<Piece> pieces;
    /// From a skinned mesh's own space into the world.
    std::vector<Mat4> bones;
    std::vector<Sprites> sprites;
};

}  // namespace tw
