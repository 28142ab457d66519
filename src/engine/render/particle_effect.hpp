#pragma once

#include "engine/scene/component.hpp"

namespace tw {

/// Plays the emitters on and below its object as one.
class ParticleEffect final : public Component {
public:
    void Play();
    /// What is in the air lives on.
    void Stop();
    bool IsPlaying() const;
};

}  // namespace tw
