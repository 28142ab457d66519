#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.hpp"

union SDL_Event;

namespace tw {

class Window;

/// Carries a window's events to the running game: fingers, mouse, keys and text go to the Input,
/// minimising pauses the Runtime, and closing asks the Device to quit.
class EventPump {
public:
    explicit EventPump(const Window& window);

    /// Once before every frame.
    void Pump();

private:
    void Translate(const SDL_Event& event);
    void TranslateWindowEvent(int kind);
    void PushMouse(FingerEvent::Kind kind, int x, int y);
    void PushFinger(FingerEvent::Kind kind, const SDL_Event& event);
    void FollowTyping();

    const Window& window_;
    Input& input_;
    std::optional<TypingArea> typing_;
    Vec2 mouse_;
};

}  // namespace tw
