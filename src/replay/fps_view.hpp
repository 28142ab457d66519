#pragma once

#include "engine/scene/component.hpp"

namespace tw {

class Skater;

/// Measures the frame rate once in a scene, after it has settled, and spares a slow device the shadows.
/// It goes by the game's own clock, so a driven run, whose frames are all alike, never loses them.
class FpsView final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    /// Takes a computer skater out of the park.
    static void removeBot(Skater& sk);

private:
    void Accumulate(float fps);

    int frameCount = 0;
    double prevTime = 0;
    bool onWait = true;
    int countNum = 0;
    float totalNum = 0;
};

}  // namespace tw
