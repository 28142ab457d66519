#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace tw {

/// A light show at night: a starry dome over an endless neon floor, with searchlights all round.
/// Nothing outside the dome can be seen from within, and nothing of it is solid.
class ShowStage final : public Component {
public:
    struct Cue {
        Vec3 centre;  ///< The performer. The floor's pattern stays behind as this moves.
        Color light;
        float excitement;  ///< From 0 to 1: how fast the lights move.
    };

    /// In every frame.
    void Play(const Cue& cue, float seconds);

    void OnCreate() override;

private:
    MaterialPtr floor_, glow_;
    Handle<SceneObject> halo_;
    std::vector<Handle<SceneObject>> beams_;
    Color light_ = kBlack;
    float phase_ = 0;  ///< Radians.
};

}  // namespace tw
