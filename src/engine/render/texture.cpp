/*
 * Makes textures of several kinds from one set of fields: ready pixels, a paint function run on
 * demand, or a sized target without pixels. The factories build on one another, a file being a
 * painted texture and a snapshot a target that carries its shot.
 */
#include "engine/render/texture.hpp"

#include "engine/render/studio_shot.hpp"

namespace tw {

TexturePtr Texture::FromImage(Image image, Sampling sampling) {
    auto texture = std::make_shared<Texture>();
    texture->image_ = std::move(image);
    texture->sampling_ = sampling;
    return texture;
}

TexturePtr Texture::Painted(std::function<Image()> paint, Sampling sampling) {
    TexturePtr texture = FromImage({}, sampling);
    texture->paint_ = std::move(paint);
    return texture;
}

TexturePtr Texture::FromFile(std::string file, int largestSide, Sampling sampling) {
    const std::optional<Image> image = DecodeImage(AsBytes(file), largestSide);
    if (!image) return nullptr;
    // The first decoding only checks the data and yields the size. Its pixels are dropped, and the
    // kept bytes are decoded again at each painting.
    TexturePtr texture = Painted(
        [file = std::move(file), largestSide] { return DecodeImage(AsBytes(file), largestSide).value(); },
        sampling);
    texture->image_.width = image->width;
    texture->image_.height = image->height;
    return texture;
}

TexturePtr Texture::Target(int width, int height) {
    TexturePtr texture = FromImage({}, kFlatPicture);
    texture->image_.width = std::max(width, 1);
    texture->image_.height = std::max(height, 1);
    texture->isTarget_ = true;
    return texture;
}

TexturePtr Texture::Snapshot(StudioShot shot) {
    TexturePtr texture = Target(shot.width, shot.height);
    texture->shot_ = std::make_shared<StudioShot>(std::move(shot));
    return texture;
}

void Texture::Replace(Image image) {
    image_ = std::move(image);
    // Pixels prefers the paint function, so it would hide the new image if it stayed.
    paint_ = nullptr;
    ++revision_;
}

}  // namespace tw
