#pragma once

#include "engine/scene/component.hpp"

namespace tw {

class Skater;

/// The trigger round the torso: backs the skater out of a park object that the wheels passed under.
class PenetrateGuard final : public Component {
public:
    Handle<Skater> skater;

    void touchJib();

    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

}  // namespace tw
