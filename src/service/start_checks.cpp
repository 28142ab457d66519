/*
 * Checks that the operator's list of parks can be used, words the storage's location for the log,
 * and claims a data folder. The first two keep no state, while the claim lasts as long as its
 * object.
 */
#include "service/start_checks.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/files.hpp"
#include "net/cloud/featured_parks.hpp"
#include "service/storage/database.hpp"

namespace tw::service {

int FeaturedParksIn(const std::string& operatorFolder) {
    if (operatorFolder.empty()) throw std::runtime_error("--operator-data names no folder");
    std::error_code fault;
    // With an error_code this returns false for a folder that cannot be examined, rather than
    // throwing an error with another wording.
    if (!std::filesystem::is_directory(operatorFolder, fault)) {
        throw std::runtime_error(fmt::format("The operator's folder {} is missing", operatorFolder));
    }
    const std::string listFile = fmt::format("{}/{}", operatorFolder, cloud::kFeaturedParksFile);
    const std::optional<std::string> list = files::ReadIfExists(listFile);
    if (!list) throw std::runtime_error(fmt::format("The list of featured parks {} is missing", listFile));
    const auto parks = static_cast<int>(cloud::ParseFeaturedParks(*list).size());
    if (parks == 0) throw std::runtime_error(fmt::format("The list of featured parks {} is empty", listFile));
    return parks;
}

std::string StorageLocation(const ServiceSettings& settings) {
    if (!settings.databaseUrl.empty()) return "PostgreSQL " + PostgresLocation(settings.databaseUrl);
    return "SQLite " + std::filesystem::absolute(SqliteFile(settings.dataFolder)).lexically_normal().string();
}

DataFolderLock::DataFolderLock(const std::string& folder) {
    files::MakeFolders(folder);
    // O_CLOEXEC matters to the lock: a program started by exec would otherwise inherit the
    // descriptor and could keep the folder locked after this process ended.
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        throw std::runtime_error(fmt::format("Cannot open {}: {}", folder, std::strerror(errno)));
    // LOCK_NB makes a held lock answer at once instead of waiting. No destructor runs for a
    // constructor that throws, so the descriptor is closed before the throw.
    if (::flock(folder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(folder_);
        throw std::runtime_error(fmt::format(
            "Another tarnwick-server is serving {}: one server at a time may use a data folder, and "
            "processes that are to share their data share a PostgreSQL database",
            folder));
    }
}

DataFolderLock::~DataFolderLock() {
    ::close(folder_);
}

}  // namespace tw::service
