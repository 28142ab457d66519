/*
 * Sends textures to GL when they are bound, and again when their revision changes or a larger size
 * is needed. Bind makes the texture current first, because Send and SetSampling act on whatever is
 * bound. Before each sending, MakeRoom drops the uploads that have gone unused the longest if
 * memory is over its budget. BeginFrame advances the frame count by which that age is measured,
 * and sets how many enlargements the frame may make.
 */
#include "engine/render/gl/textures.hpp"

#include <GLES2/gl2ext.h>

#include "engine/scene/guarded.hpp"

namespace tw::gl {
namespace {

// Works in place, so a second pass would darken the picture again. Adding 127 rounds to the
// nearest: 200 at alpha 128 becomes 100.
void Premultiply(Image& image) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
}

/// The next smaller mipmap of a premultiplied picture. GL could make it, but in software only by
/// compiling shaders for it, at every start.
Image Halved(const Image& image) {
    // A side of 1 stays 1, and its only row or column is then read twice. Of an odd side of 5, two
    // pixels remain, made from 0 and 1 and from 2 and 3.
    Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const int top = y * image.height / half.height, bottom = std::min(top + 1, image.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = x * image.width / half.width, right = std::min(left + 1, image.width - 1);
            const Pixel a = image.At(left, top), b = image.At(right, top), c = image.At(left, bottom),
                        d = image.At(right, bottom);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

int LongerSide(const Image& image) {
    return std::max(image.width, image.height);
}

void SendLevel(int level, const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

}  // namespace

// The filter for enlarging is left at GL's default, which is linear.
void SetSampling(GLenum shrinkFilter, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(shrinkFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

GLuint Textures::Bind(TextureUnit unit, const TexturePtr& texture, int neededSide) {
    Upload* upload = uploads_.Find(*texture);
    if (!upload) upload = &uploads_.Put(texture, {});
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, upload->name);
    // Marked as used before MakeRoom runs, or this very upload could be thrown out.
    upload->lastFrame = frame_;
    const bool isStale = std::exchange(upload->revision, texture->Revision()) != texture->Revision();
    // The allowance is spent only by a texture that is up to date but too small; a stale one is
    // sent regardless.
    if (isStale || (upload->side < neededSide && enlargementsLeft_-- > 0)) {
        MakeRoom();
        Send(*texture, neededSide, *upload);
    }
    return upload->name;
}

void Textures::BeginFrame(bool isInHurry) {
    ++frame_;
    uploads_.Sweep();
    enlargementsLeft_ = isInHurry ? 1 : std::numeric_limits<int>::max();
}

// For a target this amounts to 1 - (v * tiling + offset): a v of 0.25 reads at 0.75.
Vec4 Textures::Tiling(const Texture& texture, Vec2 tiling, Vec2 offset) {
    return texture.IsTarget() ? Vec4(tiling.x, -tiling.y, offset.x, 1 - offset.y) : Vec4(tiling, offset);
}

void Textures::MakeRoom() {
    long bytes = 0;
    std::vector<Upload*> unseen;
    uploads_.ForEach([&](Upload& upload) {
        bytes += upload.bytes;
        // In frame 10, only what was last used in frame 8 or earlier may go; what frame 9 used is
        // likely to be wanted again.
        if (upload.bytes > 0 && upload.lastFrame < frame_ - 1) unseen.push_back(&upload);
    });
    std::ranges::sort(unseen, {}, &Upload::lastFrame);
    for (Upload* upload : unseen) {
        if (bytes <= quality_.textureBytes) return;
        // The entry stays but starts over with revision -1 and side 0, so that the next Bind sends
        // it again.
        bytes -= std::exchange(*upload, {}).bytes;
    }
}

void Textures::Send(const Texture& texture, int neededSide, Upload& upload) const {
    Image image;
    Guarded(
        [&] { image = texture.IsTarget() ? Image(texture.Width(), texture.Height()) : texture.Pixels(); });
    // If painting gave no picture, a single pixel stands in, so that there is still a level 0 to
    // send.
    if (image.IsEmpty()) image = Image(1, 1);
    Premultiply(image);

    // The filter first: by it GL judges whether to make room for mipmaps.
    const auto [repeats, hasMipmaps] = texture.GetSampling();
    SetSampling(hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // For 1024 pixels and a need of 200, this halves to 512 and 256 and stops, as 128 would be too
    // few. If nothing is halved, kWhole remains and no later need exceeds it. With mipmaps,
    // `neededSide` must be at least 1, or the halving would never end.
    upload.side = kWhole;
    while (hasMipmaps && LongerSide(image) / 2 >= neededSide) upload.side = LongerSide(image = Halved(image));
    // A full chain of mipmaps adds about a third to the largest level, hence 4 / 3.
    if (!texture.IsTarget())
        upload.bytes = std::ssize(image.pixels) * long{sizeof(Pixel)} * (hasMipmaps ? 4 : 3) / 3;
    SendLevel(0, image);
    if (!hasMipmaps) return;
    // The chain must go down to 1 by 1, or GL treats the texture as incomplete.
    for (int level = 1; LongerSide(image) > 1; ++level) SendLevel(level, image = Halved(image));
    if (quality_.anisotropy > 1)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, quality_.anisotropy);
}

}  // namespace tw::gl
