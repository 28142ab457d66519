#pragma once

#include <functional>
#include <utility>

#include "engine/scene/scene_object.hpp"

namespace tw::kit {

/// Keeps a part of the look in step with something else: runs when it is shown, and before every drawing.
class Follow final : public Component {
public:
    explicit Follow(std::function<void()> update) : update_(std::move(update)) {}

    void OnEnable() override { update_(); }
    void OnLateFrame() override { update_(); }

private:
    std::function<void()> update_;
};

}  // namespace tw::kit
