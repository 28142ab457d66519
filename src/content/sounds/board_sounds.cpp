// Maple, urethane, aluminium, steel and concrete. A blow rings the bodies that meet; a scrape is
// noise and grit fed through the same bodies.

#include "content/sounds/recipes.hpp"

namespace tw::synth {
namespace {

// Seven plies of maple: the low bending modes give the hollow knock, the high ones the crack.
constexpr Mode kDeck[] = {{148, 0.034f, 0.55f}, {262, 0.030f, 0.7f},   {431, 0.026f, 0.95f},
                          {655, 0.021f, 1},     {918, 0.017f, 0.8f},   {1310, 0.013f, 0.75f},
                          {1870, 0.010f, 0.6f}, {2640, 0.007f, 0.45f}, {3710, 0.005f, 0.3f}};
// A mode is a frequency in hertz, a decay and a gain. These lie high, so the metal stays audible
// above the deck.
constexpr Mode kTruck[] = {
    {1730, 0.018f, 0.6f}, {2890, 0.022f, 1}, {4270, 0.015f, 0.7f}, {6120, 0.009f, 0.4f}};
constexpr Mode kWheel[] = {{205, 0.012f, 0.8f}, {370, 0.009f, 1}, {720, 0.006f, 0.8f}, {1260, 0.004f, 0.5f}};
// A hollow steel bar: far from harmonic, in close pairs that beat, and slow to die.
constexpr Mode kRail[] = {{392, 0.16f, 0.45f},  {811, 0.17f, 0.7f},   {1087, 0.15f, 0.8f},
                          {1101, 0.13f, 0.6f},  {1693, 0.12f, 0.75f}, {2131, 0.11f, 1},
                          {2163, 0.09f, 0.6f},  {2957, 0.08f, 0.7f},  {3529, 0.06f, 0.65f},
                          {4621, 0.05f, 0.45f}, {5843, 0.03f, 0.3f}};

// Shared by Pop and TruckOnSteel, so a change is heard in both.
constexpr Puff kCrack{1400, 8500, 0.004f, 1.1f};

// Adds one axle's blow to `out`, which must be long enough for it to ring out. `gain` scales the
// four layers together: at 0.8 the deck gets 0.36 and the truck 0.128. `tuning` moves the bodies
// but leaves the puff of noise alone.
void WheelsHit(Samples& out, double at, float gain, float tuning) {
    Strike(out, at, kWheel, gain, tuning);
    Strike(out, at, kDeck, gain * 0.45f, tuning * 0.86f);
    Strike(out, at + 0.002, kTruck, gain * 0.16f, tuning);
    AddPuff(out, at, {700, 6000, 0.005f, gain * 0.7f});
}

/// The roar of hard wheels on fine concrete, with the deck as its sounding board.
Samples WheelRoar(double seconds) {
    // The order matters here. The first waver shakes what has been mixed so far, the bearings come
    // in after it and stay steady, and the second, slower waver moves everything.
    Samples roar = Band(seconds, 70, 420, 11);
    Mix(roar, Band(seconds, 350, 1300, 12), 0.6f);
    Mix(roar, Resonate(Grit(seconds, 900, 13), kDeck), 0.5f);
    Waver(roar, 34, 0.22f, 14);                       // No wheel is quite round.
    Mix(roar, Band(seconds, 2200, 5500, 15), 0.09f);  // Bearings.
    Waver(roar, 3, 0.1f, 16);
    return roar;
}

// The layers of a scrape share this length, so that none of them stops before the others.
constexpr double kScrapeSeconds = 1.5 + kLoopOverlap;

}  // namespace

Samples Pop() {
    Samples out = Silence(0.4);
    // The tuning multiplies the modes, so the lowest rises from 148 to about 166 Hz.
    Strike(out, 0, kDeck, 1, 1.12f);
    AddPuff(out, 0, kCrack);
    AddPuff(out, 0, {500, 3500, 0.016f, 0.5f});
    AddGlide(out, 0, 190, 105, 0.02f, 0.8f);
    Strike(out, 0.012, kTruck, 0.1f);
    AddPuff(out, 0.05, {1800, 6000, 0.035f, 0.07f, 0.04f});  // The shoe drags up the grip tape.
    return Finished(std::move(out), 0.95f, 2.2f);
}

Samples HardLanding() {
    Samples out = Silence(0.5);
    WheelsHit(out, 0, 0.8f, 1.05f);
    // The second axle lands 24 ms later, louder and lower than the first.
    WheelsHit(out, 0.024, 1, 0.93f);
    AddGlide(out, 0.02, 125, 62, 0.045f, 1.4f);
    Strike(out, 0.07, kTruck, 0.07f, 0.94f);
    // 0.45 seconds mixed in at 0.03 end at 0.48, just inside the 0.5 seconds of `out`.
    Samples roll = WheelRoar(0.45);
    Shape(roll, 0.02f, 0.09f);
    Mix(out, roll, 0.2f, 0.03);
    return Finished(std::move(out), 0.7f, 1.8f);
}

Samples SmoothLanding() {
    Samples out = WheelRoar(0.9);
    // Must come before the wheels hit. Shaping afterwards would soften the first blow's attack and
    // fade the second.
    Shape(out, 0.03f, 0.22f);
    WheelsHit(out, 0, 2, 1);
    WheelsHit(out, 0.06, 1.7f, 0.9f);
    return Finished(std::move(out), 0.95f, 2.5f);
}

// BodyFall also plays this for the bouncing board, so a change is heard there too.
Samples DeckKnock() {
    Samples out = Silence(0.35);
    Strike(out, 0, kDeck, 1, 0.9f);
    Strike(out, 0, kRail, 0.05f, 0.8f);
    AddPuff(out, 0, {900, 5000, 0.005f, 0.6f});
    return Finished(std::move(out), 0.5f, 1.4f);
}

Samples TruckOnSteel() {
    Samples out = Silence(0.7);
    // The rail's modes at 1087 and 1101 Hz beat 14 times a second, which gives the clang its
    // shimmer. They also ring far longer than deck or truck, hence the longer buffer than for
    // concrete.
    Strike(out, 0, kRail, 0.45f);
    Strike(out, 0, kTruck, 0.6f);
    Strike(out, 0, kDeck, 0.5f, 0.9f);
    AddPuff(out, 0, kCrack);
    return Finished(std::move(out), 0.5f, 1.6f);
}

Samples TruckOffSteel() {
    Samples out = Silence(0.9);
    // The scrape and the deck come first; rail and truck ring 8 ms later, as the truck lets go.
    AddPuff(out, 0, {2500, 8000, 0.025f, 0.5f, 0.004f});
    Strike(out, 0.008, kRail, 0.5f, 1.01f);
    Strike(out, 0.008, kTruck, 0.4f, 1.08f);
    Strike(out, 0, kDeck, 0.3f, 1.1f);
    return Finished(std::move(out), 0.42f, 1.4f);
}

Samples TruckOnConcrete() {
    Samples out = Silence(0.3);
    Strike(out, 0, kTruck, 0.6f, 0.85f);
    Strike(out, 0, kDeck, 0.6f, 0.88f);
    AddPuff(out, 0, {400, 5000, 0.014f, 1});
    return Finished(std::move(out), 0.45f, 1.6f);
}

Samples Powerslide() {
    constexpr double kSeconds = 0.8;
    // Urethane sticks and slips some hundred times a second, and barks ever lower as it slows.
    Samples slips = Silence(kSeconds);
    Noise noise(21);
    // Slips come 430 times a second at first and about 214 at the end. The random 8 percent either
    // way keeps them from sounding like a clean tone. The divisor stays positive because `at` ends
    // at 0.8, and the same bound keeps the index inside `slips`.
    for (double at = 0; at < kSeconds; at += noise.Between(0.92f, 1.08f) / (430 - 270 * at)) {
        slips[static_cast<std::size_t>(at * kSampleRate)] = noise.Between(0.5f, 1);
    }
    // Each slip is a single sample, and these modes make it audible. They die within a few
    // milliseconds, about the time between two slips, so the slips stay distinct.
    constexpr Mode kBark[] = {{640, 0.004f, 0.8f}, {1120, 0.004f, 1}, {1850, 0.002f, 0.5f}};
    Samples out = Resonate(slips, kBark);
    Mix(out, Band(kSeconds, 500, 3800, 22), 0.8f);
    Mix(out, Band(kSeconds, 90, 400, 23), 0.5f);
    Waver(out, 45, 0.4f, 24);
    Shape(out, 0.05f, 0.5f);
    FadeOut(out, 0.4);
    return Finished(std::move(out), 0.75f, 1.4f);
}

Samples RollingLoop() {
    Samples out = WheelRoar(kRollingSeconds + kLoopOverlap);
    // Joints in the concrete, crossed by one axle and then the other.
    for (const auto& [at, gain] : {std::pair{0.55, 2.6f}, {1.71, 1.9f}}) {
        Strike(out, at, kWheel, gain * 1.3f, 1.1f);
        Strike(out, at + 0.075, kWheel, gain, 0.98f);
    }
    return Looped(std::move(out), 0.8f, 1.3f);
}

Samples SteelGrindLoop() {
    Samples scrape = Grit(kScrapeSeconds, 2600, 31);
    // Wavering the grit before it reaches the bodies makes the scraping uneven while the rail's
    // own ringing carries on through it.
    Waver(scrape, 23, 0.5f, 32);
    Samples out = Resonate(scrape, kRail);
    Mix(out, Resonate(scrape, kTruck), 0.5f);
    Samples hiss = Band(kScrapeSeconds, 1800, 7500, 33);
    Waver(hiss, 60, 0.45f, 34);
    Mix(out, hiss, 0.65f);
    Mix(out, Band(kScrapeSeconds, 110, 520, 35), 0.5f);
    return Looped(std::move(out), 0.42f, 1);
}

Samples ConcreteGrindLoop() {
    Samples crunch = Grit(kScrapeSeconds, 700, 41);
    // Both bodies take the full crunch, so they must be fed before the filters below, which change
    // it in place. What is left between 700 and 5200 Hz is then mixed in dry.
    Samples out = Resonate(crunch, kDeck);
    Mix(out, Resonate(crunch, kTruck), 0.4f);
    HighPass(crunch, 700);
    LowPass(crunch, 5200);
    Mix(out, crunch, 1.5f);
    Mix(out, Band(kScrapeSeconds, 350, 3000, 42), 1);
    Mix(out, Band(kScrapeSeconds, 70, 260, 43), 0.7f);
    Waver(out, 48, 0.5f, 44);
    return Looped(std::move(out), 0.46f, 2);
}

Samples WoodSlideLoop() {
    // Smooth noise and no grit: wood rubs where concrete crunches. The same rub drives the deck
    // and, more faintly, the rail.
    const Samples rub = Band(kScrapeSeconds, 200, 5000, 51);
    Samples out = Resonate(rub, kDeck);
    Mix(out, Band(kScrapeSeconds, 900, 3600, 52), 0.9f);
    Mix(out, Resonate(rub, kRail), 0.25f);
    Waver(out, 9, 0.2f, 53);
    return Looped(std::move(out), 0.62f, 1);
}

Samples CartLoop() {
    constexpr double kSeconds = kCartSeconds + kLoopOverlap;
    // The cart has a frame of its own, so tuning the truck or the rail leaves it alone.
    constexpr Mode kFrame[] = {
        {520, 0.02f, 0.7f}, {930, 0.025f, 1}, {1490, 0.02f, 0.8f}, {2410, 0.015f, 0.5f}};
    Samples out = Band(kSeconds, 55, 300, 61);
    Waver(out, 16, 0.35f, 62);
    Mix(out, Band(kSeconds, 300, 1100, 63), 0.35f);
    Mix(out, Resonate(Grit(kSeconds, 60, 64), kFrame), 0.35f);
    return Looped(std::move(out), 0.95f, 2);
}

Samples CoasterLoop() {
    constexpr double kSeconds = kCoasterSeconds + kLoopOverlap;
    constexpr double kJointInterval = 0.5;
    Samples out = Band(kSeconds, 60, 330, 71);
    Mix(out, Band(kSeconds, 400, 2200, 72), 0.35f);
    Mix(out, Resonate(Grit(kSeconds, 1500, 73), kRail), 0.2f);
    Waver(out, 12, 0.25f, 74);
    Noise noise(75);
    // Stops at kCoasterSeconds, not at the longer kSeconds, so no joint begins in the overlap.
    for (double joint = 0.2; joint < kCoasterSeconds; joint += kJointInterval) {
        // Two axles cross each joint 0.11 seconds apart. The truck is tuned down to about half,
        // its lowest mode falling from 1730 Hz to between 865 and 969, for a heavier carriage.
        for (const double axle : {0.0, 0.11}) {
            Strike(out, joint + axle, kWheel, noise.Between(1.8f, 2.4f), noise.Between(0.75f, 0.85f));
            Strike(out, joint + axle, kTruck, 0.6f, noise.Between(0.5f, 0.56f));
        }
    }
    return Looped(std::move(out), 0.6f, 1.3f);
}

}  // namespace tw::synth
