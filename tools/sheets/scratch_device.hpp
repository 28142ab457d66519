#pragma once

#include "common/data_folder_holder.hpp"
#include "engine/platform/device.hpp"

namespace tw::sheets {

/// Gives the rules the device that they ask for, away from the player's own data.
class ScratchDevice {
    DataFolderHolder folder_;
    Device device_{DeviceSettings{.dataFolder = folder_.Path(), .systemLanguage = "en", .secretSeed = 1}};
};

}  // namespace tw::sheets
