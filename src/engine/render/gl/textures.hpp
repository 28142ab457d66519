#pragma once

#include <limits>

#include "engine/render/gl/objects.hpp"
#include "engine/render/gl/quality.hpp"
#include "engine/render/gl/shaders.hpp"
#include "engine/render/texture.hpp"

namespace tw::gl {

/// Sets the filters and the wrapping of the bound texture.
void SetSampling(GLenum shrinkFilter, GLenum wrap);

/// The textures on the GPU. Each is painted and sent there when it is bound and is not there.
class Textures {
public:
    explicit Textures(const Quality& quality) : quality_(quality) {}

    static constexpr int kWhole = std::numeric_limits<int>::max();

    /// Mipmaps that are larger than it takes to have `neededSide` are left out until they are needed.
    GLuint Bind(TextureUnit unit, const TexturePtr& texture, int neededSide = kWhole);
    bool Has(const Texture& texture) { return uploads_.Find(texture) != nullptr; }
    /// In a hurry, only one texture gets its larger mipmaps in the frame.
    void BeginFrame(bool isInHurry);

    /// Scale and offset for the shaders' `uTiling`; what GL has drawn lies bottom up.
    static Vec4 Tiling(const Texture& texture, Vec2 tiling = {1, 1}, Vec2 offset = {0, 0});

private:
    struct Upload {
        TextureName name;
        int revision = -1;
        /// The longer side that was sent, or kWhole.
        int side = 0;
        /// 0 for a target, which cannot be sent again.
        long bytes = 0;
        long lastFrame = 0;
    };

    void Send(const Texture& texture, int neededSide, Upload& upload) const;
    void MakeRoom();

    Quality quality_;
    Copies<Texture, Upload> uploads_;
    int enlargementsLeft_ = 0;
    long frame_ = 0;
};

}  // namespace tw::gl
