/*
 * Ties a uniquely named folder under the system's temporary directory to an object's lifetime.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tw {

/// A new empty folder, removed with all that it holds.
class TempDir {
public:
    TempDir() : path_(std::filesystem::temp_directory_path() / "tarnwick-XXXXXX") {
        // Replaces the X's inside path_ itself, so Path() gives the real name.
        if (!::mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    ~TempDir() {
        std::error_code ignored;
        // Without the error code, a failed removal would throw out of the destructor and terminate
        // the program.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& Path() const { return path_; }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace tw
