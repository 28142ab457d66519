/*
 * Keeps delayed calls and routines for components and runs them when their turn comes. Either list
 * may change while callbacks run, so a call leaves its list before it runs, while a stopped
 * routine is only marked and is swept out at the end of AdvanceRoutines. Work whose owner handle
 * is empty is dropped without running.
 */
#include "engine/scene/scheduler.hpp"

#include <algorithm>

#include "engine/scene/component.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/time.hpp"

namespace tw {
namespace {

/// A delay is a float and the clock a double: 0.05 s must still be three frames of 1/60 s.
constexpr double kSlackSeconds = 1e-6;

}  // namespace

void Scheduler::CallLater(Component& owner, std::string_view name, float seconds,
                          std::function<void()> call) {
    const double due = Time::Now() + seconds;
    // Stops at the first later time, so calls due at the same moment run in the order they were
    // asked for.
    const auto later =
        std::ranges::find_if(calls_, [due](const DelayedCall& other) { return other.due > due; });
    calls_.insert(later, {&owner, std::string(name), due, std::move(call)});
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_,
                               [&](const auto& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    calls_.remove_if([&](const auto& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::CancelAll(const Component& owner) {
    calls_.remove_if([&](const auto& call) { return call.owner == &owner; });
}

void Scheduler::RunDueCalls() {
    // What these calls ask for in turn waits for the next frame, however short its delay.
    for (DelayedCall& call : calls_) call.isRipe = call.due <= Time::Now() + kSlackSeconds;
    for (;;) {
        // Searches from the front again, since the last call may have cancelled others or added
        // new ones.
        const auto next = std::ranges::find_if(calls_, &DelayedCall::isRipe);
        if (next == calls_.end()) return;
        // Taken out first, so a call that cancels its own name does not destroy the function it is
        // running in.
        const DelayedCall ripe = std::move(*next);
        calls_.erase(next);
        if (ripe.owner) Guarded(ripe.call);
    }
}

template <class Action>
void Scheduler::Run(RunningRoutine& running, Action action) {
    bool goesOn = false;
    Guarded([&] {
        action(running.routine);
        goesOn = !running.routine.IsDone();
    });
    // An action that throws leaves goesOn false, so its routine ends like a finished one. The
    // owner is never set again here, so a routine that stopped itself stays stopped.
    if (!goesOn) running.owner = nullptr;
}

void Scheduler::Start(Component& owner, Routine routine) {
    routines_.push_back({&owner, std::move(routine)});
    Run(routines_.back(), [](Routine& started) { started.Resume(); });
}

void Scheduler::StopRoutines(const Component& owner) {
    for (RunningRoutine& running : routines_) {
        if (running.owner == &owner) running.owner = nullptr;
    }
}

void Scheduler::AdvanceRoutines(Wait::Moment moment) {
    auto running = routines_.begin();
    // The count is fixed beforehand: routines started during the pass land behind it and wait for
    // the next one.
    for (size_t left = routines_.size(); left > 0; --left, ++running) {
        if (running->owner) Run(*running, [moment](Routine& routine) { routine.Advance(moment); });
    }
    routines_.remove_if([](const RunningRoutine& each) { return !each.owner; });
}

}  // namespace tw
