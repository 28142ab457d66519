#pragma once

#include <string>

/// What the player hears while the save cannot be written. What it would hold stays in memory and is
/// written as soon as it can be.
namespace tw::saved {

/// Why the game cannot be saved just now, in the player's language: empty while it can.
std::string WriteFailureText();

/// The same, but only the first time in a run: a failure that lasts is said once.
std::string WriteFailureNotice();

}  // namespace tw::saved
