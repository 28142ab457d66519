#pragma once

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tw {

/// Another program, which ends with this object at the latest. Its output and errors are read as lines,
/// and its input is written to.
class ChildProcess {
public:
    /// `stopSignal` is sent by the destructor, and by the system when the test dies.
    explicit ChildProcess(std::vector<std::string> command, int stopSignal = SIGKILL,
                          const passwd* user = nullptr)
        : stopSignal_(stopSignal) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        // The input is a socket, because writing to a pipe whose reader has died would kill the test.
        int ends[2], inputEnds[2];
        if (pipe2(ends, O_CLOEXEC) != 0 ||
            socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inputEnds) != 0 || (id_ = fork()) < 0)
            throw std::runtime_error("Cannot fork");
        if (id_ == 0) {
            if (user && (setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0 || chdir("/") != 0)) _exit(1);
            prctl(PR_SET_PDEATHSIG, stopSignal);
            dup2(inputEnds[0], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            execvp(arguments[0], arguments.data());
            _exit(1);
        }
        close(ends[1]);
        close(inputEnds[0]);
        output_ = ends[0];
        input_ = inputEnds[1];
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    ~ChildProcess() {
        Stop(stopSignal_);
        close(output_);
        close(input_);
    }

    pid_t Id() const { return id_; }

    void Tell(const std::string& text) { send(input_, text.data(), text.size(), MSG_NOSIGNAL); }

    /// Whether it has said something that has not been read, or has ended.
    bool HasSpoken() const {
        pollfd output{output_, POLLIN, 0};
        return poll(&output, 1, 0) > 0;
    }

    /// What it has said and has not been read yet, without waiting for more.
    std::string Said() {
        std::string seen;
        char bytes[4096];
        for (ssize_t got; HasSpoken() && (got = read(output_, bytes, sizeof bytes)) > 0;)
            seen.append(bytes, static_cast<std::size_t>(got));
        return seen;
    }

    /// Waits for a line that holds `marker`, and returns what follows it.
    std::string Await(const std::string& marker) {
        std::string seen;
        for (char c; read(output_, &c, 1) == 1; seen += c) {
            const std::size_t at = c == '\n' ? seen.find(marker) : std::string::npos;
            if (at != std::string::npos) return seen.substr(at + marker.size());
        }
        siginfo_t end{};
        waitid(P_PID, id_, &end, WEXITED | WNOWAIT);
        throw std::runtime_error(
            std::string("The program ended with ") + (end.si_code == CLD_EXITED ? "code " : "signal ") +
            std::to_string(end.si_status) + " without saying '" + marker + "':\n" + seen);
    }

    /// Waits for the end, and says whether it was a success.
    bool Finish() {
        for (char ignored[256]; read(output_, ignored, sizeof ignored) > 0;) {
        }
        return Stop(0);
    }

    bool Stop(int signal) {
        int status = -1;
        if (id_ > 0 && kill(id_, signal) == 0) waitpid(id_, &status, 0);
        id_ = 0;
        return status == 0;
    }

private:
    int stopSignal_;
    pid_t id_ = 0;
    int output_ = -1;
    int input_ = -1;
};

}  // namespace tw
