/*
 * Answers the game's questions about its machine: data folder, language, clock, browser and system
 * names. Construction fills empty settings from the environment, locks the folder and only then
 * builds the preferences on a path inside it; this sequence follows the order in which the class
 * declares its members. Living devices are kept in one list, whose last entry is the current one.
 */
#include "engine/platform/device.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include "engine/platform/file_descriptor.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"

namespace tw {
namespace {

// Oldest first, and not owned: a Device adds itself when constructed and takes itself out when
// destroyed.
std::vector<Device*> alive;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string DefaultDataFolder() {
    // The XDG specification has relative paths ignored, hence the test for a slash.
    if (const auto data = Environment("XDG_DATA_HOME"); data.starts_with('/')) return data + "/tarnwick";
    if (const auto home = Environment("HOME"); !home.empty()) return home + "/.local/share/tarnwick";
    throw files::Error("There is no home folder to save in. Name a folder with --data.");
}

std::string DefaultLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(name);
        // Cuts off country, encoding, variant and further choices: "pt_BR.UTF-8" gives "pt" and
        // "de:en" gives "de". An unset or empty variable leaves the choice to the next.
        const std::string language = locale.substr(0, locale.find_first_of("_.@:"));
        if (!language.empty()) return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

void StartBrowser(std::string address) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // The error is the return value, not errno. No shell takes part, so an '&' in the address
    // needs no quoting.
    if (const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        log::Warning("Cannot open {}: {}", address, std::strerror(error));
        return;
    }
    // A child that nobody waits for stays behind as a zombie; the detached thread waits without
    // holding up the game.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

DeviceSettings Completed(DeviceSettings settings) {
    try {
        if (settings.dataFolder.empty()) settings.dataFolder = DefaultDataFolder();
    } catch (const files::Error&) {
        // Without a folder to use, a missing home does not matter and the path stays empty.
        if (!settings.takesNoFolder) throw;
    }
    if (settings.systemLanguage.empty()) settings.systemLanguage = DefaultLanguage();
    if (!settings.utcClock) settings.utcClock = DateTime::SystemUtcNow;
    if (!settings.browser) settings.browser = StartBrowser;
    return settings;
}

/// The lock is on the folder itself: it needs no write access and ends with the process.
std::unique_ptr<FileDescriptor> LockFolder(const std::string& path) {
    files::MakeFolders(path);
    // The lock belongs to the open file, so a browser that inherited the descriptor could hold it
    // after the game ends; O_CLOEXEC prevents that.
    auto folder = std::make_unique<FileDescriptor>(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!*folder) {
        const std::error_code reason(errno, std::system_category());
        throw files::Error(fmt::format("Cannot open {}: {}", path, reason.message()), reason);
    }
    // LOCK_NB fails at once instead of waiting. A second Device on the same folder is refused even
    // within one process, since it opens the folder anew. Errors other than EWOULDBLOCK let the
    // start go on without a lock.
    if (::flock(folder->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw files::Error(
            fmt::format("Another Tarnwick is using {}. Close it, or name another folder with --data.", path),
            std::make_error_code(std::errc::device_or_resource_busy));
    }
    return folder;
}

utsname SystemNames() {
    // Zeroed, so that the names are empty strings if uname fails.
    utsname names{};
    ::uname(&names);
    return names;
}

}  // namespace

Device::Device(DeviceSettings settings)
    : settings_(Completed(std::move(settings))),
      folderLock_(settings_.takesNoFolder ? nullptr : LockFolder(settings_.dataFolder)),
      preferences_(settings_.takesNoFolder ? "" : DataPath("preferences.json")),
      secrets_(settings_.secretSeed) {
    // Comes last, so a device whose folder was refused never becomes the current one.
    alive.push_back(this);
}

Device::~Device() {
    // Emitted while the device is still listed and its members are intact, so handlers can still
    // use it.
    ending_.Emit();
    std::erase(alive, this);
}

Device& Device::Current() {
    if (alive.empty()) throw std::logic_error("There is no Device");
    return *alive.back();
}

std::string Device::DataPath(std::string_view fileName) const {
    return fmt::format("{}/{}", DataFolder(), fileName);
}

DateTime Device::ToLocal(DateTime utc) const {
    // A set offset overrides the system's time zone: 540 turns 20:00 into 05:00 of the next day.
    if (settings_.utcOffsetMinutes) return utc.AddMinutes(*settings_.utcOffsetMinutes);
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // Only the zone's offset at that moment, summer time included, is taken from the system, so
    // the milliseconds survive.
    return utc.AddSeconds(local.tm_gmtoff);
}

std::string Device::Model() const {
    try {
        return std::string(text::Trim(files::Read("/sys/devices/virtual/dmi/id/product_name")));
    } catch (const files::Error&) {
        return fmt::format("PC ({})", SystemNames().machine);
    }
}

std::string Device::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

void Device::OpenUrl(const std::string& address) const {
    // The match is case-sensitive, and it keeps file paths and other schemes from reaching the
    // browser function.
    if (address.starts_with("https://") || address.starts_with("http://")) {
        settings_.browser(address);
    } else {
        log::Warning("Not a web address: {}", address);
    }
}

}  // namespace tw
