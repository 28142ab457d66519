/*
 * Prints a message to standard error if it is grave enough, then hands it to the listeners whether
 * or not it was printed. The threshold and the notifying flag are plain globals without a lock, so
 * calls must stay on one thread.
 */
#include "engine/platform/log.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>

#include <execinfo.h>

namespace tw::log {
namespace {

// Indexed by Kind, so the order must follow the enumerators.
constexpr std::array kPrefixes = {"", "warning: ", "error: ", "exception: "};

Kind mildestPrinted = Kind::Warning;
bool isNotifying = false;

std::string StackTrace() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count),
                                                             &std::free);
    std::string trace;
    // Starts at 1 to leave out the frame of StackTrace itself; names is null when its memory could
    // not be had.
    for (int i = 1; names && i < count; ++i) trace += fmt::format("{}\n", names.get()[i]);
    return trace;
}

}  // namespace

void Write(Kind kind, std::string text) {
    // Not fmt::print, which throws when standard error lies on a full disk.
    if (kind >= mildestPrinted) {
        std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<size_t>(kind)], text).c_str(), stderr);
    }
    if (isNotifying) return;

    isNotifying = true;
    try {
        Messages().Emit({kind, std::move(text), kind >= Kind::Error ? StackTrace() : std::string()});
    } catch (const std::exception& error) {
        // isNotifying is still set here, so this call prints and returns without reaching the
        // listeners again.
        Write(Kind::Exception, error.what());
    }
    isNotifying = false;
}

Signal<const Message&>& Messages() {
    static Signal<const Message&> messages;
    return messages;
}

void SetMildestPrinted(Kind kind) {
    mildestPrinted = kind;
}

}  // namespace tw::log
