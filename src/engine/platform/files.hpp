#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

/// Whole files, read and replaced safely. Whatever goes wrong is thrown as a files::Error.
namespace tw::files {

/// Its text names the file and the system's reason.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    Error(const std::string& what, std::error_code reason) : std::runtime_error(what), reason_(reason) {}

    /// The system's reason, when there was one.
    std::error_code Reason() const { return reason_; }

private:
    std::error_code reason_;
};

enum class Readers { Anyone, OwnerOnly };

bool Exists(const std::string& path);

std::string Read(const std::string& path);

/// Empty when there is no such file. A file that is there but cannot be read is still an error.
std::optional<std::string> ReadIfExists(const std::string& path);

/// Writes a temporary file, syncs it and renames it over `path`. Whenever the process dies and
/// whatever fails, `path` holds either all of its old contents or all of the new ones.
void Replace(const std::string& path, std::string_view contents, Readers readers = Readers::Anyone);

/// A free name beside `path` for keeping what it holds: `path.unreadable-1`, `-2` and so on.
std::string AsidePath(const std::string& path);

/// Renames a file that made no sense, so that no later save overwrites it. Returns its new path.
std::string MoveAside(const std::string& path);

/// A file that is not there is no error.
void Remove(const std::string& path);

/// Makes the folder and its missing parents.
void MakeFolders(const std::string& path);

/// The names in a folder, sorted.
std::vector<std::string> List(const std::string& folder);

}  // namespace tw::files
