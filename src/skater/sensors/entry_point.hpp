#pragma once

#include "engine/scene/scene_object.hpp"

namespace tw {

/// Keeps the marker of a park's entry turning.
class EntryPoint final : public Component {
public:
    void OnFrame() override { Object().Turn({0, 1, 0}); }
};

}  // namespace tw
