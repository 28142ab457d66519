#pragma once

#include <csignal>

#include <sys/resource.h>

namespace tw {

/// While one lives, this process can write no more than the first few bytes of any file, or than
/// `bytes`. Unlike permissions, this holds for root too.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 4) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tiny{.rlim_cur = bytes, .rlim_max = before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

}  // namespace tw
