#pragma once

#include <optional>

#include "engine/math/math.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layer.hpp"

namespace tw {

/// Looks along its object's forward axis. Screen points are pixels from the top left.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.2f;
    float farClip = 3000;
    LayerMask layers = kAllLayers & ~MaskOf(Layer::Preview);
    /// Whether the layer Glow shines. The layer TransparentFX is outlined either way.
    bool isGlowOn = true;
    /// In place of the sky, and then with no haze.
    std::optional<Color> background;
    /// A Texture::Target to draw into, in the frames in which the overlay shows it.
    TexturePtr target;

    /// The scene's first running camera that draws on the screen, or null.
    static Camera* Main(Scene& scene);

    /// Of the target, or else of the screen.
    Vec2 PixelSize() const;

    Ray ScreenPointToRay(Vec2 point) const;
    /// z is the distance along the forward axis, negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    void OnCreate() override;
};

}  // namespace tw
