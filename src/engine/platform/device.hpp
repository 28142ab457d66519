#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/date_time.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/secure_random.hpp"
#include "engine/platform/signal.hpp"

namespace tw {

class FileDescriptor;

/// Whatever is left empty is taken from the system.
struct DeviceSettings {
    std::string dataFolder;      ///< Made if it is missing. $XDG_DATA_HOME/tarnwick by default.
    std::string systemLanguage;  ///< A two-letter code such as "ja".
    bool offline = false;
    std::optional<std::uint64_t> secretSeed;  ///< Makes ids and secrets repeat, for scripted runs.
    std::function<DateTime()> utcClock;
    std::optional<int> utcOffsetMinutes;  ///< Local time minus UTC.
    std::function<void(const std::string& address)> browser;
    /// Locks, reads and writes nothing in the folder, and keeps the preferences in memory: for a game
    /// that can only say why it cannot start.
    bool takesNoFolder = false;
};

/// The machine that the game runs on, as far as the rules care. Make one before anything else.
class Device {
public:
    /// Throws files::Error, worded for the player, when the data folder cannot be used or another
    /// game is using it; then its reason is std::errc::device_or_resource_busy.
    explicit Device(DeviceSettings settings = {});
    ~Device();

    /// The newest one alive. Throws std::logic_error when there is none.
    static Device& Current();

    const std::string& DataFolder() const { return settings_.dataFolder; }
    std::string DataPath(std::string_view fileName) const;
    Preferences& Prefs() { return preferences_; }

    /// The source of ids and secrets.
    SecureRandom& Secrets() { return secrets_; }

    DateTime UtcNow() const { return settings_.utcClock(); }
    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    DateTime ToLocal(DateTime utc) const;
    void SetUtcClock(std::function<DateTime()> clock) { settings_.utcClock = std::move(clock); }

    bool IsReachable() const { return !settings_.offline; }
    void SetReachable(bool reachable) { settings_.offline = !reachable; }

    const std::string& SystemLanguage() const { return settings_.systemLanguage; }
    std::string Model() const;
    std::string OperatingSystem() const;

    /// Frames a second, which the frame loop keeps to.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    /// The frame loop ends after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    void CancelQuit() { quitRequested_ = false; }

    /// Shows an http or https address in the player's browser. Anything else is refused.
    void OpenUrl(const std::string& address) const;

    /// Raised as the device goes, for whatever lasts exactly as long as the run.
    Signal<>& Ending() { return ending_; }

private:
    DeviceSettings settings_;
    std::unique_ptr<FileDescriptor> folderLock_;
    Preferences preferences_;
    SecureRandom secrets_;
    Signal<> ending_;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
};

/// The current device's preference store.
inline Preferences& Prefs() {
    return Device::Current().Prefs();
}

}  // namespace tw
