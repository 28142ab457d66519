#pragma once

#include "engine/render/gl/objects.hpp"
#include "engine/render/gl/quality.hpp"
#include "engine/render/gl/shaders.hpp"
#include "engine/render/texture.hpp"

namespace tw::gl {

/// Sets the filters and the wrapping of the bound texture.
void SetSampling(GLenum shrinkFilter, GLenum wrap);

/// The textures on the GPU. Each is painted and sent there when it is first bound.
class Textures {
public:
    explicit Textures(const Quality& quality) : quality_(quality) {}

    GLuint Bind(TextureUnit unit, const TexturePtr& texture);
    bool Has(const Texture& texture) { return uploads_.Find(texture) != nullptr; }
    void Sweep() { uploads_.Sweep(); }

    /// Scale and offset for the shaders' `uTiling`; what GL has drawn lies bottom up.
    static Vec4 Tiling(const Texture& texture, Vec2 tiling = {1, 1}, Vec2 offset = {0, 0});

private:
    struct Upload {
        TextureName name;
        int revision = -1;
    };

    void Send(const Texture& texture) const;

    Quality quality_;
    Copies<Texture, Upload> uploads_;
};

}  // namespace tw::gl
