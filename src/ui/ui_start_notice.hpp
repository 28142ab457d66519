#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace tw {

class Button;
class Label;

/// All that a game that cannot start shows: why, and the way out.
class UIStartNotice final : public Component {
public:
    Handle<Label> txNotice;
    Handle<Button> btnQuit;

    std::string notice;

    void OnCreate() override;
};

}  // namespace tw
