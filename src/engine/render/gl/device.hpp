#pragma once

#include <span>

#include "engine/render/batches.hpp"
#include "engine/render/gl/meshes.hpp"
#include "engine/render/gl/programs.hpp"
#include "engine/render/gl/textures.hpp"

namespace tw::gl {

enum class Shading { DepthOnly, Unshadowed, Shadowed };

/// Makes the draw calls. Which framebuffer they go to, and how depth is tested, is the caller's affair.
class Device {
public:
    Device();

    const Quality quality = Quality::OfCurrentContext();
    Programs programs{quality};
    Textures textures{quality};

    void Draw(std::span<const Batch> batches, std::span<const Mat4> bones, Shading shading);
    void DrawQuads(std::span<const SpriteVertex> corners, const TexturePtr& texture, Blend blend);
    /// Covers the viewport with a picture of its size, smoothing its jagged edges.
    void DrawSmoothed(GLuint picture);

    /// A software renderer sets triangles up on this thread and fills them on the others. Handed
    /// over in portions, the one is done while the other is.
    void HandOver();

    /// Frees what the game has let go of. In a hurry, work that can wait is spread over frames.
    void BeginFrame(bool isInHurry);

private:
    void SendQuads(std::span<const SpriteVertex> corners);
    void SendInstances(std::span<const Batch> batches);
    void SetMaterial(const Program& program, const Batch& batch, unsigned features);

    Meshes meshes_;
    BufferName instances_;
    VertexArrayName quadLayout_;
    BufferName quadCorners_, quadIndices_;
    size_t trianglesInHand_ = 0;
};

}  // namespace tw::gl
