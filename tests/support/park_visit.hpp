#pragma once

#include <functional>
#include <initializer_list>

#include "drive/driver.hpp"
#include "engine/scene/scene.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"

namespace tw {

/// A player who has come to the amusement park through the menu, and gets about by the sticks alone.
class ParkVisit {
public:
    explicit ParkVisit(DriverSettings settings = {}) : game(std::move(settings)) {
        OpenTheTab(game);
        game.Run("tap btnAmusementPark\nuntil scene AmusementPark 1\nwait 0.2");
    }

    static void OpenTheTab(Driver& game) {
        DB::instance().IsAllowMO = -1;
        game.Run(
            "tap BtnMenu\nwait 0.5\ntap btnGoOther\nuntil widgets.btnTabToll true 10\ntap btnTabToll\nwait "
            "0.3");
    }

    Skater& Rider() const { return game.OwnSkater(); }
    Vec3 Where() const { return Rider().Tra->Position(); }
    SceneObject& Named(std::string_view name) const { return *game.CurrentScene().Find(name); }

    template <class T>
    T& The() const {
        return *game.CurrentScene().FindComponent<T>();
    }

    /// False if it does not come about in time.
    bool Until(double seconds, const std::function<bool()>& isSo) {
        for (; seconds > 0 && !isSo(); seconds -= Driver::kFrameSeconds) game.Frame();
        return isSo();
    }

    /// Steers through the points (x, z) at about that speed. Throws if one is not reached.
    void Follow(std::initializer_list<Vec2> route, float speed = 7) {
        for (const Vec2& point : route) {
            if (!Until(20, [&] { return SteerFor({point.x, 0, point.y}, speed); }))
                throw DriveError("stuck at " + game.Value("skater").Dump());
        }
        game.Stick("push", {0, 0});
    }

    /// Holds the stick for one frame; true on arrival.
    bool SteerFor(Vec3 target, float speed) {
        const Vec3 way = Flat(target - Where());
        const float off = SignedDegrees(Degrees(std::atan2(way.x, way.z)) - Rider().Tra->EulerAngles().y);
        const float tooFast = Rider().Speed() - (std::abs(off) > 40 ? speed / 2 : speed);
        game.Stick("push", tooFast > 3         ? Vec2(0, -1)
                           : std::abs(off) > 4 ? Vec2(off > 0 ? 1 : -1, 0)
                                               : Vec2(0, tooFast < 0 ? 1 : 0));
        return glm::length(way) < 1.5f;
    }

    void Brake() {
        game.Stick("push", {0, -1});
        Until(2, [this] { return Rider().Speed() < 0.02f; });
        game.Stick("push", {0, 0});
    }

    void Ollie() { game.Run("press btnOllie\nwait 0.3\nrelease btnOllie\nwait 0.1"); }

    Driver game;
};

}  // namespace tw
