#pragma once

#include <optional>

#include "engine/platform/device.hpp"
#include "support/temp_dir.hpp"

namespace tw {

/// A device that the game has never run on: an empty data folder, seeded ids, no browser, and a
/// clock that moves only when `utcNow` is changed. Hold one in a fixture, or derive from it.
class FreshDevice {
public:
    explicit FreshDevice(std::string systemLanguage = "en") : systemLanguage_(std::move(systemLanguage)) {
        RestartDevice();
    }

    /// Ends the run, which saves the preferences, and starts another on the same folder.
    void RestartDevice() {
        device_.emplace(DeviceSettings{.dataFolder = dataFolder.Path(),
                                       .systemLanguage = systemLanguage_,
                                       .secretSeed = ++runs_,
                                       .utcClock = [this] { return utcNow; },
                                       .utcOffsetMinutes = 9 * 60,
                                       .browser = [](const std::string&) {}});
    }

    const TempDir dataFolder;
    DateTime utcNow = *DateTime::Parse("2026-04-01 12:00:00");

private:
    std::string systemLanguage_;
    std::uint64_t runs_ = 0;
    std::optional<Device> device_;
};

}  // namespace tw
