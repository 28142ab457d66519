#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tw {

/// A part of the engine that takes its turns in the frame. It belongs either to a scene (its physics,
/// its widgets) or to the whole run (input, sound, the network); the run's go first.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// First in the frame.
    virtual void OnInput() {}
    /// In every step, after the components' OnStep.
    virtual void OnSolve() {}
    /// After the steps, before the components' OnFrame.
    virtual void OnNetwork() {}
    /// After delayed calls and routines, before the components' OnLateFrame.
    virtual void OnAnimate() {}
    /// In every frame, whether or not anything is really drawn.
    virtual void OnDraw() {}
    /// Last in the frame, after destruction and scene loads.
    virtual void OnFrameEnd() {}
    virtual void OnPause(bool /*isPaused*/) {}

    /// Whether an answer of the service is on its way. A repeatable run holds game time still
    /// meanwhile, and calls only OnNetwork.
    virtual bool IsAwaitingAnswer() const { return false; }
};

/// At most one system of each type. They are called in the order of their making, and end in reverse.
class SystemSet {
public:
    SystemSet() = default;
    SystemSet(const SystemSet&) = delete;
    SystemSet& operator=(const SystemSet&) = delete;
    ~SystemSet() { Clear(); }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        systems_.push_back({&typeid(T), std::move(system)});
        return added;
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// The system of that type. One that `owner` or nothing suffices to make is made on first use;
    /// any other must have been added.
    template <class T, class Owner>
    T& Get(Owner& owner) {
        if (T* found = Find<T>()) return *found;
        if constexpr (std::is_constructible_v<T, Owner&>) {
            return Add<T>(owner);
        } else if constexpr (std::is_default_constructible_v<T>) {
            return Add<T>();
        } else {
            ThrowMissing(typeid(T));
        }
    }

    void Clear();
    void Call(void (System::*turn)());
    void Pause(bool isPaused);
    bool IsAwaitingAnswer() const;

private:
    struct Entry {
        const std::type_info* type;
        std::unique_ptr<System> system;
    };

    System* Find(const std::type_info& type) const;
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    std::vector<Entry> systems_;
};

}  // namespace tw
