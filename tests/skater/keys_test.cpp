/*
 * Rides by sending raw key events, to check that the keyboard reaches the same pops, spins, grinds
 * and walking as the other controls. Hold and Lift send the two halves of a key press, and a key
 * stays down until it is lifted.
 */
#include "engine/input/input_event.hpp"
#include "support/skate_yard.hpp"

namespace tw {
namespace {

class RidingByKeys : public SkateYard {
protected:
    void Hold(Key key) { game.Send(KeyEvent{key, true}); }
    void Lift(Key key) { game.Send(KeyEvent{key, false}); }

    void PopWithSpace() {
        // The pop comes when Space is lifted, after a short charge.
        Hold(Key::Space);
        game.Wait(0.15);
        Lift(Key::Space);
    }
};

TEST_F(RidingByKeys, AnArrowHeldAtThePopMakesAWholeTurnThatRollsAway) {
    for (const Key arrow : {Key::Left, Key::Right, Key::Up, Key::Down}) {
        Roll(kZero, 0, 8);
        Hold(arrow);
        PopWithSpace();
        game.Wait(1.1);
        EXPECT_GT(Me().score->SpinRot, 300);
        Lift(arrow);

        EXPECT_FALSE(Watch(1).Saw(State::FALLOVER));
        // A whole turn ends in the stance it began in, whereas a half turn would leave the skater
        // mirrored.
        EXPECT_FALSE(Me().IsMirrored());
        EXPECT_GT(Velocity().z, 7.5f);
    }
}

TEST_F(RidingByKeys, AnArrowPressedInTheAirSpinsAtOnceAndLettingGoOfItPopsNothing) {
    Roll(kZero, 0, 8);
    PopWithSpace();
    game.Wait(0.1);
    Hold(Key::Right);
    EXPECT_GT(Me().spinForceSide, 0);

    UntilState(State::IDLE, 2);
    Lift(Key::Right);
    EXPECT_FALSE(Watch(0.5).Saw(State::OLLIE));
    // Begun later in the flight, this spin lands in switch.
    EXPECT_TRUE(Me().IsMirrored());
    EXPECT_GT(Velocity().z, 7.5f);
}

TEST_F(RidingByKeys, OneKeyStepsOffTheBoardAndOnAgain) {
    game.Run("key f\nwait 0.5\nexpect skater.state RUNWAIT\nkey f\nwait 0.5\nexpect skater.state IDLE");
}

TEST_F(RidingByKeys, PushingUpToARailAndPoppingGrindsIt) {
    constexpr int kRail = 27;
    Put(kRail, kZero);
    Roll({0.3f, 0, -40}, 0, 0);
    Hold(Key::W);
    // Pops 14 m before the rail's centre, leaving room for the flight.
    Until([&] { return Where().z > -14; }, 5);
    PopWithSpace();
    UntilState(State::GRIND, 1.5);
}

}  // namespace
}  // namespace tw
