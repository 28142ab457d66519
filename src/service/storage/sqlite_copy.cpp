// A copy of a SQLite database that is in use, taken as one reader sees it.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/platform/files.hpp"
#include "service/storage/database.hpp"

namespace tw::service {
namespace {

/// As long as the server waits for another process.
constexpr int kBusyTimeoutMs = 5000;

using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Handle Open(const std::string& file, int flags) {
    sqlite3* opened = nullptr;
    const int outcome = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    Handle handle(opened, sqlite3_close);
    if (outcome != SQLITE_OK) {
        throw DatabaseError(file + ": SQLite: " + (opened ? sqlite3_errmsg(opened) : "cannot open it"));
    }
    return handle;
}

/// The copy is not written through SQLite's journal, so it reaches the disk only when it is told to.
void Sync(const std::string& path, int flags) {
    const int file = ::open(path.c_str(), flags | O_CLOEXEC);
    const bool synced = file >= 0 && ::fsync(file) == 0;
    const int reason = errno;
    if (file >= 0) ::close(file);
    if (!synced) throw DatabaseError("Cannot write " + path + ": " + std::strerror(reason));
}

}  // namespace

void CopySqlite(const std::string& file, const std::string& copy) {
    std::error_code absent;
    if (!std::filesystem::is_regular_file(file, absent))
        throw DatabaseError("There is no database at " + file);
    if (std::filesystem::exists(copy, absent)) throw DatabaseError(copy + " is there already");
    files::MakeFolders(std::filesystem::path(copy).parent_path().string());
    // The copy is made under another name, so that one that was cut short is never taken for a database.
    const std::string partial = copy + ".partial";
    std::filesystem::remove(partial, absent);
    try {
        const Handle source = Open(file, SQLITE_OPEN_READWRITE);
        sqlite3_busy_timeout(source.get(), kBusyTimeoutMs);
        // One read transaction: the server's writers go on, and the copy holds each of them whole or not.
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(source.get(), "VACUUM INTO ?", -1, &statement, nullptr) != SQLITE_OK) {
            throw DatabaseError(file + ": SQLite: " + sqlite3_errmsg(source.get()));
        }
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> vacuum(statement, sqlite3_finalize);
        sqlite3_bind_text(statement, 1, partial.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) != SQLITE_DONE) {
            throw DatabaseError("Cannot copy " + file + " to " + partial + ": " +
                                sqlite3_errmsg(source.get()));
        }
        const Handle check = Open(partial, SQLITE_OPEN_READONLY);
        sqlite3_stmt* verdict = nullptr;
        sqlite3_prepare_v2(check.get(), "PRAGMA quick_check(1)", -1, &verdict, nullptr);
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> held(verdict, sqlite3_finalize);
        const bool sound =
            verdict && sqlite3_step(verdict) == SQLITE_ROW &&
            std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(verdict, 0)), "ok") == 0;
        if (!sound) throw DamagedDatabase("The copy " + partial + " did not read back whole");
    } catch (const DatabaseError&) {
        std::filesystem::remove(partial, absent);
        throw;
    }
    Sync(partial, O_RDONLY);
    std::filesystem::rename(partial, copy);
    const std::filesystem::path folder = std::filesystem::absolute(copy).parent_path();
    Sync(folder.string(), O_RDONLY | O_DIRECTORY);
}

}  // namespace tw::service
