#pragma once

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tw {

/// What the kill tests kill: a game in a process of its own, which writes a byte into a pipe at each point
/// that the test may wait for, and plays on until it is killed. It dies with the test, too.
class DoomedGame {
public:
    /// `play` is given the end of the pipe to write into, and never returns.
    template <class Play>
    explicit DoomedGame(Play play) {
        int progress[2];
        if (pipe(progress) != 0) throw std::runtime_error("There is no pipe for the game");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("The game cannot be started");
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(progress[0]);
            play(progress[1]);
            _exit(1);
        }
        close(progress[1]);
        progress_ = progress[0];
    }

    DoomedGame(const DoomedGame&) = delete;
    DoomedGame& operator=(const DoomedGame&) = delete;

    ~DoomedGame() {
        if (pid_ > 0) std::ignore = Kill();
        close(progress_);
    }

    /// Waits for so many bytes, and tells whether they all came before the game ended.
    bool AwaitProgress(size_t count) const {
        char byte;
        for (; count > 0; --count) {
            if (read(progress_, &byte, 1) != 1) return false;
        }
        return true;
    }

    /// Kills it, at random either once `awaitWrites` returns or at a moment of up to `longest` from now, and
    /// tells whether it was still playing then.
    template <class Random, class AwaitWrites>
    [[nodiscard]] bool KillSoon(Random& random, AwaitWrites awaitWrites, std::chrono::microseconds longest) {
        if (random() % 2 == 0) {
            awaitWrites();
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % longest.count()));
        }
        return Kill();
    }

    /// Tells whether it was still playing when it was killed.
    [[nodiscard]] bool Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = 0;
    int progress_ = -1;
};

/// Sees the files of a folder being written, from the moment it is made.
class FolderWatch {
public:
    FolderWatch(const std::string& folder, uint32_t events) : watch_{inotify_init1(IN_CLOEXEC), POLLIN, 0} {
        inotify_add_watch(watch_.fd, folder.c_str(), events);
    }

    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    ~FolderWatch() { close(watch_.fd); }

    /// Waits for so many changes, or until none has come for the patience.
    void Await(size_t count, int patienceMs) {
        for (char events[4096]; count > 0 && poll(&watch_, 1, patienceMs) > 0; --count)
            std::ignore = read(watch_.fd, events, sizeof events);
    }

private:
    pollfd watch_;
};

}  // namespace tw
