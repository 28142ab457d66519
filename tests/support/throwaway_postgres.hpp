#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/child_process.hpp"
#include "support/temp_dir.hpp"

namespace tw {

/// An empty PostgreSQL in a temporary folder, reached through a socket in that folder.
class ThrowawayPostgres {
public:
    /// Tests need not wait for the disk; a benchmark must.
    explicit ThrowawayPostgres(bool waitsForDisk = false) : fsync_(waitsForDisk ? "fsync=on" : "fsync=off") {
        if (user_ && chown(folder_.Path().c_str(), user_->pw_uid, user_->pw_gid) != 0) {
            throw std::runtime_error("Cannot hand over " + folder_.Path());
        }
        ChildProcess setUp({Program("initdb"), "-D", folder_.Path("db"), "-U", "tarnwick", "-A", "trust",
                            "-E", "UTF8", "--no-locale", "--no-sync"},
                           SIGKILL, user_);
        setUp.Await("Success.");
        setUp.Finish();
        Restart();
    }

    /// Stops it without ceremony, if it runs.
    void Stop() { server_.reset(); }

    /// Stops it without ceremony, if it runs, and starts it.
    void Restart() {
        Stop();
        server_.emplace(std::vector<std::string>{Program("postgres"), "-D", folder_.Path("db"), "-k",
                                                 folder_.Path(), "-h", "", "-c", fsync_},
                        SIGINT, user_);
        server_->Await("ready to accept connections");
    }

    /// Stops or goes on with the server and every process of it, as a machine that hangs would; its
    /// connections stay open and answer nothing.
    void Freeze(bool frozen) {
        const pid_t server = server_->Id();
        std::vector<pid_t> processes{server};
        std::error_code gone;
        for (const auto& entry : std::filesystem::directory_iterator("/proc", gone)) {
            std::ifstream stat(entry.path() / "stat");
            std::string id, name, state;
            pid_t parent = 0;
            // The name is in brackets and holds no space for PostgreSQL's processes.
            if (stat >> id >> name >> state >> parent && parent == server) processes.push_back(std::stoi(id));
        }
        for (const pid_t process : processes) kill(process, frozen ? SIGSTOP : SIGCONT);
    }

    std::string Url(const std::string& database = "postgres") const {
        return "postgresql://tarnwick@/" + database + "?host=" + folder_.Path();
    }

    /// Where its socket lies, for the programs that take a host.
    std::string SocketFolder() const { return folder_.Path(); }

    /// The server's first process, whose children serve the connections.
    pid_t Id() const { return server_->Id(); }

    /// One of the programs of this server's version: Debian keeps them off the PATH.
    static std::string Program(const std::string& name) {
        std::error_code notDebian;
        for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", notDebian)) {
            if (exists(version.path() / "bin" / name)) return version.path() / "bin" / name;
        }
        return name;
    }

private:
    std::string fsync_;
    /// PostgreSQL refuses to run as root.
    const passwd* user_ = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    TempDir folder_;
    std::optional<ChildProcess> server_;
};

}  // namespace tw
