#pragma once

namespace tw {

/// From here on, the signals by which a system asks a program to end (SIGTERM, SIGINT, SIGHUP) only
/// mark it as asked, so that the frame loop can end the game as closing its window does.
void QuitOnSignals();

/// Whether one of those signals has come.
bool IsQuitSignalled();

}  // namespace tw
