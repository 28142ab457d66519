/*
 * Turns the signals that end a program into a flag to be polled; the handler just stores it, as
 * little else is allowed in one.
 */
#include "engine/host/quit_signals.hpp"

#include <csignal>
#include <initializer_list>

namespace tw {
namespace {

volatile std::sig_atomic_t signalled = 0;

void Mark(int /*signal*/) {
    signalled = 1;
}

}  // namespace

void QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = Mark;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool IsQuitSignalled() {
    return signalled != 0;
}

}  // namespace tw
