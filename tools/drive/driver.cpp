/*
 * Runs a whole game on an offscreen window and feeds it input frame by frame. What must outlast a
 * restart sits in the Rig: the data folder, the window, the clock and the error count; the Game
 * inside it is replaced. Events go through Send, which pushes one and runs a frame, and Frame
 * moves the clock and the game on by the same fixed step. A quit signal leaves Frame as a
 * DriveError, so it also ends the loops that wait on frames.
 */
#include "drive/driver.hpp"

#include <cstdlib>
#include <map>

#include "app/game.hpp"
#include "common/data_folder_holder.hpp"
#include "engine/host/frame_pacer.hpp"
#include "engine/host/quit_signals.hpp"
#include "engine/host/window.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/widgets/survey.hpp"
#include "state/progress_manager.hpp"

namespace tw {
namespace {

/// Above any that a script's `touch` is likely to use.
constexpr int kFirstWidgetFinger = 1000;
/// Where the clock of a repeatable run begins.
constexpr std::string_view kFirstMoment = "2026-04-01 12:00:00";

}  // namespace

// The order of the members counts. The settings come first because the folder, the window and
// startedAt are made from them, and the game comes last so that it is destroyed while all it was
// given still exists.
struct Driver::Rig {
    explicit Rig(DriverSettings from)
        : settings(std::move(from)),
          folder(settings.dataFolder),
          window({.width = settings.width, .height = settings.height, .isOffscreen = true}) {}

    GameSettings ForGame() {
        GameSettings forGame{.device = {.dataFolder = folder.Path(),
                                        .systemLanguage = settings.language,
                                        .offline = settings.isOffline,
                                        .secretSeed = settings.seed,
                                        .browser = [](const std::string&) {}},
                             .seed = settings.seed,
                             .server = settings.server,
                             .waitsForAnswers = !settings.isRealtime,
                             .audio = settings.recordsSound ? AudioOutput::Loopback : AudioOutput::None};
        // Time follows the frames played, not the time they took: 120 frames after 12:00:00 the
        // game reads 12:00:02. The lambda keeps a pointer to this Rig, which therefore must not
        // move.
        if (!settings.isRealtime) forGame.device.utcClock = [this] { return startedAt.AddSeconds(seconds); };
        return forGame;
    }

    DriverSettings settings;
    DataFolderHolder folder;
    Window window;
    FramePacer pacer;
    // A folder or a server that outlasts the run must not see time go back at the next.
    const DateTime startedAt = settings.dataFolder.empty() && settings.server.empty()
                                   ? *DateTime::Parse(kFirstMoment)
                                   : DateTime::SystemUtcNow();
    // Not reset by a restart, so the next game goes on from a later moment.
    double seconds = 0;
    int errors = 0;
    // Connected before any game is built, so errors logged during the start count too.
    const Connection counting = log::Messages().Connect([this](const log::Message& message) {
        if (message.kind >= log::Kind::Error) ++errors;
    });
    // The Down event of each pressed widget, by the name it was pressed under, so that the release
    // can lift the same finger at the same point.
    std::map<std::string, FingerEvent> heldWidgets;
    int nextFinger = kFirstWidgetFinger;
    std::optional<Game> game;
};

Driver::Driver(DriverSettings settings) : rig_(std::make_unique<Rig>(std::move(settings))) {
    StartGame();
}

Driver::~Driver() = default;

void Driver::StartGame() {
    // A widget held before a restart must be pressed again before it can be released.
    rig_->heldWidgets.clear();
    rig_->game.emplace(rig_->ForGame());
    Renderer::Current().Attach(rig_->window, rig_->settings.drawsEveryFrame ? Renderer::Pace::EveryFrame
                                                                            : Renderer::Pace::CapturesOnly);
    rig_->pacer.Restart();

    // Looks up the scene at each call, since it may change between frames. A scene without a
    // ProgressManager counts as not logging in.
    const auto isLoggingIn = [this] {
        const auto* progress = CurrentScene().FindComponent<ProgressManager>();
        return progress && progress->IsLoggingIn();
    };
    do {
        Frame();
    } while (isLoggingIn());
    Frame();
}

void Driver::Restart() {
    rig_->game.reset();
    StartGame();
}

void Driver::Frame() {
    // Out of a long wait, so that the game still ends in good order.
    if (IsQuitSignalled()) throw DriveError("stopped by a signal");
    // Real time only delays the frame; the step stays 1/60 of a second.
    if (rig_->settings.isRealtime) rig_->pacer.AwaitFrame(60);
    rig_->seconds += kFrameSeconds;
    rig_->game->Frame(kFrameSeconds);
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.2 seconds runs 12, while 0.005 runs none, as does a negative time.
    for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

// Runs no frame itself, unlike Send. The game meets the new axes at the next frame, and zero axes
// let the stick go.
void Driver::Stick(std::string_view which, Vec2 axes) {
    if (which != "push" && which != "ollie") throw DriveError("the sticks are push and ollie");
    const std::string suffix = which == "ollie" ? "Ollie" : "";
    Input::Current().HoldAxis("Horizontal" + suffix, axes.x);
    Input::Current().HoldAxis("Vertical" + suffix, axes.y);
}

void Driver::Send(InputEvent event) {
    Input::Current().Push(std::move(event));
    Frame();
}

void Driver::Press(const std::string& widget) {
    if (rig_->heldWidgets.contains(widget)) throw DriveError(widget + " is already pressed");
    const Widget* found = survey::Find(CurrentScene().Get<Canvas>(), widget);
    if (!found) throw DriveError("no widget is called " + widget);
    survey::ScrollIntoView(*found);
    // Found after the scroll, which can move the widget. A failure up to here leaves nothing
    // marked as pressed.
    const std::optional<Vec2> point = survey::TapPoint(*found);
    if (!point) throw DriveError(widget + " is hidden or covered");

    Send(rig_->heldWidgets[widget] = {FingerEvent::Kind::Down, rig_->nextFinger++, *point});
}

void Driver::Release(const std::string& widget) {
    // Takes the entry out, so the name can be pressed again. The finger goes up where it went
    // down, even if the widget has moved since.
    const auto held = rig_->heldWidgets.extract(widget);
    if (!held) throw DriveError(widget + " is not pressed");
    Send(FingerEvent{FingerEvent::Kind::Up, held.mapped().id, held.mapped().position});
}

void Driver::Tap(const std::string& widget) {
    Press(widget);
    Release(widget);
}

void Driver::PressKey(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

void Driver::Shot(const std::string& path) {
    const Bytes png = EncodePng(Renderer::Current().Capture());
    files::Replace(path, std::string(png.begin(), png.end()));
}

int Driver::Errors() const {
    return rig_->errors;
}

Scene& Driver::CurrentScene() const {
    return rig_->game->Engine().CurrentScene();
}

const std::string& Driver::DataFolder() const {
    return rig_->folder.Path();
}

}  // namespace tw
