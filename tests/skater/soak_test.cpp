#include <cstdlib>

#include "engine/platform/random.hpp"
#include "engine/widgets/survey.hpp"
#include "skater/skater_run.hpp"
#include "support/skate_yard.hpp"

namespace tw {
namespace {

/// Random hands on the in-run controls: with an odd seed in a jumble of objects, with an even one in
/// the first park.
class RandomRun : public SkateYard {
public:
    explicit RandomRun(std::uint64_t seed) : SkateYard({.seed = seed}), hands_(seed) {
        seed % 2 == 1 ? PutJumble() : game.Restart();
        game.Place({0, 8, 0}, 0, 0);
    }

    void PutJumble() {
        constexpr int kObjects[] = {0,  1,  3,  5,  5,  6,  7,  8,  9,  10, 10,
                                    14, 17, 21, 26, 27, 30, 36, 37, 42, 60, 72};
        for (int x = -3; x <= 3; ++x) {
            for (int z = -3; z <= 3; ++z) {
                const int id = kObjects[hands_.Range(0, static_cast<int>(std::size(kObjects)))];
                Put(id, Vec3(x, 0, z) * 13.0f, hands_.Range(0, 8) * 45.0f);
            }
        }
    }

    /// Gives where the run ended.
    Vec3 Play(double seconds) {
        for (double played = 0; played < seconds && !HasFailure(); played += kMoveSeconds) {
            Move();
            const Trace trace = Watch(kMoveSeconds);
            SCOPED_TRACE(testing::Message() << "at " << played << " s: " << game.Value("skater").Dump());
            EXPECT_TRUE(IsFinite(Where()) && IsFinite(Velocity()) && std::isfinite(Me().yy));
            // Upside down, the root is the top of the sphere; otherwise it swings below in a flip.
            EXPECT_GT(trace.lowest, -0.8f);
            EXPECT_LT(SecondsStuck(trace), 12);
            if (glm::length(Flat(Where())) > 60 && !Me().onRagdoll)
                game.Place({0, 8, 0}, hands_.Range(0.f, 360.f), 5);
        }
        EXPECT_EQ(game.Errors(), 0);
        return Where();
    }

private:
    static constexpr double kMoveSeconds = 0.25;

    void TestBody() override {}

    Vec2 AnyDirection() { return Vec2(hands_.Range(-1.f, 1.f), hands_.Range(-1.f, 1.f)); }

    void Move() {
        const int move = hands_.Range(0, 40);
        if (move < 10) return game.Stick("push", {0, 1});
        if (move < 14) return game.Stick("push", AnyDirection());
        if (move < 17) return game.Stick("push", {});
        if (move < 20) return game.Stick("ollie", move == 17 ? AnyDirection() : Vec2{});
        if (move < 28)
            return (isCrouching_ = !isCrouching_) ? game.Press("btnOllie") : game.Release("btnOllie");

        constexpr const char* kStances[] = {"btnRun", "btnCoffin", "btnTailManual", "btnNoseManual"};
        if (move < 32 && game.Value("widgets.btnSkateBack") == Json(true)) return game.Tap("btnSkateBack");
        if (move == 28) game.Tap(kStances[hands_.Range(0, 4)]);
    }

    /// For how long it has been in one state that should pass by itself.
    double SecondsStuck(const Trace& trace) {
        using enum SkaterState::State;
        const bool isPassing =
            Me().skst->IsAirborne() || Me().skst->IsIn(RANDING, RUNRANDING, FALLOVER, GRIND);
        const bool isStuck = isPassing && trace.states.size() == 1 && trace.highest - trace.lowest < 0.5f;
        return stuckSeconds_ = isStuck ? stuckSeconds_ + kMoveSeconds : 0;
    }

    Random hands_;
    bool isCrouching_ = false;
    double stuckSeconds_ = 0;
};

/// TARNWICK_SOAK=N plays so many seeds instead of the usual few.
int SeedCount() {
    const char* wanted = std::getenv("TARNWICK_SOAK");
    return wanted ? std::atoi(wanted) : 2;
}

TEST(SkaterSoak, TenMinutesOfRandomInputLeaveTheSkaterSound) {
    for (int seed = 1; seed <= SeedCount() && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RandomRun(seed).Play(600);
    }
}

TEST(SkaterSoak, TheSameSeedRepeatsExactly) {
    const Vec3 first = RandomRun(7).Play(60);
    EXPECT_EQ(RandomRun(7).Play(60), first);
    EXPECT_NE(RandomRun(8).Play(60), first);
}

}  // namespace
}  // namespace tw
