#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tw {

/// The folder that was asked for, or else a temporary one that goes with this object.
class DataFolderHolder {
public:
    explicit DataFolderHolder(std::string wanted = "")
        : path_(std::move(wanted)), isTemporary_(path_.empty()) {
        if (!isTemporary_) return;
        path_ = std::filesystem::temp_directory_path() / "tarnwick-tool-XXXXXX";
        if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    }
    DataFolderHolder(const DataFolderHolder&) = delete;
    DataFolderHolder& operator=(const DataFolderHolder&) = delete;

    ~DataFolderHolder() {
        std::error_code ignored;
        if (isTemporary_) std::filesystem::remove_all(path_, ignored);
    }

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool isTemporary_;
};

}  // namespace tw
