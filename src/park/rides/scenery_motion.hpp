#pragma once

#include <string>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

// What moves scenery by itself, whether or not anybody rides it.
namespace tw {

class MeshRenderer;

/// Spins briskly about the vertical.
class Rotate final : public Component {
public:
    Vec3 angle = kZero;

    void OnStart() override;
    void OnFrame() override;
};

/// Moves its object in physics steps, and has it drawn smoothly between them.
class SteppedMotion : public Component {
public:
    void OnCreate() override;
};

/// Turns steadily about one of its own axes.
class KanRot final : public SteppedMotion {
public:
    static constexpr int kAboutX = 0, kAboutY = 1, kAboutZ = 2;

    int jiku = kAboutX;
    float speed = 0.1f;  ///< Degrees a step.

    void OnStep() override;
};

/// Swings about its own x axis, by 67 degrees to either side of how it starts.
class Ship final : public SteppedMotion {
public:
    float rf = 0;  ///< The phase, in radians.

    void OnStep() override;
};

/// Bobs by two of its parent's metres, up and down.
class Plane final : public SteppedMotion {
public:
    Vec3 posDef = kZero;
    float rf = 0;  ///< The phase, in radians.

    void OnCreate() override;
    void OnStep() override;
};

/// Pulses between a half and two and a half times its height.
class Mount final : public SteppedMotion {
public:
    float h = 0;          ///< The phase, in radians.
    float speed = 0.05f;  ///< Radians a step.
    float ScaleHeight = 0;

    void OnStep() override;
};

/// Rises, and above `hMax` starts again `height` lower.
class Mover final : public SteppedMotion {
public:
    float hMax = 0;
    float height = 0;
    float spd = 0;  ///< Metres a step.

    void OnStep() override;
};

/// Gives a building of the skyline a size and a distance of its own.
class RdmBldPSR final : public Component {
public:
    void OnStart() override;
};

/// Slides the two layers of a water material.
class WaterScroll final : public Component {
public:
    float scrollSpeed1 = -0.07f;  ///< Repeats a second.
    float scrollSpeed2 = -0.07f;
    Handle<MeshRenderer> WaterRenderer;  ///< Its own object's, unless set.
    /// The layer that each speed is for.
    std::string name1 = "_MainTex";
    std::string name2 = "_SpecTex";

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace tw
