#pragma once

#include "engine/scene/component.hpp"

namespace tw {

struct DrawList;

/// A component that is seen while it is running.
class Drawable : public Component {
public:
    /// Adds what it shows in this frame.
    virtual void Collect(DrawList& list) = 0;

    void OnEnable() override;

private:
    friend class Stage;

    bool isOnStage_ = false;
};

}  // namespace tw
