/*
 * Takes a component through its life by comparing its flags with its object's state and calling
 * the hooks that are due. Delayed calls and routines go to the scene's scheduler under this
 * component. Flags change before their hook runs, so a hook that calls SetEnabled meets the new
 * state.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/guarded.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scheduler.hpp"

namespace tw {

Scene& Component::GetScene() const {
    return object_->GetScene();
}

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    Refresh();
}

void Component::CallLater(std::string_view name, float seconds, std::function<void()> call) {
    GetScene().scheduler_->CallLater(*this, name, seconds, std::move(call));
}

bool Component::IsPending(std::string_view name) const {
    return GetScene().scheduler_->IsPending(*this, name);
}

void Component::CancelCall(std::string_view name) {
    GetScene().scheduler_->Cancel(*this, name);
}

void Component::CancelAllCalls() {
    GetScene().scheduler_->CancelAll(*this);
}

void Component::StartRoutine(Routine routine) {
    GetScene().scheduler_->Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    GetScene().scheduler_->StopRoutines(*this);
}

void Component::Refresh() {
    if (!isAssembled_) return;
    if (!isCreated_ && object_->IsActiveInScene()) {
        isCreated_ = true;
        Guarded([this] { OnCreate(); });
    }
    // Worked out after OnCreate, which may have disabled the component or hidden its object.
    const bool shouldRun = isCreated_ && isEnabled_ && object_->IsActiveInScene();
    if (shouldRun == isRunning_) return;

    isRunning_ = shouldRun;
    // Switching off and on before the start can list it twice; StartOnce still runs OnStart once.
    if (isRunning_ && !isStarted_) GetScene().unstarted_.emplace_back(this);
    Guarded([this] { isRunning_ ? OnEnable() : OnDisable(); });
}

void Component::StartOnce() {
    if (isRunning_ && !std::exchange(isStarted_, true)) Guarded([this] { OnStart(); });
}

void Component::Retire() {
    // Cleared first, so that Refresh does nothing if a hook below calls SetEnabled.
    isAssembled_ = false;
    if (std::exchange(isRunning_, false)) Guarded([this] { OnDisable(); });
    if (std::exchange(isCreated_, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace tw
