#pragma once

#include <filesystem>
#include <string>

namespace tw {

/// The path of another of our programs, which was built beside this one.
inline std::string BuiltProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

}  // namespace tw
