#pragma once

#include <string>

/// How the save is opened at the start, before anything reads it, and what the player hears of it.
namespace tw::saved {

/// Whether this run may use the save. One that holds profile fields of which none opens with this
/// run's store password is frozen, so that nothing is ever written under another key. A profile whose
/// identity is gone gives way to the copy of the last good start, where there is one.
bool Open();

/// What the player is told once a login has succeeded: empty when the save was sound. What an earlier
/// start put right and did not get to tell is told too.
std::string StartNotice();

/// For when the player has closed the start notice: what it told is not told again.
void NoticeClosed();

/// What the player is told when the login failed for the save's sake: empty when it was not the save.
std::string FailureNotice();

}  // namespace tw::saved
