#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/math/math.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/texture.hpp"

namespace tw {

/// A line of bold, outlined text in the world, centred on its object. It lies in the object's x-y
/// plane and reads from left to right from either side, however the object is mirrored.
class WorldText : public Drawable {
public:
    std::string text;
    Color color = kWhite;
    /// The size of its type, in metres at scale 1.
    float height = 0.4f;
    bool isOnTop = false;
    /// Turns to the camera whatever its object's rotation.
    bool facesCamera = false;

    void Collect(DrawList& list) override;
    /// Top left, top right, bottom right, bottom left, as drawn for a view from `eye`; none if empty.
    std::optional<std::array<Vec3, 4>> Corners(Vec3 eye, const Quat& viewRotation);

private:
    std::string paintedText_;
    TexturePtr painted_;
};

}  // namespace tw
