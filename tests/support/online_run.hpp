#pragma once

#include <optional>
#include <string>

#include "engine/platform/device.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/widgets/picture.hpp"
#include "online/cloud_link.hpp"
#include "online/connect.hpp"
#include "state/db.hpp"

namespace tw {

/// One run of the game as far as the login, against the service at an address, in a scene that holds
/// nothing but the connector. Players take turns: there is one run at a time.
class OnlineRun {
public:
    OnlineRun(const std::string& dataFolder, const std::string& address)
        : device_({.dataFolder = dataFolder, .systemLanguage = "en"}) {
        runtime.Systems().Add<CloudLink>(cloud::Client::Settings{address, std::string(64, 's')}, true);
        connect = runtime.CurrentScene().Create("Connector").Add<Connect>();
        db.connect = connect;
        connect->StartRoutine(connect->AutoLogin());
        Settle();
    }

    /// Lets frames pass until every request and every grid of thumbnails has ended.
    void Settle() {
        for (int frame = 0; frame < 100; ++frame) runtime.Frame(1.0 / 60);
    }

    ThumbnailSlots MakeSlots(int count) {
        ThumbnailSlots slots;
        for (int i = 0; i < count; ++i)
            slots.emplace_back(runtime.CurrentScene().Create("slot").Add<Picture>());
        return slots;
    }

private:
    Device device_;

public:
    Runtime runtime;
    DB& db = DB::instance();
    Handle<Connect> connect;
};

}  // namespace tw
