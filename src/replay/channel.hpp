#pragma once

#include <utility>
#include <vector>

namespace tw {

/// Events of one kind within the recorder's window, oldest first. A stamp is the number of the
/// sample that its event belongs to, and sinks as the window moves on.
template <class Value>
struct Channel {
    /// No stamp sinks below this. An event here is the state at the start of the window.
    static constexpr int kFloor = 1;

    struct Event {
        int stamp = kFloor;
        Value value{};

        bool operator==(const Event&) const = default;
    };

    std::vector<Event> events;

    void Add(int stamp, Value value) { events.push_back({stamp, std::move(value)}); }

    /// Moves on by a sample, for events that set a state: of those at the floor, the newest is kept.
    void ShiftStates() {
        if (events.size() < 2) return;
        LowerStamps();
        while (events.size() > 1 && events[1].stamp == kFloor) events.erase(events.begin());
    }

    /// Moves on by a sample, for events that only mark a moment: those at the floor are over.
    void ShiftMoments() {
        LowerStamps();
        std::erase_if(events, [](const Event& event) { return event.stamp <= kFloor; });
    }

private:
    void LowerStamps() {
        for (Event& event : events) {
            if (event.stamp > kFloor) --event.stamp;
        }
    }
};

}  // namespace tw
