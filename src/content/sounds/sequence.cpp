/*
 * Mixes scores of short sounds into whatever stretch of a clip is being read. Sequence wraps the
 * score's writer in a reader, which passes through MixScore to MixNote; that takes its samples
 * from Made and resamples them by the note's speed. Notes are added to what the output already
 * holds, and nothing here clears it.
 */
#include "content/sounds/sequence.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace tw::synth {
namespace {

// No note that is not held rings longer.
constexpr double kLongestRing = 8;

/// `elapsed` frames of the note have gone by at the first frame of `out`.
void MixNote(const Note& note, std::int64_t elapsed, std::span<AudioFrame> out) {
    const std::int64_t end = FramesIn(note.held > 0 ? note.held + note.fade : kLongestRing);
    if (elapsed >= end || elapsed + std::ssize(out) <= 0) return;

    const Samples& samples = Made(note.sound);
    const float left = note.gain * std::min(1.0f, 1 - note.pan);
    const float right = note.gain * std::min(1.0f, 1 + note.pan);
    const float fadePerFrame = 1.0f / FramesIn(note.fade);
    const std::int64_t count = std::min(std::ssize(out), end - elapsed);

    // A negative `elapsed` means the note starts within this stretch: at -100 the first 100 frames
    // are left alone.
    for (std::int64_t i = std::max<std::int64_t>(0, -elapsed); i < count; ++i) {
        const double position = (elapsed + i) * note.speed;
        auto index = static_cast<std::size_t>(position);
        const auto between = static_cast<float>(position - index);
        if (index >= samples.size()) {
            if (!note.loops) return;
            index %= samples.size();
        }
        // A looping sound leans towards its first sample at the seam, any other towards silence,
        // so neither ends in a step.
        const float next = index + 1 < samples.size() ? samples[index + 1] : note.loops ? samples[0] : 0;
        const float fading = std::min(1.0f, (end - elapsed - i) * fadePerFrame);
        const float sample = (samples[index] + (next - samples[index]) * between) * fading;
        out[i].left += sample * left;
        out[i].right += sample * right;
    }
}

void MixScore(const Score& score, std::int64_t first, std::span<AudioFrame> out) {
    for (const Note& note : score) MixNote(note, first - FramesIn(note.at), out);
}

}  // namespace

const Samples& Made(Recipe recipe) {
    static std::map<Recipe, Samples> made;
    Samples& samples = made[recipe];
    // References into a map survive later insertions, so callers may keep what they get.
    if (samples.empty()) samples = recipe();
    return samples;
}

SharedClip Sequence(double seconds, std::function<Score()> write, double period) {
    auto read = [write = std::move(write), score = Score(), cycle = FramesIn(period)](
                    std::int64_t first, std::span<AudioFrame> out) mutable {
        if (score.empty()) score = write();
        if (cycle == 0) return MixScore(score, first, out);
        // At 1 s of a 15 s period, the last round reads as 16 s, so a note at 14 s is still heard
        // 2 s into its ringing. The first round brings in notes of the next repeat when a read
        // crosses the seam.
        for (const std::int64_t round : {-cycle, std::int64_t{0}, cycle})
            MixScore(score, first % cycle + round, out);
    };
    return std::make_shared<AudioClip>(AudioClip{seconds, std::move(read)});
}

}  // namespace tw::synth
