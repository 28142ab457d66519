/*
 * Starts a new Driver for each test, removes the bots and lets 0.1 seconds of game time pass
 * before the test body runs.
 */
#pragma once

#include <gtest/gtest.h>

#include "drive/driver.hpp"
#include "engine/scene/scene.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"

namespace tw {

/// A fresh player in their own park, alone.
class ScreensTest : public testing::Test {
protected:
    explicit ScreensTest(DriverSettings settings = {}) : game(std::move(settings)) {
        Db().RemoveBots();
        game.Wait(0.1);
    }

    static DB& Db() { return DB::instance(); }
    // Looked up in the current scene at each call, so it stays usable after the scene is replaced.
    UIController& Hub() const { return *game.CurrentScene().FindComponent<UIController>(); }

    Driver game;
};

}  // namespace tw
