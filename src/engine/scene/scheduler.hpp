/*
 * Declares a scene's store of timed calls and routines, each held with a handle to its owning
 * component so that the work ends with it.
 */
#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>

#include "engine/scene/handle.hpp"
#include "engine/scene/routine.hpp"

namespace tw {

class Component;

/// A scene's delayed calls and routines. Components reach it through their own functions.
class Scheduler {
public:
    void CallLater(Component& owner, std::string_view name, float seconds, std::function<void()> call);
    bool IsPending(const Component& owner, std::string_view name) const;
    // Removes all calls with that owner and name, as names need not be unique.
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    void RunDueCalls();

    void Start(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void AdvanceRoutines(Wait::Moment moment);

private:
    struct DelayedCall {
        Handle<Component> owner;
        std::string name;
        double due;
        std::function<void()> call;
        // Set across the whole list before a round's first call runs, which keeps calls added
        // meanwhile out of that round.
        bool isRipe = false;
    };

    struct RunningRoutine {
        Handle<Component> owner;  ///< Emptied to stop it.
        Routine routine;
    };

    template <class Action>
    static void Run(RunningRoutine& running, Action action);

    std::list<DelayedCall> calls_;  ///< The earliest first.
    // A list, because Run holds a reference to an entry while its routine may start others.
    std::list<RunningRoutine> routines_;
};

}  // namespace tw
