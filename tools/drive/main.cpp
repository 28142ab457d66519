// tarnwick-drive: plays the game from a script. docs/scripting.md tells how.

#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include "drive/driver.hpp"
#include "engine/host/quit_signals.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"

namespace {

/// Waits that long at most. A signal cuts the wait short.
bool IsInputWaiting(int waitMs = 0) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, waitMs) > 0;
}

/// Line by line, so that another program can play through it. In real time the game goes on between
/// the lines, or its room would take it for dead.
void RunStandardInput(tw::Driver& driver, bool isRealtime) {
    std::ios::sync_with_stdio(false);
    std::string line;
    constexpr int kPatienceMs = 100;
    for (int number = 1;; ++number) {
        // A signal ends the game as the end of the input does.
        while (!IsInputWaiting(isRealtime ? 0 : kPatienceMs)) {
            if (tw::IsQuitSignalled()) return;
            if (isRealtime) driver.Frame();
        }
        if (!std::getline(std::cin, line)) return;
        try {
            driver.RunLine(line);
        } catch (const tw::DriveError& error) {
            throw tw::DriveError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    tw::DriverSettings settings{.seed = std::nullopt};
    std::pair size{settings.width, settings.height};
    std::string script;
    bool isVerbose = false;

    CLI::App flags("Plays Tarnwick from a script, with no window.", "tarnwick-drive");
    flags.failure_message(CLI::FailureMessage::help);
    flags.add_option("--data", settings.dataFolder, "The data folder; a fresh one by default")
        ->type_name("DIR");
    flags.add_option("--seed", settings.seed, "Makes the run repeat")->type_name("N");
    flags.add_option("--size", size, "Of the screen")
        ->delimiter('x')
        ->check(CLI::Range(64, 8192))
        ->type_name("WxH");
    flags.add_option("--lang", settings.language, "The system's language")->type_name("ja|en");
    flags.add_flag("--render", settings.drawsEveryFrame, "Draw every frame, not only captures");
    flags.add_flag("--realtime", settings.isRealtime, "Pace the frames by the clock");
    flags.add_option("--server", settings.server, "Play on this server")->type_name("HOST:PORT");
    flags.add_flag("--offline", settings.isOffline, "Make the network unreachable");
    flags.add_flag("--verbose", isVerbose, "Print the whole log");
    flags.add_option("SCRIPT", script, "A file of commands, or - for standard input")->required();
    CLI11_PARSE(flags, argc, argv);
    std::tie(settings.width, settings.height) = size;
    if (isVerbose) tw::log::SetMildestPrinted(tw::log::Kind::Info);

    tw::QuitOnSignals();
    try {
        tw::Driver driver(settings);
        script == "-" ? RunStandardInput(driver, settings.isRealtime) : driver.Run(tw::files::Read(script));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
