#pragma once

#include "engine/math/math.hpp"
#include "engine/render/gl/objects.hpp"

namespace tw::gl {

/// Colour and depth to draw a view into.
class Canvas {
public:
    Canvas(Vec2 size, int samples);

    Vec2 Size() const { return size_; }
    bool HasSamples() const { return samples_ > 0; }

    /// Without samples, what was drawn.
    GLuint Picture() const { return picture_; }

    void Bind() const;
    /// Copies the picture to a texture of the same size.
    void CopyTo(GLuint texture) const;
    /// Leaves the screen bound.
    void CopyToScreen() const;

private:
    void Blit(GLuint from, GLuint to) const;

    Vec2 size_;
    int samples_;
    FramebufferName framebuffer_, resolvedFramebuffer_;
    RenderbufferName color_, depth_;
    TextureName picture_;
};

}  // namespace tw::gl
