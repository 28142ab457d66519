#pragma once

#include <optional>

#include "engine/scene/runtime.hpp"
#include "online/connect.hpp"
#include "state/db.hpp"
#include "support/fresh_device.hpp"

namespace tw {

/// A new player, logged in without a network, in a scene that holds nothing but the connector.
class FreshPlayer : public FreshDevice {
public:
    FreshPlayer() { LogIn(); }

    /// Ends the run and starts the next as far as the login, before which the store can be meddled with.
    void Quit() {
        runtime.reset();
        RestartDevice();
    }

    /// Whether the login succeeded.
    bool LogIn() {
        Connect& connect = runtime.emplace().CurrentScene().Create("Connector").Add<Connect>();
        DB::instance().connect = connect;
        std::optional<bool> outcome;
        connect.ActionSuccessLogin = [&outcome] { outcome = true; };
        connect.ActionFailedLogin = [&outcome] { outcome = false; };
        connect.StartRoutine(connect.AutoLogin());
        for (int frame = 0; frame < 60 && !outcome; ++frame) runtime->Frame(1.0 / 60);
        return outcome.value();
    }

    bool Restart() {
        Quit();
        return LogIn();
    }

    std::optional<Runtime> runtime;
};

}  // namespace tw
