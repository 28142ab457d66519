#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <sys/ptrace.h>
#include <sys/wait.h>

namespace tw {

/// Holds one thread of a child process still while its other threads run on, as a thread that hangs
/// would stand, and lets it go again at the end. The thread is found by its name.
class FrozenThread {
public:
    FrozenThread(pid_t process, const std::string& name) : thread_(ThreadNamed(process, name)) {
        int status = 0;
        if (ptrace(PTRACE_SEIZE, thread_, nullptr, nullptr) != 0 ||
            ptrace(PTRACE_INTERRUPT, thread_, nullptr, nullptr) != 0 ||
            waitpid(thread_, &status, __WALL) != thread_) {
            throw std::runtime_error("Cannot hold the thread " + name + ": " + std::strerror(errno));
        }
    }
    FrozenThread(const FrozenThread&) = delete;
    FrozenThread& operator=(const FrozenThread&) = delete;

    ~FrozenThread() { ptrace(PTRACE_DETACH, thread_, nullptr, nullptr); }

private:
    static pid_t ThreadNamed(pid_t process, const std::string& name) {
        const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
        for (const auto& task : std::filesystem::directory_iterator(tasks)) {
            std::string found;
            std::getline(std::ifstream(task.path() / "comm"), found);
            if (found == name) return std::stoi(task.path().filename().string());
        }
        throw std::runtime_error("No thread is named " + name);
    }

    pid_t thread_;
};

}  // namespace tw
