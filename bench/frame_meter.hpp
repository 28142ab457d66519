#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

namespace tw {

/// Runs one frame for each iteration, and reports the mean rate and the worst frame. `mainMs` is
/// the CPU time of the game's own thread, which no number of cores shortens.
template <class Frame>
void MeterFrames(benchmark::State& state, Frame frame) {
    using Clock = std::chrono::steady_clock;
    const auto mainMs = [] {
        timespec now;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    };
    double totalMs = 0, worstMs = 0, totalMainMs = 0, worstMainMs = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = Clock::now();
        const double mainStart = mainMs();
        frame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const double busyMs = mainMs() - mainStart;
        totalMs += ms;
        totalMainMs += busyMs;
        worstMs = std::max(worstMs, ms);
        worstMainMs = std::max(worstMainMs, busyMs);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = 1000 * frames / totalMs;
    state.counters["worstMs"] = worstMs;
    state.counters["mainMs"] = totalMainMs / frames;
    state.counters["worstMainMs"] = worstMainMs;
}

/// For `Apply`: so many frames, with the CPU time of all threads.
template <int frames>
void Frames(benchmark::internal::Benchmark* run) {
    run->Iterations(frames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

}  // namespace tw
