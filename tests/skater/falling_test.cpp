/*
 * Throws the skater into falls and checks what follows: the slide, the lying down, and getting up
 * to ride again. ExpectTumbleAndRecovery holds the sequence that two tests share. It takes the
 * spot of the fall from where the skater is on entry, so it must be called as soon as FALLOVER
 * begins.
 */
#include "replay/skater_replay.hpp"
#include "support/skate_yard.hpp"

namespace tw {
namespace {

class Falling : public SkateYard {
protected:
    /// From the moment of the fall: the body slides on, lies down in one piece, and gets up.
    void ExpectTumbleAndRecovery() {
        const Vec3 fellAt = Where();
        game.Wait(1.8);
        const Vec3 hip = Me().skst->GetHipPosition();
        EXPECT_GT(glm::distance(Flat(hip), Flat(fellAt)), 1);
        EXPECT_THAT(hip.y, testing::AllOf(testing::Gt(0), testing::Lt(0.4f)));
        EXPECT_EQ(Me().score->SumExScore, 0);

        UntilState(State::RANDING, 2);
        UntilState(State::IDLE, 1);
        EXPECT_GT(Me().Tra->Up().y, 0.99f);
        // Back on their feet, the skater faces the world's origin: -Flat(Where()) points there
        // from where they stand.
        EXPECT_LT(AngleBetween(Me().Tra->Forward(), -Flat(Where())), 1);
        game.Run("stick push 0 1\nuntil skater.speed >5 1");
    }
};

TEST_F(Falling, AFlipLandedUpsideDownEndsInARagdoll) {
    Roll(kZero, 0, 8);
    Pop({0, 0.9f});
    UntilState(State::FALLOVER, 1.5);
    ExpectTumbleAndRecovery();
}

TEST_F(Falling, ASidewaysLandingFellsOnlyAFastSkater) {
    // The fast run comes last, so the loop ends in the fall that ExpectTumbleAndRecovery needs.
    for (const float speed : {9.0f, 18.0f}) {
        Roll(kZero, 0, speed);
        game.Run("stick ollie 0.65 0\ntap btnOllie");
        const Trace jump = Until([&] { return Me().skst->IsIn(State::RANDING, State::FALLOVER); }, 1.5);
        EXPECT_EQ(jump.Saw(State::FALLOVER), speed > 15);
        // The tumble check expects a score of zero, so what the slow, landed jump earned is
        // cleared.
        Me().score->SumExScore = 0;
    }
    ExpectTumbleAndRecovery();
}

TEST_F(Falling, GettingUpEarlyDoesNotStartAnEndlessFall) {
    Pop({0, 0.9f});
    UntilState(State::FALLOVER, 1.5);
    ASSERT_FALSE(Me().skrep->IsPlayable());
    game.Tap("btnReplay");
    EXPECT_FALSE(Watch(4).Saw(State::FALLOVER));
}

}  // namespace
}  // namespace tw
