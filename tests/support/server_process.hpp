#pragma once

#include <string>
#include <vector>

#include "support/built_program.hpp"
#include "support/child_process.hpp"

namespace tw {

/// The command line of the tarnwick-server that was built beside this program.
inline std::vector<std::string> ServerCommand(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), BuiltProgram("tarnwick-server"));
    return arguments;
}

/// A real server on a port of the system's choice, without rate limits.
class ServerProcess : public ChildProcess {
public:
    /// `storageFlag` is "--data" or "--database". A slow game is not taken for dead unless a test asks for
    /// it.
    ServerProcess(const std::string& storageFlag, const std::string& storage, int roomTimeoutSeconds = 600)
        : ChildProcess(ServerCommand({storageFlag, storage, "--listen", "127.0.0.1:0", "--no-rate-limits",
                                      "--room-timeout", std::to_string(roomTimeoutSeconds)})),
          address(Await("Listening on ")) {}

    const std::string address;
};

}  // namespace tw
