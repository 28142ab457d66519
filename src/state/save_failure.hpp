#pragma once

#include <string>
#include <string_view>

namespace tw::files {
class Error;
}

/// What the player hears while the save cannot be written. What it would hold stays in memory and is
/// written as soon as it can be.
namespace tw::saved {

/// A folder on lines of at most about `width` characters, broken only after a "/", so that a dialog
/// that wraps by itself never splits a name in two.
std::string FolderLines(std::string_view folder, std::size_t width = 32);

/// Why the game cannot be saved just now, in the player's language: empty while it can.
std::string WriteFailureText();

/// For a change that was put back because it could not be written: why, and then `undone`. Empty while
/// the game can be saved.
std::string PutBackText(std::string_view undone);

/// The same as WriteFailureText, but only the first time in a run: a failure that lasts is said once.
std::string WriteFailureNotice();

/// Why the game cannot start at all, in the player's language, for a start that failed with `error`.
std::string StartFailureText(const files::Error& error);

/// For a quit that has been asked for: true, once a run, when what the player has done cannot be
/// written and would be lost with the run. The quit is then to wait, and the scene says why.
bool HoldsQuitForUnsaved();

}  // namespace tw::saved
