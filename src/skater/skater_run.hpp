#pragma once

#include "engine/scene/component.hpp"

namespace tw {

class Skater;

/// The skater on foot.
class SkaterRun final : public Component {
public:
    Handle<Skater> skater;
    bool OnRun = false;
    bool onAir = false;  ///< The last step found the ground out of reach.
    float runSpeed = 10;

    void Init();
    /// Shows the plates that let the player run up stairs. Other skaters leave them alone.
    void ActivateRunPlate(bool isa);
    void RunStart();
    void RunEnd();
    /// The physics step of a skater on foot.
    void RunUpdate();

private:
    void Jump();
    void SteerJump();
    void TurnInJump();
    /// False while the ground is out of reach.
    bool KeepFooting();
    void FollowStick();
    void Turn(float angle);
    void RunForward();
    void Stand();
};

}  // namespace tw
