#pragma once

#include "skater/sensors/skater_trigger.hpp"

namespace tw {

/// On the trigger "colJump", a child of a jump pad: throws back a skater who drops on to it.
class JumpCol final : public SkaterTrigger {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnFrame() override;

private:
    /// Between the pad's up and the skater's motion: 180 for a straight drop.
    float AngleOfMotion() const;

    float timeBounding_ = 0;  ///< Seconds since a skater was accepted; 0 while idle.
};

}  // namespace tw
