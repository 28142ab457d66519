#pragma once

#include <exception>

namespace tw {

void LogException(const std::exception& error);

/// Runs a callback of the game's. An exception that leaves it is logged, and ends it alone.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogException(error);
    }
}

}  // namespace tw
