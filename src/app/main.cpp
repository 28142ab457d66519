// Tarnwick: the flags, the window and the frame loop.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/game.hpp"
#include "engine/host/event_pump.hpp"
#include "engine/host/frame_pacer.hpp"
#include "engine/host/quit_signals.hpp"
#include "engine/host/window.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/renderer.hpp"

namespace tw {
namespace {

// Frames per second while the game is paused, in place of the device's target rate.
constexpr int kRateWhileMinimised = 10;

/// Returns the exit code: 1 when the game could only say why it cannot start.
int Play(GameSettings settings, const WindowSettings& windowSettings) {
    // Locals go in reverse order at the end, so the event pump and the game are destroyed while
    // the window they work with still exists.
    QuitOnSignals();
    Window window(windowSettings);
    Game game(std::move(settings));
    Renderer::Current().Attach(window);
    EventPump events(window);
    FramePacer pacer;

    // A device exists even when the start was refused, so the loop below also serves the start
    // notice.
    const Device& device = Device::Current();
    // Game::Frame may take back a quit request to warn of unsaved data; a quit by signal is not
    // taken back and ends the loop.
    while (!device.IsQuitRequested() && !IsQuitSignalled()) {
        const double seconds =
            pacer.AwaitFrame(game.Engine().IsPaused() ? kRateWhileMinimised : device.TargetFrameRate());
        // Pumped before the frame, so that a quit arriving now passes through Game::Frame before
        // the loop tests for it.
        events.Pump();
        game.Frame(seconds);
    }
    return game.StartFailure().empty() ? 0 : 1;
}

}  // namespace
}  // namespace tw

int main(int argc, char** argv) {
    tw::GameSettings settings{.audio = tw::AudioOutput::Speakers};
    tw::WindowSettings window;
    // The parser fills a pair from WxH, and each number is checked by itself: 300x480 is refused
    // because 300 is below 320. Without the flag the window's defaults stay.
    std::pair size{window.width, window.height};
    bool isVerbose = false;

    CLI::App flags("Tarnwick, a skateboarding game.", "tarnwick");
    flags.failure_message(CLI::FailureMessage::help);
    flags
        .add_option("--data", settings.device.dataFolder,
                    "Where your data lies; $XDG_DATA_HOME/tarnwick by default")
        ->type_name("DIR");
    flags.add_option("--server", settings.server, "Play with others on this server")->type_name("HOST:PORT");
    flags.add_flag("--offline", settings.device.offline, "Use no network at all");
    flags.add_option("--size", size, "Of the window")
        ->delimiter('x')
        ->check(CLI::Range(320, 8192))
        ->type_name("WxH");
    flags.add_flag("--verbose", isVerbose, "Print the whole log");
    // Returns from main at once on --help or a bad flag, so nothing below runs with half-read
    // settings.
    CLI11_PARSE(flags, argc, argv);
    std::tie(window.width, window.height) = size;
    if (isVerbose) tw::log::SetMildestPrinted(tw::log::Kind::Info);

    try {
        return tw::Play(std::move(settings), window);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick: {}\n", error.what());
        return 1;
    }
}
