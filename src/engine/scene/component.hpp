#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/scene/handle.hpp"

namespace tw {

class Collider;
class Routine;
class Scene;
class SceneObject;

/// A piece of behaviour on a scene object, made by SceneObject::Add. It lives as long as its object.
/// Its constructor runs before it has an object; what needs one belongs in OnCreate.
class Component : public Mortal {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object_; }
    Scene& GetScene() const;

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);

    /// Created, enabled, and on an object that is active in the scene: between OnEnable and OnDisable.
    bool IsRunning() const { return isRunning_; }

    /// Calls after so much game time. The name serves to ask for the call and to cancel it.
    /// Delayed calls and routines go on while the component is disabled or hidden, and die with it.
    void CallLater(std::string_view name, float seconds, std::function<void()> call);
    bool IsPending(std::string_view name) const;
    void CancelCall(std::string_view name);
    void CancelAllCalls();

    /// Runs the routine up to its first pause, and from there on with the frames.
    void StartRoutine(Routine routine);
    void StopRoutines();

    /// Wraps a callback that is handed to something longer-lived, so that it dies with this component.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [self = Handle<Component>(this), callback = std::move(callback)](auto&&... args) mutable {
            if (self) callback(std::forward<decltype(args)>(args)...);
        };
    }

    // The engine's calls. Components are called in the order in which they were added.

    /// When the object first becomes active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame.
    virtual void OnStart() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// After animation, before drawing.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created. Whatever dies along with it is still there.
    virtual void OnDestroy() {}
    /// The app goes to the background, or returns.
    virtual void OnPause(bool /*isPaused*/) {}
    /// The game is about to end, with the service still reachable: the last moment to send anything.
    virtual void OnQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// While running: the object's world transform has changed since it was last read. This is for
    /// making a note only; it must neither read nor change any transform.
    virtual void OnMoved() {}

protected:
    Component() = default;

private:
    friend class Scene;
    friend class SceneObject;

    /// Brings creation, OnEnable and OnDisable into line with the flags.
    void Refresh();
    void StartOnce();
    void Retire();

    SceneObject* object_ = nullptr;
    bool isEnabled_ = true;
    bool isAssembled_ = false;
    bool isCreated_ = false;
    bool isRunning_ = false;
    bool isStarted_ = false;
};

}  // namespace tw
