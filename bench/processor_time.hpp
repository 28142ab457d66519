#pragma once

#include <ctime>
#include <fstream>
#include <string>

#include <fmt/core.h>
#include <unistd.h>

namespace tw {

/// The processor time that the calling thread has used.
inline double ThreadSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return used.tv_sec + used.tv_nsec * 1e-9;
}

/// The processor time that a process has used, all its threads together.
inline double ProcessSeconds(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string field;
    // After the name, which has no spaces here: user time is the 14th field and system time the 15th.
    for (int i = 1; i < 14; ++i) stat >> field;
    double user = 0, system = 0;
    stat >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace tw
