#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/platform/signal.hpp"

/// The game's log. It belongs to the main thread, because its listeners are game code.
namespace tw::log {

/// From the mildest to the gravest.
enum class Kind { Info, Warning, Error, Exception };

struct Message {
    Kind kind = Kind::Info;
    std::string text;
    std::string stackTrace;  ///< Only errors and exceptions have one.
};

void Write(Kind kind, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Kind::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Kind::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Kind::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Raised for every message, except those that a listener itself writes.
Signal<const Message&>& Messages();

/// Milder messages still reach the listeners, but not standard error. Starts at Warning.
void SetMildestPrinted(Kind kind);

}  // namespace tw::log
