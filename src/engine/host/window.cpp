#include "engine/host/window.hpp"

#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "engine/host/heap.hpp"

namespace tw {
namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;

/// With no display SDL falls back on drivers that show nothing.
bool IsBlind(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// Left to itself, SDL also tries Wayland where there is none, and that prints a complaint.
void LeaveOutAbsentWayland() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
}

/// On X, GLX meets a driver that cannot make the context with an X error, which ends the process
/// before it can say why. EGL returns the failure, as it does on every other display.
void PreferEgl() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
}

void AskForGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The world is drawn elsewhere, and only its finished picture comes here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Window::Window(WindowSettings settings) : settings_(std::move(settings)) {
    if (!settings_.isOffscreen) Open();
}

Window::~Window() {
    Close();
}

void Window::Open() {
    PrepareHeapForDrawing();
    if (settings_.isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        LeaveOutAbsentWayland();
        PreferEgl();
    }
    hasVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hasVideo_) Fail(std::string("there is no display to open a window on: ") + SDL_GetError());
    if (!settings_.isOffscreen && IsBlind(SDL_GetCurrentVideoDriver()))
        Fail("there is no display to open a window on");

    AskForGlEs3();
    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings_.width, settings_.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    if (settings_.isOffscreen) return;
    SDL_SetWindowMinimumSize(window_, kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(0);
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
    if (std::exchange(hasVideo_, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Fail(const std::string& what) {
    Close();
    throw std::runtime_error(what);
}

Vec2 Window::PixelSize() const {
    int width = settings_.width, height = settings_.height;
    if (!settings_.isOffscreen) SDL_GL_GetDrawableSize(window_, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

float Window::PixelsPerPoint() const {
    int width = settings_.width;
    if (!settings_.isOffscreen) SDL_GetWindowSize(window_, &width, nullptr);
    return PixelSize().x / static_cast<float>(std::max(width, 1));
}

void Window::MakeCurrent() {
    if (!context_) Open();
    SDL_GL_MakeCurrent(window_, context_);
}

void Window::Present() {
    if (settings_.isOffscreen) {
        reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
    } else {
        SDL_GL_SwapWindow(window_);
    }
}

}  // namespace tw
