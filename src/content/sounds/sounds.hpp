#pragma once

#include "engine/audio/audio_clip.hpp"

namespace tw {

/// Everything that can be heard.
enum class Sound {
    // Effects
    PushFromRest,
    Push,
    Ollie,
    LandOnBoard,
    LandOnFoot,
    LandSmoothly,
    Brake,
    RailGrind,
    RailExit,
    LedgeGrind,
    BoardSlide,
    BoardKnock,
    Fall,
    Footsteps,
    Tick,
    Swish,
    Coin,
    Splash,

    Rolling,  ///< Loops.
    Cart,     ///< Is the same at 14 s as at 1 s.
    Coaster,  ///< Loops.

    WaitingMusic,  ///< Loops.
    BattleMusic,   ///< From 41.1 s: builds for the 3.4 s of the countdown, and ends a minute later.
    DrawMusic,     ///< Is the same at 15 s as at 0 s.
};

inline constexpr int kSoundCount = static_cast<int>(Sound::DrawMusic) + 1;

/// Costs nothing: a sound is synthesised when it is first heard, and kept for the run.
SharedClip ClipOf(Sound sound);

}  // namespace tw
