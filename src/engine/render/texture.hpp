#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/image/image.hpp"

namespace tw {

struct StudioShot;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct Sampling {
    bool repeats = true;
    /// Keeps smaller copies, so that it does not shimmer when it is shown small.
    bool hasMipmaps = true;
};

/// For a picture of the interface, shown at about its own size.
inline constexpr Sampling kFlatPicture{.repeats = false, .hasMipmaps = false};
/// For a picture in the world that does not tile.
inline constexpr Sampling kDecal{.repeats = false};

/// A picture that materials and the overlay can show. It reaches the GPU when it is first drawn.
class Texture {
public:
    /// For whoever needs to know which one a material shows.
    std::string name;

    static TexturePtr FromImage(Image image, Sampling sampling = {});

    /// `paint` runs when the GPU needs the texture, so a run that draws nothing never pays for it.
    /// It may run again, and has to paint the same.
    static TexturePtr Painted(std::function<Image()> paint, Sampling sampling = {});

    /// A JPEG or PNG, which is kept as such and decoded for the GPU. Null if DecodeImage refuses it.
    static TexturePtr FromFile(std::string file, int largestSide, Sampling sampling = {});

    /// What a Camera draws into.
    static TexturePtr Target(int width, int height);

    /// A picture of a model, taken once, soon after the overlay first shows it; clear until then.
    static TexturePtr Snapshot(StudioShot shot);

    /// Its pixels, painted now if need be. Empty for a target or a snapshot.
    Image Pixels() const { return paint_ ? paint_() : image_; }

    /// Gives it new pixels, of any size.
    void Replace(Image image);

    /// Of a painted texture both are 0.
    int Width() const { return image_.width; }
    int Height() const { return image_.height; }

    Sampling GetSampling() const { return sampling_; }
    bool IsTarget() const { return isTarget_; }
    const StudioShot* Shot() const { return shot_.get(); }
    /// Grows with every Replace.
    int Revision() const { return revision_; }

private:
    Image image_;
    std::function<Image()> paint_;
    std::shared_ptr<const StudioShot> shot_;
    Sampling sampling_;
    bool isTarget_ = false;
    int revision_ = 0;
};

}  // namespace tw
