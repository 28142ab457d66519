#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tw {

/// What a routine waits for.
struct Wait {
    enum class Moment { Frame, FrameEnd };

    /// With no condition, the next such moment will do.
    explicit Wait(Moment at, std::function<bool()> condition = {})
        : moment(at), isOver(std::move(condition)) {}

    Moment moment;
    std::function<bool()> isOver;
};

Wait NextFrame();
Wait EndOfFrame();  ///< After drawing, while the screen holds the finished picture.
Wait Seconds(float gameSeconds);
Wait RealSeconds(float realSeconds);

/// Asks once a frame, beginning with the next.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "Capture by reference: GCC 12 destroys temporaries of a co_await twice.");
    return Wait(Wait::Moment::Frame, condition);
}

/// A function that pauses: it can `co_await` a Wait or another Routine. Component::StartRoutine
/// runs it. It outlives its caller, so it takes its arguments by value and is not a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait{Wait::Moment::Frame};
        std::unique_ptr<Routine> inner;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }

        auto await_transform(Routine routine) {
            struct Awaiter : std::suspend_always {
                bool isDone;
                bool await_ready() const noexcept { return isDone; }
            };
            routine.Resume();
            if (!routine.IsDone()) inner = std::make_unique<Routine>(std::move(routine));
            return Awaiter{{}, inner == nullptr};
        }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    bool IsDone() const { return coroutine_.done(); }

    /// Runs up to the next pause.
    void Resume() { coroutine_.resume(); }

    /// Goes on if what it waits for has come at this moment.
    void Advance(Wait::Moment moment);

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

}  // namespace tw
