#pragma once

#include "engine/scene/component.hpp"

namespace tw {

/// Runs a timed mission.
class MissionManager final : public Component {
public:
    enum class PhaseMission { NONE, COUNT, ONTIME, FINISH, RECORD, ACHIEVE, END, FREE };

    PhaseMission CurrentPhase = PhaseMission::NONE;

    bool IsRunInProgress() const {
        return CurrentPhase != PhaseMission::NONE && CurrentPhase != PhaseMission::FREE;
    }

    /// Makes the mission's clock run out at once.
    void EndMission() {
        // TODO(MissionManager): move the start time back by the mission's length
    }
};

}  // namespace tw
