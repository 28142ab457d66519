#pragma once

#include <string>

#include "service/service_settings.hpp"

namespace tw::service {

/// How many parks the operator's folder features. Throws std::runtime_error, naming the folder or the
/// list, when it is missing or empty: a server without them would fail every featured owner's release.
int FeaturedParksIn(const std::string& operatorFolder);

/// Where the data lies, for the log: SQLite's file, or PostgreSQL's address without its password.
std::string StorageLocation(const ServiceSettings& settings);

/// Holds a data folder for one server for as long as it lives, as the game holds its own: a second
/// server on it is refused, while a command such as `grant` may still use it. The lock ends with the process.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws std::runtime_error, naming the folder, when another server holds
    /// it.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int folder_ = -1;
};

}  // namespace tw::service
