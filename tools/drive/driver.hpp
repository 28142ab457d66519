#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/input/input_event.hpp"
#include "engine/platform/json.hpp"

namespace tw {

class Scene;
class Skater;

/// A command could not be carried out, or what it expected was not so.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverSettings {
    std::string dataFolder;  ///< If empty, a fresh one that is removed afterwards.
    std::optional<std::uint64_t> seed = 1;
    int width = 1280;
    int height = 720;
    std::string language = "en";  ///< The system's.
    std::string server;
    bool isOffline = false;
    bool drawsEveryFrame = false;
    bool isRealtime = false;
    bool recordsSound = false;  ///< Through the loopback device.
};

/// Plays the real game with no window, through the input that a player has. docs/scripting.md tells the
/// commands. A test may also reach into the scene between them.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Starts the game, and runs it until the login has ended one way or the other.
    explicit Driver(DriverSettings settings = {});
    ~Driver();

    /// One command a line. A DriveError names the line and the reason.
    void Run(std::string_view script);
    void RunLine(std::string_view line);

    void Frame();
    void Wait(double seconds);

    void Stick(std::string_view which, Vec2 axes);
    void Press(const std::string& widget);
    void Release(const std::string& widget);
    void Tap(const std::string& widget);
    /// Feeds the event and runs the frame that takes it.
    void Send(InputEvent event);
    void PressKey(Key key);
    void Place(Vec3 position, float yaw, float speed);
    /// Enters the shared room of that owner's park, for which a built-in layout stands in.
    void Meet(const std::string& owner);
    void Monkey(double seconds);
    void Shot(const std::string& path);
    /// Ends the game as quitting does, and starts it again on the same data.
    void Restart();

    Json State() const;
    /// The member at a path such as "skater.state", "skaters.0.name" or "skaters.length"; null if none.
    Json Value(std::string_view path) const;
    /// The errors and exceptions logged so far.
    int Errors() const;

    Scene& CurrentScene() const;
    /// Throws while there is none.
    Skater& OwnSkater() const;
    const std::string& DataFolder() const;

private:
    struct Rig;

    void StartGame();

    std::unique_ptr<Rig> rig_;
};

}  // namespace tw
