/*
 * Keeps the one running engine and drives its frame: input, as many steps as the clock grants,
 * network, frame callbacks and routines, drawing, then clean-up. Within these turns the run's
 * systems are called before the scene's. Destroyed objects are freed only after drawing and the
 * frame-end routines, so they can still be used by the callbacks before that. LoadScene merely
 * notes a name, and the scene is replaced once the doomed objects are gone.
 */
#include "engine/scene/runtime.hpp"

#include <stdexcept>

#include "engine/scene/guarded.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/scene/time.hpp"

namespace tw {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime() : scene_(std::make_unique<Scene>("")) {
    // A constructor that throws runs no destructor, so a refused second Runtime leaves `current`
    // pointing at the first.
    if (current) throw std::logic_error("a Runtime is already running");
    current = this;
    Time::Reset();
}

Runtime::~Runtime() {
    // The objects go while the scene, the systems and `current` are still there, so their parting
    // callbacks can use them.
    scene_->DestroyAll();
    scene_.reset();
    Resources::Clear();
    systems_.Clear();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no Runtime is running");
    return *current;
}

void Runtime::RegisterScene(std::string name, std::function<void(Scene&)> build) {
    builders_[std::move(name)] = std::move(build);
}

void Runtime::LoadScene(std::string name) {
    if (!builders_.contains(name)) throw std::invalid_argument("no scene is called " + name);
    requestedScene_ = std::move(name);
}

void Runtime::Frame(double realSeconds) {
    if (isPaused_) {
        Time::PassRealTime(realSeconds);
        return;
    }
    Time::BeginFrame(realSeconds);
    scene_->StartNewComponents();
    CallSystems(&System::OnInput);
    while (Time::NextStep()) scene_->Step(systems_);
    PollNetwork();
    scene_->Call(scene_->framing_, &Component::OnFrame);
    scene_->scheduler_->RunDueCalls();
    scene_->scheduler_->AdvanceRoutines(Wait::Moment::Frame);
    CallSystems(&System::OnAnimate);
    scene_->Call(scene_->lateFraming_, &Component::OnLateFrame);
    CallSystems(&System::OnDraw);
    scene_->scheduler_->AdvanceRoutines(Wait::Moment::FrameEnd);
    scene_->DestroyDoomed();
    LoadRequestedScene();
    CallSystems(&System::OnFrameEnd);
}

void Runtime::PollNetwork() {
    CallSystems(&System::OnNetwork);
}

bool Runtime::IsAwaitingAnswer() const {
    return systems_.IsAwaitingAnswer() || scene_->systems_.IsAwaitingAnswer();
}

void Runtime::SetPaused(bool isPaused) {
    if (std::exchange(isPaused_, isPaused) == isPaused) return;
    scene_->Pause(isPaused);
    systems_.Pause(isPaused);
}

void Runtime::Quit() {
    if (std::exchange(hasQuit_, true)) return;
    scene_->Quit();
}

void Runtime::CallSystems(void (System::*turn)()) {
    systems_.Call(turn);
    scene_->systems_.Call(turn);
}

void Runtime::LoadRequestedScene() {
    if (!requestedScene_) return;
    scene_->DestroyAll();
    // Taken only after the old objects are gone: a parting callback may still change the request,
    // while one made by the new scene's build waits for the end of the next frame.
    const std::string name = *std::exchange(requestedScene_, std::nullopt);
    scene_ = std::make_unique<Scene>(name);
    Guarded([&] { scene_->Assemble([&] { builders_.at(name)(*scene_); }); });
}

}  // namespace tw
