#include "engine/render/gl/textures.hpp"

#include <GLES2/gl2ext.h>

#include "engine/scene/guarded.hpp"

namespace tw::gl {
namespace {

void Premultiply(Image& image) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
}

}  // namespace

void SetSampling(GLenum shrinkFilter, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(shrinkFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

GLuint Textures::Bind(TextureUnit unit, const TexturePtr& texture) {
    Upload* upload = uploads_.Find(*texture);
    if (!upload) upload = &uploads_.Put(texture, {});
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, upload->name);
    if (std::exchange(upload->revision, texture->Revision()) != texture->Revision()) Send(*texture);
    return upload->name;
}

Vec4 Textures::Tiling(const Texture& texture, Vec2 tiling, Vec2 offset) {
    return texture.IsTarget() ? Vec4(tiling.x, -tiling.y, offset.x, 1 - offset.y) : Vec4(tiling, offset);
}

void Textures::Send(const Texture& texture) const {
    Image image;
    Guarded(
        [&] { image = texture.IsTarget() ? Image(texture.Width(), texture.Height()) : texture.Pixels(); });
    if (image.IsEmpty()) image = Image(1, 1);
    Premultiply(image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());

    const auto [repeats, hasMipmaps] = texture.GetSampling();
    SetSampling(hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (!hasMipmaps) return;
    glGenerateMipmap(GL_TEXTURE_2D);
    if (quality_.anisotropy > 1)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, quality_.anisotropy);
}

}  // namespace tw::gl
