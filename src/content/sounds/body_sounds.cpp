// The rider's feet and body, water, and the small sounds of the screens.

#include "content/sounds/recipes.hpp"

namespace tw::synth {
namespace {

// A falling thump, the slap of the sole, and 14 ms later a fainter, brighter rustle. Footstep,
// PushStroke and FeetLanding build on it, and `gain` scales the parts together.
void SoleHit(Samples& out, double at, float gain) {
    AddGlide(out, at, 170, 85, 0.018f, gain);
    AddPuff(out, at, {250, 1500, 0.012f, gain * 0.55f, 0.001f});
    AddPuff(out, at + 0.014, {1100, 5000, 0.012f, gain * 0.22f, 0.002f});
}

}  // namespace

Samples Footstep() {
    Samples out = Silence(0.25);
    SoleHit(out, 0, 1);
    AddPuff(out, 0.05, {900, 4200, 0.02f, 0.13f, 0.02f});
    return Finished(std::move(out), 0.95f, 5);
}

Samples PushStroke() {
    Samples out = Silence(0.45);
    SoleHit(out, 0, 1);
    Samples scuff = Band(0.4, 600, 3600, 81);
    Waver(scuff, 90, 0.6f, 82);
    Shape(scuff, 0.11f, 0.04f);
    // The scuff starts at 0.02 and ends at 0.42, within the 0.45 seconds of `out`.
    Mix(out, scuff, 0.22f, 0.02);
    return Finished(std::move(out), 0.95f, 3);
}

Samples FeetLanding() {
    Samples out = Silence(0.35);
    SoleHit(out, 0, 1);
    // The other foot, 32 ms later and a little lighter.
    SoleHit(out, 0.032, 0.85f);
    AddPuff(out, 0.03, {500, 2600, 0.04f, 0.08f, 0.02f});
    return Finished(std::move(out), 0.6f, 1.5f);
}

Samples BodyFall() {
    Samples out = Silence(1.2);
    for (const auto& [at, gain] : {std::pair{0.0, 1.0f}, {0.17, 0.55f}}) {
        AddGlide(out, at, 130, 55, 0.055f, gain);
        AddPuff(out, at, {120, 900, 0.03f, gain * 0.45f, 0.002f});
    }
    AddPuff(out, 0.08, {500, 2800, 0.13f, 0.07f, 0.08f});  // Cloth slides over the ground.

    // The board bounces away, lower and sooner each time.
    double at = 0.09;
    double flight = 0.2;
    // Gives six knocks, with gains from 0.9 down to 0.11. They start between 0.09 and about 0.67
    // seconds, so the last one still fits into 1.2. A slower fall of `gain` or `flight` needs a
    // longer buffer.
    for (float gain = 0.9f; gain > 0.08f; gain *= 0.66f) {
        Mix(out, Made(DeckKnock), gain, at);
        at += flight;
        flight *= 0.72;
    }
    return Finished(std::move(out), 0.7f, 1.6f);
}

Samples WaterSplash() {
    Samples out = Silence(1.5);
    AddPuff(out, 0, {500, 7000, 0.03f, 0.8f, 0.003f});
    AddGlide(out, 0.03, 80, 210, 0.07f, 1.1f);
    AddPuff(out, 0.06, {900, 6500, 0.24f, 0.42f, 0.09f});
    // Comes before the bubbles, so that only the splash flutters.
    Waver(out, 40, 0.4f, 91);
    Noise noise(92);
    for (int bubble = 0; bubble < 70; ++bubble) {
        const float late = noise.Between(0, 1);
        const float hertz = noise.Between(380, 1900);
        // Squaring `late` crowds the bubbles toward the start: 0.5 gives 0.38 seconds, not 0.68.
        // Later ones are quieter, and the latest starts by 1.28 seconds. Dividing by `hertz` lets
        // high bubbles die sooner, each after a similar number of cycles.
        AddGlide(out, 0.08 + 1.2 * late * late, hertz, hertz * 1.6f, 11 / hertz, 0.36f * (1.1f - late));
    }
    return Finished(std::move(out), 0.95f, 2.5f);
}

Samples UiTick() {
    constexpr Mode kTick[] = {{2350, 0.014f, 1}, {4700, 0.008f, 0.4f}};
    Samples out = Silence(0.15);
    Strike(out, 0, kTick, 1);
    return Finished(std::move(out), 0.5f, 0.5f);
}

Samples UiSwish() {
    Samples out = Silence(0.4);
    AddPuff(out, 0, {500, 1600, 0.04f, 0.7f, 0.06f});
    // The higher puff follows the lower by 40 ms, so the swish seems to rise.
    AddPuff(out, 0.04, {1600, 5500, 0.04f, 1, 0.07f});
    return Finished(std::move(out), 0.5f, 0.5f);
}

Samples CoinChime() {
    constexpr Mode kChime[] = {{1568, 0.12f, 1}, {3136, 0.07f, 0.3f}, {4328, 0.04f, 0.2f}};
    Samples out = Silence(0.8);
    Strike(out, 0, kChime, 0.6f);
    // Tunings of 1, 1.26 and 1.5 make a major chord, from 1568 Hz to 1976 and 2352.
    Strike(out, 0.06, kChime, 0.7f, 1.26f);
    Strike(out, 0.12, kChime, 1, 1.5f);
    return Finished(std::move(out), 0.5f, 0.5f);
}

}  // namespace tw::synth
