#pragma once

#include "engine/scene/component.hpp"

namespace tw {

class Skater;

/// The trigger at the wheels: lands an airborne skater.
class UnderCol final : public Component {
public:
    Handle<Skater> skater;

    void checkRand(const Collider& other);

    void OnTriggerEnter(Collider& other) override { checkRand(other); }
    void OnTriggerStay(Collider& other) override;

private:
    int frameSpan_ = 0;
};

}  // namespace tw
