#pragma once

#include <string_view>

#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

/// Sets the game's clock by the server's, so that changing the device's clock gains nothing online.
class ConnectTime : public Component {
public:
    bool isServerSilent = false;  ///< The last request got no answer at all, not even a refusal.

    /// Returns at once. Later the clock is set and one action runs: `actFailed` if the device's own
    /// clock had to stand in.
    void GetUtcTime(Callback actSuccess, Callback actFailed);

    /// Ends a request with the payload that came back, which is empty if none did.
    void TakeAnswer(std::string_view payload, const Callback& actSuccess, const Callback& actFailed);
};

}  // namespace tw
