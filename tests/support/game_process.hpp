#pragma once

#include <map>
#include <string>

#include "engine/platform/json.hpp"
#include "support/server_process.hpp"

namespace tw {

/// A whole game in a process of its own, running in real time on a server and played through its
/// standard input. It goes on by itself between commands. Scripts count game time, which a busy machine
/// slows down, so their limits can be generous without making a test slow.
class GameProcess : public ChildProcess {
public:
    explicit GameProcess(const std::string& server)
        : ChildProcess({BuiltProgram("tarnwick-drive"), "--realtime", "--server", server, "-"}) {}
    /// The same player each time it is started on the same folder.
    GameProcess(const std::string& server, const std::string& dataFolder)
        : ChildProcess({BuiltProgram("tarnwick-drive"), "--realtime", "--data", dataFolder, "--server",
                        server, "-"}) {}

    /// One that runs as fast as it can, and only while it has commands: for players who take turns.
    static GameProcess Unpaced(const std::string& server) {
        return GameProcess(std::vector<std::string>{BuiltProgram("tarnwick-drive"), "--server", server, "-"});
    }

    /// Runs the commands to their end and returns the state; throws what the game said if one fails.
    Json Do(const std::string& commands = "") {
        Tell(commands + "\nstate\n");
        return NextState();
    }

    /// The answer to the oldest `state` that has not been read.
    Json NextState() {
        const std::string opening = R"({"time")";
        return Json::Parse(opening + Await(opening));
    }

private:
    explicit GameProcess(std::vector<std::string> command) : ChildProcess(std::move(command)) {}
};

}  // namespace tw
