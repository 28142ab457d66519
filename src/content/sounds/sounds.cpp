/*
 * Turns a Sound into a clip and keeps one clip for each. ClipOf looks into a static array and, on
 * the first request, lets Describe choose the lengths, recipes and speeds. Effect, Grind, Loop and
 * Running supply the scores, and all clips go through Sequence. Scores are written and recipes run
 * only when a clip is first read, so asking for one stays cheap.
 */
#include "content/sounds/sounds.hpp"

#include <array>

#include "content/sounds/recipes.hpp"

namespace tw {
namespace {

using namespace synth;

constexpr double kFootstepsSeconds = 60;
constexpr double kSecondsPerFootstep = 0.26;  // Half the running clip.

/// A short sound as it was made, or slower and deeper. `seconds` must have room for it.
SharedClip Effect(double seconds, Recipe sound, double speed = 1) {
    // A speed below 1 stretches the sound: at 0.85 a recipe of 0.4 s takes 0.47 s, and the clip
    // has to cover that.
    return Sequence(seconds, [=] { return Score{{.sound = sound, .speed = speed}}; });
}

/// A blow and the scraping that follows it. It outlasts any real grind, and fades in its last third.
SharedClip Grind(double seconds, Recipe blow, Recipe scraping) {
    // For 12 s the scraping holds until 7.925 s and is silent at 11.885 s, just inside the clip.
    return Sequence(seconds, [=] {
        return Score{
            {.sound = blow, .gain = 0.9f},
            {.sound = scraping, .at = 0.005, .held = seconds * 0.66, .fade = seconds * 0.33, .loops = true}};
    });
}

SharedClip Loop(double seconds, Recipe sound) {
    // The fade starts where the clip ends, so the last frame is still at full strength and can run
    // on into the first. For that, `seconds` must be a whole number of the recipe's rounds.
    return Sequence(seconds, [=] { return Score{{.sound = sound, .held = seconds, .loops = true}}; });
}

Score Running() {
    Score score;
    // The fixed seed gives the same run each time the score is written.
    Noise stride(5);
    for (double at = 0.1; at < kFootstepsSeconds - 1; at += kSecondsPerFootstep) {
        const bool isLeft = score.size() % 2 == 0;
        // The jitter is added to the even grid and not to `at`, so it cannot build up. Left feet
        // play at 0.912 to 0.988 of the recorded speed and right feet at 1.008 to 1.092, so the
        // two stay distinct in pitch.
        score.push_back({.sound = Footstep,
                         .at = at + stride.Between(0, 0.012f),
                         .gain = stride.Between(0.8f, 1),
                         .pan = isLeft ? -0.15f : 0.15f,
                         .speed = (isLeft ? 0.95 : 1.05) * stride.Between(0.96f, 1.04f)});
    }
    return score;
}

SharedClip Describe(Sound sound) {
    switch (sound) {
        case Sound::PushFromRest: return Effect(0.55, PushStroke, 0.85);
        case Sound::Push: return Effect(0.45, PushStroke, 1.1);
        case Sound::Ollie: return Effect(0.4, Pop);
        case Sound::LandOnBoard: return Effect(0.5, HardLanding);
        case Sound::LandOnFoot: return Effect(0.35, FeetLanding);
        case Sound::LandSmoothly: return Effect(0.9, SmoothLanding);
        case Sound::Brake: return Effect(0.8, Powerslide);
        case Sound::RailGrind: return Grind(12, TruckOnSteel, SteelGrindLoop);
        case Sound::RailExit: return Effect(0.9, TruckOffSteel);
        case Sound::LedgeGrind: return Grind(6, TruckOnConcrete, ConcreteGrindLoop);
        case Sound::BoardSlide: return Grind(9, DeckKnock, WoodSlideLoop);
        case Sound::BoardKnock: return Effect(0.35, DeckKnock);
        case Sound::Fall: return Effect(1.2, BodyFall);
        case Sound::Footsteps: return Sequence(kFootstepsSeconds, Running);
        case Sound::Tick: return Effect(0.15, UiTick);
        case Sound::Swish: return Effect(0.4, UiSwish);
        case Sound::Coin: return Effect(0.8, CoinChime);
        case Sound::Splash: return Effect(1.5, WaterSplash);
        case Sound::Rolling: return Loop(kRollingSeconds, RollingLoop);
        // Five rounds make 16.25 s. Between 1 s and 14 s lie 13 s, exactly four rounds, which is
        // why both places sound alike.
        case Sound::Cart: return Loop(5 * kCartSeconds, CartLoop);
        case Sound::Coaster: return Loop(kCoasterSeconds, CoasterLoop);
        case Sound::WaitingMusic: return Sequence(kWaitingSeconds, WaitingScore, kWaitingSeconds);
        case Sound::BattleMusic: return Sequence(kBattleSeconds, BattleScore);
        // The clip holds two periods, so a reader can jump from 15 s back to 0 s and still find
        // the ringing of the last notes there.
        case Sound::DrawMusic: return Sequence(2 * kDrawSeconds, DrawScore, kDrawSeconds);
    }
    return nullptr;
}

}  // namespace

SharedClip ClipOf(Sound sound) {
    static std::array<SharedClip, kSoundCount> clips;
    // `at` throws for a value outside the enumeration, before Describe could return null for it.
    SharedClip& clip = clips.at(static_cast<std::size_t>(sound));
    if (!clip) clip = Describe(sound);
    return clip;
}

}  // namespace tw
