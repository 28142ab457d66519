#pragma once

#include <string>

#include "engine/render/surface.hpp"

struct SDL_Window;

namespace tw {

struct WindowSettings {
    std::string title = "Tarnwick";
    /// In the desktop's points, of which each may be several pixels.
    int width = 1280;
    int height = 720;
    /// Needs no display, and is not even opened until something is drawn.
    bool isOffscreen = false;
};

/// A resizable window with an OpenGL ES 3 context.
class Window final : public Surface {
public:
    /// Throws, with a message of one line, if there is no display or no OpenGL ES 3.
    explicit Window(WindowSettings settings = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    Vec2 PixelSize() const override;
    /// What the mouse's coordinates are multiplied by.
    float PixelsPerPoint() const;

    void MakeCurrent() override;
    /// Does not wait for the monitor: the frame loop keeps the pace. Off screen, it waits until the
    /// frame is complete.
    void Present() override;

private:
    void Open();
    void Close();
    [[noreturn]] void Fail(const std::string& what);

    WindowSettings settings_;
    bool hasVideo_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace tw
