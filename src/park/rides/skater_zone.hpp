#pragma once

#include "engine/scene/component.hpp"

namespace tw {

class Skater;

/// A ride's trigger. It hears only skaters, and acts for good on the first that touches it.
class SkaterZone : public Component {
public:
    Handle<Skater> sk;

    void OnTriggerEnter(Collider& other) final;
    void OnTriggerStay(Collider& other) final;
    void OnTriggerExit(Collider& other) final;

protected:
    virtual void OnSkaterEnter() {}
    virtual void OnSkaterStay() {}
    virtual void OnSkaterExit() {}
};

}  // namespace tw
