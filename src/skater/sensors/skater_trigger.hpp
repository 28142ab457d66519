#pragma once

#include "engine/scene/component.hpp"

namespace tw {

class Skater;

/// A trigger on a park object that acts on the skater who last touched it.
class SkaterTrigger : public Component {
public:
    Handle<SceneObject> currentSkaterGo;
    Handle<Skater> currentSkater;

    /// Looks the object's skater up, unless it is the same object as last time.
    void setTargetSkater(SceneObject& go);

protected:
    void ForgetSkater();
};

}  // namespace tw
