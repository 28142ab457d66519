#pragma once

#include "engine/scene/component.hpp"

namespace tw {

class RigidBody;
class Skater;

/// A trigger two levels below a bear, which leaps out of the way of a fast skater.
class DBearCollider final : public Component {
public:
    Handle<RigidBody> skRigi;
    Handle<SceneObject> Tra;  ///< The bear.
    float deltaY = 0;         ///< How far it has risen in its last leap.

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Rise();
};

/// The reach of a bear that knocks skaters down.
class RBearCollider final : public Component {
public:
    Handle<Skater> sk;

    /// Stands the skater up again.
    void rgdBack();

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tw
