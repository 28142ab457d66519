/*
 * Turns patterns of characters into timed notes. ForEachNote splits a pattern into strokes with
 * lengths, Drum, Chord and Line choose keys and strengths, and Play works out time, speed and gain
 * and appends to the score. Notes stand in the order of the calls, echoes directly after their
 * note, and not in order of time.
 */
#include "content/sounds/arranger.hpp"

#include <algorithm>
#include <cmath>

namespace tw::synth {
namespace {

constexpr int kEchoSteps = 3;

float StrengthOf(char stroke) {
    return stroke == 'X' ? 1 : stroke == 'x' ? 0.65f : 0.3f;
}

/// Calls `play` with the step, the length in steps and the character of every note of a pattern.
void ForEachNote(std::string_view pattern, const std::function<void(int, int, char)>& play) {
    for (std::size_t step = 0; step < pattern.size(); ++step) {
        if (pattern[step] == '.' || pattern[step] == '-') continue;
        // In "X--x" the first note is 3 steps long. A hold that reaches the end finds nothing, and
        // the minimum cuts it there.
        const std::size_t end = std::min(pattern.find_first_not_of('-', step + 1), pattern.size());
        play(static_cast<int>(step), static_cast<int>(end - step), pattern[step]);
    }
}

}  // namespace

Arranger::Arranger(double beatsPerMinute, double origin, double swing)
    : stepSeconds_(60 / beatsPerMinute / 4), origin_(origin), swing_(swing) {}

void Arranger::Drum(const Voice& voice, int bar, std::string_view pattern) {
    // Holds are ignored. A pattern longer than a bar runs on into the next.
    ForEachNote(pattern, [&](int step, int, char stroke) {
        Play(voice, bar * kStepsPerBar + step, 0, voice.key, StrengthOf(stroke));
    });
}

void Arranger::Chord(const Voice& voice, int bar, std::string_view pattern, std::span<const int> keys) {
    ForEachNote(pattern, [&](int step, int steps, char stroke) {
        // The notes of a chord lie side by side, which makes it wide.
        Voice finger = voice;
        // With a pan of 0.45 the keys go to 0.45, -0.45, 0.45 and so on; a pan of 0 stays in the
        // middle.
        for (const int key : keys) {
            Play(finger, bar * kStepsPerBar + step, steps, key, StrengthOf(stroke));
            finger.pan = -finger.pan;
        }
    });
}

void Arranger::Line(const Voice& voice, int bar, std::string_view pattern, std::span<const int> keys,
                    int shift) {
    // Entries must be digits below the size of `keys`.
    ForEachNote(pattern, [&](int step, int steps, char entry) {
        Play(voice, bar * kStepsPerBar + step, steps, keys[entry - '0'] + shift, 1);
    });
}

void Arranger::Play(const Voice& voice, int step, int steps, int key, float strength) {
    // Twelve keys up doubles the speed. Comparing with != 0 lets swing work in bars before 0,
    // where an odd step leaves -1.
    Note note{.sound = voice.sound,
              .at = origin_ + (step + (step % 2 != 0 ? swing_ : 0)) * stepSeconds_,
              .gain = voice.gain * strength * touch_.Between(0.88f, 1),
              .pan = voice.pan,
              .speed = std::exp2((key - voice.key) / 12.0),
              .held = 0.9 * steps * stepSeconds_,
              .fade = voice.fade};
    score_.push_back(note);
    if (voice.echo == 0) return;
    // An echo of 0.3 gives gains of 0.3 and 0.09, three and six steps late.
    for (const float side : {-0.7f, 0.7f}) {
        note.at += kEchoSteps * stepSeconds_;
        note.gain *= voice.echo;
        note.pan = side;
        score_.push_back(note);
    }
}

}  // namespace tw::synth
