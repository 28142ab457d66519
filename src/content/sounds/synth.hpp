#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"

/// The workbench on which sounds are made. Times are seconds, frequencies hertz.
namespace tw::synth {

using Samples = std::vector<float>;

inline constexpr double kTurn = 6.283185307179586;

/// A repeatable source of noise, so that making a sound takes nothing from the game's generator.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}

    /// From -1 to 1.
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<std::int32_t>(state_)) * 0x1p-31f;
    }

    float Between(float low, float high) { return low + (high - low) * (Next() + 1) / 2; }

private:
    std::uint32_t state_;
};

/// One way in which a struck body rings.
struct Mode {
    float hertz;
    float decay;  ///< The time in which it sinks to about a third.
    float gain;
};

using Body = std::span<const Mode>;

/// A puff of noise: a scuff, a crack, a hiss.
struct Puff {
    float lowHertz;
    float highHertz;
    float decay;
    float gain;
    float attack = 0.0005f;
};

Samples Silence(double seconds);
/// Noise between two frequencies, with a root mean square of 1.
Samples Band(double seconds, float lowHertz, float highHertz, std::uint32_t seed);
/// Sharp clicks of uneven strength at random moments: grit under a wheel or an axle.
Samples Grit(double seconds, float clicksPerSecond, std::uint32_t seed);
/// What the body makes of being scraped by `drive`, with a root mean square of 1.
Samples Resonate(const Samples& drive, Body body);

/// Adds the ringing of one blow. `tuning` scales the body's frequencies.
void Strike(Samples& out, double at, Body body, float gain, float tuning = 1);
void AddPuff(Samples& out, double at, const Puff& puff);
/// Adds a tone that glides from one frequency to another as it dies: a thud, a bubble.
void AddGlide(Samples& out, double at, float fromHertz, float toHertz, float decay, float gain);
void Mix(Samples& out, const Samples& in, float gain, double at = 0);

void LowPass(Samples& samples, float hertz);
void HighPass(Samples& samples, float hertz);
/// Makes the loudness wander, about so many times a second and by that share.
void Waver(Samples& samples, float timesPerSecond, float depth, std::uint32_t seed);
/// Swells for `attack`, then dies away.
void Shape(Samples& samples, float attack, float decay);
/// Adds the first reflections from the concrete around.
void Reflect(Samples& samples, float gain);
/// Rounds the peaks off, the more the higher `drive` is, and scales the highest to `peak`.
void Level(Samples& samples, float peak, float drive = 1);
/// Brings the end down to nothing.
void FadeOut(Samples& samples, double seconds);

/// An effect, ready to play: reflected, levelled, and ending in silence.
Samples Finished(Samples samples, float peak, float drive);

/// A loop needs this much more material than it is long.
inline constexpr double kLoopOverlap = 0.1;
/// A loop, ready to play: levelled, its last kLoopOverlap blended into its beginning and cut off.
Samples Looped(Samples samples, float peak, float drive);

}  // namespace tw::synth
