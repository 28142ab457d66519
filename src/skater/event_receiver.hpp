#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.hpp"

namespace tw {

/// On a body model, beside its animation player: relays the clips' events to the actions that the
/// skater installs. Each entry point is named as its event is in the clips.
class EventReceiver final : public Component {
public:
    using Action = std::function<void()>;

    Action actImpact;  ///< Acts once.
    Action actPushKick;
    Action actRandingEnd;
    Action actFallOverEnd;
    Action actRunEnd;
    Action actRunRandingEnd;
    Action actPauseTrick;
    Action actCoffinEnd;

    void impact();
    void PushKick();
    void RandingEnd();
    void FallOverEnd();
    void RunEnd();
    void RunRandingEnd();
    void PauseTrick();
    void CoffinEnd();

    /// Calls the entry point of that name, if there is one.
    void Receive(std::string_view event);

    void OnCreate() override;
};

}  // namespace tw
