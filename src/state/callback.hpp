#pragma once

#include <functional>

namespace tw {

/// What to do when an operation has ended. It may be empty.
using Callback = std::function<void()>;

inline void RunAction(const Callback& action) {
    if (action) action();
}

}  // namespace tw
