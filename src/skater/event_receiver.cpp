/*
 * Turns the events named in animation clips into calls of the actions that a skater has installed.
 * OnCreate hooks Receive to the animation player on the same object; Receive looks the name up in
 * the table, and the entry point it finds runs the matching action. A name without an entry, or an
 * action that is empty, has no effect.
 */
#include "skater/event_receiver.hpp"

#include <utility>

#include "engine/anim/animation_player.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

/// By value, because an action may replace itself.
void Run(const EventReceiver::Action action) {
    if (action) action();
}

constexpr std::pair<std::string_view, void (EventReceiver::*)()> kEntryPoints[] = {
    {"impact", &EventReceiver::impact},         {"PushKick", &EventReceiver::PushKick},
    {"RandingEnd", &EventReceiver::RandingEnd}, {"FallOverEnd", &EventReceiver::FallOverEnd},
    {"RunEnd", &EventReceiver::RunEnd},         {"RunRandingEnd", &EventReceiver::RunRandingEnd},
    {"PauseTrick", &EventReceiver::PauseTrick}, {"CoffinEnd", &EventReceiver::CoffinEnd},
};

}  // namespace

void EventReceiver::Receive(std::string_view event) {
    for (const auto& [name, entryPoint] : kEntryPoints) {
        if (name == event) return (this->*entryPoint)();
    }
}

void EventReceiver::impact() {
    // The slot is emptied before the action runs, so an action that installs a new one from inside
    // keeps it for the next impact.
    Run(std::exchange(actImpact, nullptr));
}

void EventReceiver::PushKick() {
    Run(actPushKick);
}

void EventReceiver::RandingEnd() {
    Run(actRandingEnd);
}

void EventReceiver::FallOverEnd() {
    Run(actFallOverEnd);
}

void EventReceiver::RunEnd() {
    Run(actRunEnd);
}

void EventReceiver::RunRandingEnd() {
    Run(actRunRandingEnd);
}

void EventReceiver::PauseTrick() {
    Run(actPauseTrick);
}

void EventReceiver::CoffinEnd() {
    Run(actCoffinEnd);
}

void EventReceiver::OnCreate() {
    Object().Get<AnimationPlayer>().onEvent = [this](std::string_view event) { Receive(event); };
}

}  // namespace tw
