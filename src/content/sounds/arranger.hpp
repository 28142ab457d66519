#pragma once

#include <string_view>

#include "content/sounds/recipes.hpp"

namespace tw::synth {

/// A player in the band.
struct Voice {
    Recipe sound = nullptr;
    float gain = 1;
    float pan = 0;
    int key = kMiddleC;  ///< The key at which the sound was made.
    double fade = 0.06;  ///< After a note's end, in seconds.
    float echo = 0;      ///< How loud each note comes back, from side to side.
};

/// Writes music in bars of sixteen steps. Keys are semitones, with middle C at 60.
class Arranger {
public:
    static constexpr int kStepsPerBar = 16;

    /// Bar 0 begins at `origin` seconds. `swing` delays every other step by that share of a step.
    Arranger(double beatsPerMinute, double origin = 0, double swing = 0);

    /// A character for each step: 'X' is a full stroke, 'x' a lighter one, 'o' the lightest.
    void Drum(const Voice& voice, int bar, std::string_view pattern);
    /// The same strokes on all of these keys at once; each '-' holds them a step longer.
    void Chord(const Voice& voice, int bar, std::string_view pattern, std::span<const int> keys);
    /// A digit plays that entry of `keys`, `shift` semitones up; '-' holds it.
    void Line(const Voice& voice, int bar, std::string_view pattern, std::span<const int> keys,
              int shift = 0);

    Score TakeScore() { return std::move(score_); }

private:
    void Play(const Voice& voice, int step, int steps, int key, float strength);

    double stepSeconds_;
    double origin_;
    double swing_;
    Noise touch_{7};
    Score score_;
};

}  // namespace tw::synth
