/*
 * Synthesises sounds as single-channel buffers from filtered noise, decaying sines and resonators.
 * Band, Grit and Resonate return new buffers of equal power, while Strike, AddPuff, AddGlide and
 * Mix add to an existing one and never lengthen it, since Stretch cuts them off at its end. The
 * filters, Waver, Shape and Reflect then work in place. Finished or Looped comes last, because it
 * sets the final peak. Noise is seeded by the caller or from the arguments, so equal calls give
 * equal samples.
 */
#include "content/sounds/synth.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tw::synth {
namespace {

// After so many decay times a sound is 70 dB down.
constexpr float kDecaysToSilence = 8;

// Anything lower only uses up a small speaker.
constexpr float kLowestHertz = 45;

// The factor that, applied once a frame, brings a level to 1/e, about 0.37, after `decay` seconds.
float FallPerFrame(float decay) {
    return std::exp(-1 / (decay * kSampleRate));
}

// A start beyond the end gives an empty span, so late blows are dropped without harm. `at` must
// not be negative.
std::span<float> Stretch(Samples& samples, double at, double seconds) {
    const auto first = std::min(FramesIn(at), std::ssize(samples));
    return std::span(samples).subspan(first, std::min(FramesIn(seconds), std::ssize(samples) - first));
}

void ScaleToUnitPower(Samples& samples) {
    // The tiny start keeps a silent buffer from dividing by zero. With samples of 0.5 and -0.5 the
    // mean square is 0.25 and the gain becomes 2.
    double energy = 1e-20;
    for (const float sample : samples) energy += sample * sample;
    const auto gain = static_cast<float>(std::sqrt(samples.size() / energy));
    for (float& sample : samples) sample *= gain;
}

// A state-variable filter of two poles, without resonance.
template <bool kKeepsLows>
void Filter(Samples& samples, float hertz) {
    constexpr float kDamping = 1.4142f;
    // The tangent makes up for the warping of frequencies in the digital filter, so the corner
    // falls at `hertz`. That must stay below half the sample rate, where the tangent runs off to
    // infinity.
    const auto g = static_cast<float>(std::tan(kTurn / 2 * hertz / kSampleRate));
    const float scale = 1 / (1 + g * (g + kDamping));
    float bandState = 0;
    float lowState = 0;
    for (float& sample : samples) {
        // The tiny offset keeps silence from decaying into denormal numbers, which are slow.
        const float high = (sample + 1e-15f - (g + kDamping) * bandState - lowState) * scale;
        const float band = g * high + bandState;
        const float low = g * band + lowState;
        // Each state becomes twice the new output less the old state, the trapezoidal rule; the
        // outputs must be worked out first, as they need the old states.
        bandState = g * high + band;
        lowState = g * band + low;
        sample = kKeepsLows ? low : high;
    }
}

}  // namespace

Samples Silence(double seconds) {
    return Samples(FramesIn(seconds));
}

Samples Band(double seconds, float lowHertz, float highHertz, std::uint32_t seed) {
    Samples samples = Silence(seconds);
    Noise noise(seed);
    for (float& sample : samples) sample = noise.Next();
    HighPass(samples, lowHertz);
    LowPass(samples, highHertz);
    // Scaling after filtering makes a narrow band as strong as a wide one, so gains elsewhere
    // compare directly.
    ScaleToUnitPower(samples);
    return samples;
}

Samples Grit(double seconds, float clicksPerSecond, std::uint32_t seed) {
    Samples samples = Silence(seconds);
    Noise noise(seed);
    for (int left = static_cast<int>(seconds * clicksPerSecond); left > 0; --left) {
        const auto at = static_cast<std::size_t>(noise.Between(0, static_cast<float>(samples.size() - 1)));
        const float strength = noise.Next();
        // The cube keeps the sign but spreads the strengths: 0.9 becomes 0.73 and 0.3 only 0.027,
        // so a few clicks stand out. Clicks that meet on one frame add up.
        samples[at] += strength * strength * strength;
    }
    ScaleToUnitPower(samples);
    return samples;
}

Samples Resonate(const Samples& drive, Body body) {
    struct Resonator {
        float feedback, drag, gain;
        float last = 0, beforeLast = 0;
    };
    std::vector<Resonator> resonators;
    for (const Mode& mode : body) {
        const float fall = FallPerFrame(mode.decay);
        const auto angle = static_cast<float>(kTurn * mode.hertz / kSampleRate);
        // Scaled so that each mode's share of the power follows its gain, whatever its decay.
        const float gain = mode.gain * std::sin(angle) * std::sqrt(1 - fall * fall);
        resonators.push_back({2 * fall * std::cos(angle), fall * fall, gain});
    }

    Samples out(drive.size());
    for (std::size_t i = 0; i < drive.size(); ++i) {
        float sum = 0;
        for (Resonator& r : resonators) {
            const float next = drive[i] + 1e-15f + r.feedback * r.last - r.drag * r.beforeLast;
            r.beforeLast = r.last;
            r.last = next;
            sum += next * r.gain;
        }
        out[i] = sum;
    }
    ScaleToUnitPower(out);
    return out;
}

// Each mode is a dying sine, computed from its last two values instead of a sine per frame. It
// starts at 0, so the blow adds no step of its own. The state is in double because at low
// frequencies two nearly equal terms are subtracted, and rounding would shift the pitch.
void Strike(Samples& out, double at, Body body, float gain, float tuning) {
    for (const Mode& mode : body) {
        const double angle = kTurn * mode.hertz * tuning / kSampleRate;
        const double fall = FallPerFrame(mode.decay);
        const double feedback = 2 * fall * std::cos(angle);
        double now = 0;
        double next = gain * mode.gain * fall * std::sin(angle);
        for (float& sample : Stretch(out, at, mode.decay * kDecaysToSilence)) {
            sample += static_cast<float>(now);
            now = std::exchange(next, feedback * next - fall * fall * now);
        }
    }
}

void AddPuff(Samples& out, double at, const Puff& puff) {
    // Puffs at different moments get different noise, while the same moment and lower frequency
    // repeat it.
    const auto seed = static_cast<std::uint32_t>(at * kSampleRate + puff.lowHertz);
    const double seconds =
        std::min<double>(puff.attack + puff.decay * kDecaysToSilence, 1.0 * out.size() / kSampleRate);
    Samples noise = Band(seconds, puff.lowHertz, puff.highHertz, seed);
    Shape(noise, puff.attack, puff.decay);
    Mix(out, noise, puff.gain, at);
}

void AddGlide(Samples& out, double at, float fromHertz, float toHertz, float decay, float gain) {
    const float fall = FallPerFrame(decay);
    // The pitch settles twice as fast as the loudness dies. Gliding from 150 to 50 Hz, after one
    // `decay` the tone is at 0.37 of its gain and already down to about 63.5 Hz.
    const float glide = FallPerFrame(decay / 2);
    float offset = fromHertz - toHertz;
    double phase = 0;
    for (float& sample : Stretch(out, at, decay * kDecaysToSilence)) {
        sample += gain * std::sin(static_cast<float>(phase));
        // Summing the phase keeps the wave unbroken while the frequency changes.
        phase += kTurn * (toHertz + offset) / kSampleRate;
        gain *= fall;
        offset *= glide;
    }
}

void Mix(Samples& out, const Samples& in, float gain, double at) {
    auto source = in.begin();
    for (float& sample : Stretch(out, at, 1.0 * in.size() / kSampleRate)) sample += gain * *source++;
}

void LowPass(Samples& samples, float hertz) {
    Filter<true>(samples, hertz);
}

void HighPass(Samples& samples, float hertz) {
    Filter<false>(samples, hertz);
}

void Waver(Samples& samples, float timesPerSecond, float depth, std::uint32_t seed) {
    Noise noise(seed);
    float from = noise.Next();
    float to = noise.Next();
    float along = 0;
    for (float& sample : samples) {
        along += timesPerSecond / kSampleRate;
        if (along >= 1) {
            along -= 1;
            from = std::exchange(to, noise.Next());
        }
        // The cubic eases in and out of each target, so the loudness has no kinks. A depth of 0.3
        // keeps the factor between 0.7 and 1.3; above 1 it could turn negative and flip the wave.
        sample *= 1 + depth * (from + (to - from) * along * along * (3 - 2 * along));
    }
}

void Shape(Samples& samples, float attack, float decay) {
    const float fall = FallPerFrame(decay);
    const auto attackFrames = static_cast<std::size_t>(FramesIn(attack));
    float gain = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // With 3 attack frames the gain runs 0.25, 0.5, 0.75, 1 and then decays. The floor keeps
        // it from shrinking into denormal numbers.
        gain = i <= attackFrames ? (i + 1.0f) / (attackFrames + 1) : std::max(gain * fall, 1e-9f);
        samples[i] *= gain;
    }
}

void Reflect(Samples& samples, float gain) {
    // The copy is taken first so that reflections do not reflect again. Their gains alternate in
    // sign and shrink: from 0.16 to -0.109, then 0.074. Those that fall beyond the buffer's end
    // are lost, so it needs a quiet tail.
    Samples dull = samples;
    LowPass(dull, 3200);
    for (const double delay : {0.0113, 0.0197, 0.0311, 0.0467, 0.0683, 0.0971, 0.1319}) {
        Mix(samples, dull, gain, delay);
        gain *= -0.68f;
    }
}

void Level(Samples& samples, float peak, float drive) {
    const auto round = [](float x) { return x / std::sqrt(1 + x * x); };
    float highest = 1e-9f;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    // Dividing by the rounded `drive` puts the highest sample exactly at `peak`. With a drive of
    // 1, a sample of half that height comes out at 0.63 of the peak; with 3, at 0.88.
    const float gain = peak / round(drive);
    for (float& sample : samples) sample = gain * round(sample * drive / highest);
}

void FadeOut(Samples& samples, double seconds) {
    const auto frames = std::min(FramesIn(seconds), std::ssize(samples));
    for (std::int64_t i = 0; i < frames; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / frames;
}

Samples Finished(Samples samples, float peak, float drive) {
    // Reflections and the filter alter the peak, so levelling follows them. The fade comes last
    // and leaves the final sample at 0.
    Reflect(samples, 0.16f);
    HighPass(samples, kLowestHertz);
    Level(samples, peak, drive);
    FadeOut(samples, 0.04);
    return samples;
}

Samples Looped(Samples samples, float peak, float drive) {
    HighPass(samples, kLowestHertz);
    const auto overlap = static_cast<std::size_t>(FramesIn(kLoopOverlap));
    // The length is unsigned, so the samples must outlast the overlap: a loop of 2.4 s needs 2.5 s
    // of material.
    const std::size_t length = samples.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        // Unrelated noises add up by power, not by height.
        const float share = static_cast<float>(i) / overlap;
        // The first frame is wholly samples[length], the natural successor of the last frame kept,
        // so the seam is smooth. At a share of 0.25 the weights are 0.5 and 0.866, whose squares
        // add up to 1.
        samples[i] = samples[i] * std::sqrt(share) + samples[length + i] * std::sqrt(1 - share);
    }
    samples.resize(length);
    Level(samples, peak, drive);
    return samples;
}

}  // namespace tw::synth
