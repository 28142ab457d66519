/*
 * Makes waits, the timed ones fixing their due time on creation, and hands each moment down
 * through nested routines to the innermost unfinished one.
 */
#include "engine/scene/routine.hpp"

#include "engine/scene/time.hpp"

namespace tw {

Wait NextFrame() {
    return Until([frame = Time::FrameCount()] { return Time::FrameCount() > frame; });
}

Wait EndOfFrame() {
    return Wait(Wait::Moment::FrameEnd);
}

Wait Seconds(float gameSeconds) {
    return Until([due = Time::Now() + gameSeconds] { return Time::Now() >= due; });
}

Wait RealSeconds(float realSeconds) {
    return Until([due = Time::Real() + realSeconds] { return Time::Real() >= due; });
}

void Routine::Advance(Wait::Moment moment) {
    promise_type& promise = coroutine_.promise();
    // The inner routine stands in for this one's own wait; once it is done, this one goes on
    // within the same call.
    if (promise.inner) {
        promise.inner->Advance(moment);
        if (!promise.inner->IsDone()) return;
        promise.inner.reset();
    } else if (promise.wait.moment != moment || (promise.wait.isOver && !promise.wait.isOver())) {
        return;
    }
    Resume();
}

}  // namespace tw
