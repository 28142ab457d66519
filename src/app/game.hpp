#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/own_service.hpp"
#include "engine/audio/audio.hpp"
#include "engine/platform/device.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {

namespace files {
class Error;
}

struct GameSettings {
    DeviceSettings device;
    std::optional<std::uint64_t> seed;  ///< Of the rules' generator; from the system if empty.
    std::string server;                 ///< HOST:PORT or an address; if empty, the game serves itself.
    bool waitsForAnswers = false;       ///< Frames wait for the service, so that a run repeats.
    AudioOutput audio = AudioOutput::None;
};

/// One run of the game, wired and about to open the player's park. Whoever makes it gives it frames,
/// and a window if it is to have one. When the data folder cannot be used, it opens a notice that says
/// why instead, and writes nothing.
class Game {
public:
    explicit Game(GameSettings settings);
    ~Game();

    Runtime& Engine() { return *runtime_; }

    /// Why the game could not start; empty when it did.
    const std::string& StartFailure() const { return startFailure_; }

    /// While the app is in the background, a frame only lets real time pass.
    void Frame(double realSeconds);

private:
    void Start(const GameSettings& settings);
    void GoOnline(const GameSettings& settings);
    void Refuse(const GameSettings& settings, const files::Error& error);

    std::optional<Device> device_;
    std::optional<OwnService> ownService_;
    std::optional<Runtime> runtime_;
    std::string startFailure_;
};

}  // namespace tw
