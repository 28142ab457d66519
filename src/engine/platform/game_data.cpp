/*
 * Finds the folder of shipped files from the running program's own path, once on first use, and
 * reads files from it whole or line by line.
 */
#include "engine/platform/game_data.hpp"

#include <filesystem>

#include "engine/platform/files.hpp"
#include "engine/platform/text.hpp"

namespace tw::game_data {
namespace {

std::filesystem::path FindFolder() {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programs.parent_path() / "share/tarnwick";
    const auto beside = programs / "data";
    // For /opt/bin/game the choices are /opt/bin/data and /opt/share/tarnwick. The first wins when
    // both exist, and also when neither does.
    return !files::Exists(beside) && files::Exists(installed) ? installed : beside;
}

}  // namespace

std::string Path(std::string_view name) {
    static const std::filesystem::path folder = FindFolder();
    return folder / name;
}

std::string Read(std::string_view name) {
    return files::Read(Path(name));
}

std::vector<std::string> ReadLines(std::string_view name) {
    std::vector<std::string> lines;
    for (const std::string& raw : text::Split(Read(name), '\n')) {
        const std::string_view line = text::Trim(raw);
        // Tested after trimming, so an indented '#' also drops its line.
        if (!line.empty() && !line.starts_with('#')) lines.emplace_back(line);
    }
    return lines;
}

}  // namespace tw::game_data
