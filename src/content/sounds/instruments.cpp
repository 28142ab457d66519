// The band. Each instrument is one short sound, which a score plays faster or slower.

#include <cmath>

#include "content/sounds/recipes.hpp"

namespace tw::synth {
namespace {

// The pitched instruments are tuned to this or to a C below it. A voice's `key` must name that
// same note, or the arranger plays it out of tune.
constexpr float kMiddleCHertz = 261.626f;
// Seven semitones of equal temperament, 2^(7/12), and so a hair below a pure 1.5.
constexpr float kFifth = 1.4983f;

/// A plucked or struck tone: partial n has a gain of 1 / n^`dullness`, and the higher die sooner.
void AddPartials(Samples& out, float hertz, int count, float dullness, float decay, float damping) {
    for (int n = 1; n <= count; ++n) {
        // With a decay of 1, a damping of 0.3 and a dullness of 1, partial 2 has half the gain and
        // a decay of 0.77.
        const Mode partial{hertz * n, decay / (1 + damping * (n - 1)), std::pow(1.0f / n, dullness)};
        Strike(out, 0, Body(&partial, 1), n % 2 == 0 ? -1 : 1);
    }
}

Samples Sampled(Samples samples, float drive = 0.5f) {
    Level(samples, 1, drive);
    // The last quarter fades out, so a sound cut off by its buffer doesn't end in a click.
    FadeOut(samples, 0.25 * samples.size() / kSampleRate);
    return samples;
}

Samples Cymbal(double seconds, float lowHertz, float decay) {
    constexpr Mode kBronze[] = {
        {5270, 0.004f, 0.6f}, {6910, 0.005f, 1}, {8430, 0.004f, 0.9f}, {10950, 0.003f, 0.7f}};
    Samples out = Band(seconds, lowHertz, 13000, 101);
    // Resonate returns new samples, so `out` can feed the bronze and then receive it. Shaping
    // comes last and gives noise and metal the same decay.
    Mix(out, Resonate(out, kBronze), 0.6f);
    Shape(out, 0.001f, decay);
    return Sampled(std::move(out));
}

}  // namespace

Samples Kick() {
    Samples out = Silence(0.35);
    AddGlide(out, 0, 135, 48, 0.075f, 1);
    AddPuff(out, 0, {900, 4000, 0.003f, 0.12f});
    return Sampled(std::move(out), 1.4f);
}

Samples Snare() {
    Samples out = Silence(0.4);
    AddGlide(out, 0, 240, 182, 0.04f, 1);
    AddPuff(out, 0, {1100, 8500, 0.052f, 0.55f});
    Reflect(out, 0.2f);
    return Sampled(std::move(out), 1.4f);
}

Samples Rim() {
    constexpr Mode kRim[] = {{455, 0.014f, 0.8f}, {1180, 0.011f, 1}, {1790, 0.007f, 0.6f}};
    Samples out = Silence(0.25);
    Strike(out, 0, kRim, 1);
    AddPuff(out, 0, {1200, 6000, 0.028f, 0.22f});
    Reflect(out, 0.25f);
    return Sampled(std::move(out));
}

Samples ClosedHat() {
    return Cymbal(0.1, 6500, 0.016f);
}

Samples OpenHat() {
    return Cymbal(0.35, 6000, 0.085f);
}

Samples Crash() {
    return Cymbal(2, 2800, 0.5f);
}

Samples Bass() {
    Samples out = Silence(1.6);
    AddPartials(out, kMiddleCHertz / 4, 10, 1.15f, 1.1f, 0.9f);
    // A decay of 10 is far longer than the sound, so this softens only the start and leaves the
    // fading to the partials.
    Shape(out, 0.004f, 10);
    return Sampled(std::move(out), 1.2f);
}

Samples ElectricPiano() {
    // The first tine is 0.3 percent sharp and beats with the fundamental about once in 1.3
    // seconds.
    constexpr Mode kTine[] = {{kMiddleCHertz * 1.003f, 1.1f, 0.3f}, {kMiddleCHertz * 7, 0.05f, 0.08f}};
    Samples out = Silence(3);
    AddPartials(out, kMiddleCHertz, 5, 1.7f, 1.2f, 0.8f);
    Strike(out, 0, kTine, 1);
    Shape(out, 0.004f, 20);
    return Sampled(std::move(out));
}

Samples Mallet() {
    // Partials at 4 and 10 times the lowest, with none between, sound like a struck bar and not
    // like a string.
    constexpr Mode kBar[] = {
        {kMiddleCHertz, 0.7f, 1}, {kMiddleCHertz * 4, 0.2f, 0.28f}, {kMiddleCHertz * 10, 0.04f, 0.06f}};
    Samples out = Silence(2.6);
    Strike(out, 0, kBar, 1);
    Shape(out, 0.003f, 20);
    return Sampled(std::move(out));
}

Samples PluckedString() {
    Samples out = Silence(1.2);
    AddPartials(out, kMiddleCHertz, 12, 1.05f, 0.4f, 0.55f);
    return Sampled(std::move(out));
}

Samples PowerChord() {
    // Root and fifth through an overdriven amplifier and its speaker.
    Samples out = Silence(2);
    AddPartials(out, kMiddleCHertz, 5, 1, 1, 0.3f);
    AddPartials(out, kMiddleCHertz * kFifth, 4, 1, 1, 0.3f);
    // Root and fifth must both be in by now: distorting them together creates the tones between
    // them that make the growl. The filters then trim what the drive added.
    Level(out, 1, 14);
    // The cut moves with the key. Played eight semitones down, at 0.63 of the speed, 190 Hz
    // becomes about 120.
    HighPass(out, 190);
    LowPass(out, 5200);
    Shape(out, 0.003f, 1.3f);
    return Sampled(std::move(out));
}

Samples SawLead() {
    Samples out = Silence(2);
    // The flat copy has more partials and rings on, while the sharp one fades early. The two beat
    // about 1.3 times a second at the start, then a steady tone remains.
    for (const float detuning : {0.9975f, 1.0025f}) {
        AddPartials(out, kMiddleCHertz * detuning, detuning < 1 ? 10 : 7, 1.1f, detuning < 1 ? 2 : 0.5f,
                    0.3f);
    }
    Shape(out, 0.012f, 20);
    return Sampled(std::move(out), 0.8f);
}

}  // namespace tw::synth
