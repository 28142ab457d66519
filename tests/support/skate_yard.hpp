#pragma once

#include <functional>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "support/near.hpp"

namespace tw {

inline void PrintTo(SkaterState::State state, std::ostream* out) {
    *out << SkaterState::NameOf(state);
}

/// A new player's game with the park cleared away: the skater alone on the ground, at the origin.
class SkateYard : public testing::Test {
protected:
    using State = SkaterState::State;

    /// What became of the skater over a stretch of frames.
    struct Trace {
        float highest = -1e9f, lowest = 1e9f;
        float fastest = 0, slowest = 1e9f;
        std::set<State> states;

        bool Saw(State state) const { return states.contains(state); }
    };

    explicit SkateYard(DriverSettings settings = {}) : game(std::move(settings)) {
        DB::instance().RemoveBots();
        ClearPark();
        Roll(kZero, 0, 0);
    }

    void TearDown() override { EXPECT_EQ(game.Errors(), 0); }

    Skater& Me() { return game.OwnSkater(); }
    Vec3 Where() { return Me().Object().Position(); }
    Vec3 Velocity() { return Me().Rigi->Velocity(); }
    State Doing() { return Me().skst->state; }

    void ClearPark() {
        for (SceneObject* placed : game.CurrentScene().FindAllWithTag("Jib")) placed->SetActive(false);
    }

    /// Sets an object of the catalogue down.
    SceneObject& Put(int id, Vec3 position, float yaw = 0) {
        SceneObject& placed = game.CurrentScene().Instantiate("Prefab/jib/" + std::to_string(id));
        placed.SetPose(position, AngleAxis(yaw, kUp));
        return placed;
    }

    /// Lets whatever was going on end far away, and then starts a run in the regular stance.
    void Roll(Vec3 position, float yaw, float speed) {
        game.Stick("push", {});
        game.Stick("ollie", {});
        game.Place({150, 0, 150}, yaw, 0);
        game.Wait(3.2);
        Me().Object().SetLocalScale(kOne);
        game.Place(position, yaw, speed);
    }

    /// Plays until the condition holds, and fails if that takes longer.
    Trace Until(const std::function<bool()>& isOver, double seconds) {
        const Trace trace = Watch(seconds, isOver);
        EXPECT_TRUE(isOver()) << "not after " << seconds << " s: " << game.Value("skater").Dump();
        return trace;
    }

    Trace UntilState(State state, double seconds) {
        return Until([&] { return Doing() == state; }, seconds);
    }

    Trace Watch(double seconds, const std::function<bool()>& isOver = {}) {
        Trace trace;
        for (; seconds > 0 && !(isOver && isOver()); seconds -= Driver::kFrameSeconds) {
            game.Frame();
            trace.highest = std::max(trace.highest, Where().y);
            trace.lowest = std::min(trace.lowest, Where().y);
            trace.fastest = std::max(trace.fastest, Me().Speed());
            trace.slowest = std::min(trace.slowest, Me().Speed());
            trace.states.insert(Doing());
        }
        return trace;
    }

    /// A full pop, with the right stick flicked that way.
    void Pop(Vec2 flick = {}) {
        game.Press("btnOllie");
        game.Stick("ollie", flick);
        game.Wait(0.2);
        game.Release("btnOllie");
        game.Stick("ollie", {});
    }

    Driver game;
};

}  // namespace tw
