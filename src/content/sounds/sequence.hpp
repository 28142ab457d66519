#pragma once

#include "content/sounds/synth.hpp"

namespace tw::synth {

/// Makes a short sound. `Made` calls it once for the run.
using Recipe = Samples (*)();

const Samples& Made(Recipe recipe);

/// One playing of a short sound within a long one.
struct Note {
    Recipe sound = nullptr;
    double at = 0;
    float gain = 1;
    float pan = 0;       ///< From -1 on the left to 1 on the right.
    double speed = 1;    ///< 2 is an octave up.
    double held = 0;     ///< When it begins to fade; 0 lets it sound to its end.
    double fade = 0.06;  ///< How long that takes.
    bool loops = false;  ///< The sound repeats for as long as it is held.
};

using Score = std::vector<Note>;

/// A clip that mixes its notes as it is read, so minutes of it take no more memory than their few
/// short sounds. With a `period` the score repeats, and its last notes ring on into its first.
SharedClip Sequence(double seconds, std::function<Score()> write, double period = 0);

}  // namespace tw::synth
