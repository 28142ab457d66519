/*
 * Reads, replaces, renames and lists files through system calls, with Fail turning the system's
 * reason into the thrown Error. Replace writes and syncs a neighbouring temporary file, renames it
 * over the path and then syncs the folder; that order keeps the old contents in place until the
 * new ones are on the disk.
 */
#include "engine/platform/files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>

#include "engine/platform/file_descriptor.hpp"

namespace tw::files {
namespace {

namespace fs = std::filesystem;

// The default reason reads errno at the moment of the call, so nothing that may change errno can
// come between the failure and this; otherwise pass a saved reason.
[[noreturn]] void Fail(std::string_view action, const std::string& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw Error(fmt::format("Cannot {} {}: {}", action, path, reason.message()), reason);
}

bool WriteAll(const FileDescriptor& file, std::string_view contents) {
    while (!contents.empty()) {
        // A write may take only part of the contents, so the loop drops that part and goes on. An
        // interrupted call is repeated.
        const ssize_t written = ::write(file.Number(), contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(written);
    }
    return true;
}

bool WriteNewFile(const std::string& path, std::string_view contents, Readers readers) {
    // A killed process may have left one behind, with other permissions.
    ::unlink(path.c_str());
    // The mode counts only for a file being created, which O_EXCL guarantees; the process's umask
    // then narrows it.
    const mode_t mode = readers == Readers::OwnerOnly ? 0600 : 0666;
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    // Without the sync before the rename, a power cut could leave the final name on a file whose
    // contents never reached the disk.
    return file && WriteAll(file, contents) && ::fsync(file.Number()) == 0 && file.Close();
}

/// Makes a rename outlast a power cut. It has happened by now, so a failure here is not reported.
void SyncFolderOf(const std::string& path) {
    // The "." covers a bare file name: the parent of "a.json" is empty, which would not open,
    // while "." does.
    const fs::path parent = fs::path(path).parent_path() / ".";
    const FileDescriptor folder(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) ::fsync(folder.Number());
}

}  // namespace

bool Exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::string Read(const std::string& path) {
    auto contents = ReadIfExists(path);
    // Other failures have already thrown in ReadIfExists, so empty can only mean missing.
    if (!contents) Fail("read", path, std::make_error_code(std::errc::no_such_file_or_directory));
    return std::move(*contents);
}

std::optional<std::string> ReadIfExists(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) Fail("read", path);

    std::string contents;
    std::array<char, 16384> piece;
    // Zero marks the end of the file. An interrupted read passes both tests below and is repeated.
    while (const ssize_t count = ::read(file.Number(), piece.data(), piece.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) contents.append(piece.data(), count);
    }
    return contents;
}

void Replace(const std::string& path, std::string_view contents, Readers readers) {
    // Kept in the same folder because a rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    if (!WriteNewFile(temporary, contents, readers) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, since the unlink may change errno.
        const std::error_code reason(errno, std::generic_category());
        ::unlink(temporary.c_str());
        Fail("write", path, reason);
    }
    SyncFolderOf(path);
}

std::string AsidePath(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.unreadable-{}", path, number);
        if (!Exists(aside)) return aside;
    }
}

std::string MoveAside(const std::string& path) {
    std::string aside = AsidePath(path);
    if (::rename(path.c_str(), aside.c_str()) != 0) Fail("move aside", path);
    return aside;
}

void Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void MakeFolders(const std::string& path) {
    std::error_code reason;
    fs::create_directories(path, reason);
    if (reason) Fail("make the folder", path, reason);
}

std::vector<std::string> List(const std::string& folder) {
    std::error_code reason;
    std::vector<std::string> names;
    // If the folder cannot be opened, the iterator is empty and the loop is skipped; the test
    // below then throws.
    for (const auto& entry : fs::directory_iterator(folder, reason)) names.push_back(entry.path().filename());
    if (reason) Fail("list", folder, reason);
    // The system lists entries in no particular order.
    std::ranges::sort(names);
    return names;
}

}  // namespace tw::files
