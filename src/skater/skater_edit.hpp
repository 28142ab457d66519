#pragma once

#include "engine/scene/scene_object.hpp"

namespace tw {

class Skater;

/// Gives a skater, or a screen's preview model, its body and clothes.
class SkaterEdit final : public Component {
public:
    Handle<Skater> skater;         ///< Empty on a preview model.
    Handle<SceneObject> goPerson;  ///< The body model, a child of this object.

    /// Binds the body that the template came with.
    void SetSkater();

    template <class T>
    T* GetComponentByModel() const {
        return goPerson->Find<T>();
    }
};

}  // namespace tw
