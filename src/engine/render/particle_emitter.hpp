#pragma once

#include <vector>

#include "engine/platform/random.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"

namespace tw {

/// What an emitter throws out, and how. Pairs are ranges to draw from, unless they say otherwise.
struct ParticleStyle {
    TexturePtr texture;
    Blend blend = Blend::Additive;

    /// So many at once when it starts to play, and so many a second from then on.
    int burst = 0;
    float rate = 0;
    /// Seconds until it stops by itself; 0 for never.
    float duration = 0;
    bool playsOnEnable = true;

    /// In the object's own space: the axis of the cone that they fly in, and the half size of the
    /// box that they start in.
    Vec3 direction = kUp;
    Vec3 startBox = kZero;
    /// Degrees off that axis: 0 to 180 is a ball, 90 to 90 a ring.
    Vec2 spread{0, 30};
    Vec2 speed{1, 2};
    Vec2 lifetime{0.5f, 1};
    /// Downward, in m/s².
    float gravity = 0;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;

    Vec2 size{0.1f, 0.2f};
    /// How many times its first size it has at the end.
    float growth = 1;
    /// Drawn as a streak over the way that it covers in so many seconds.
    float streak = 0;
    /// The fastest that one turns, in degrees a second.
    float spin = 0;
    /// Lies level, as a ripple does, and does not face the camera.
    bool isLevel = false;

    /// Each is born in one of these, which is multiplied more and more by `fadeTo`.
    std::vector<Color> colors{kWhite};
    Color fadeTo = kWhite.WithAlpha(0);

    /// How much of the emitter's travel they share: at 0 they are left behind, at 1 they go along.
    float carry = 0;
};

/// Throws particles into the world.
class ParticleEmitter : public Drawable {
public:
    explicit ParticleEmitter(ParticleStyle particleStyle) : style(std::move(particleStyle)) {}

    ParticleStyle style;

    /// Starts over, with the burst.
    void Play();
    /// Those in the air live on.
    void Stop() { isPlaying_ = false; }
    void Emit(int count);
    void Clear() { particles_.clear(); }

    bool IsPlaying() const { return isPlaying_; }
    size_t ParticleCount() const { return particles_.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Collect(DrawList& list) override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float age, lifetime, size, angle, spin;
    };

    Particle Born();

    std::vector<Particle> particles_;
    Random random_{NextSeed()};
    Vec3 lastPosition_;
    bool isPlaying_ = false;
    float playedSeconds_ = 0;
    /// Particles that are due. They are born late in the frame, when the emitter is in its place.
    float owed_ = 0;

    static std::uint64_t NextSeed();
};

}  // namespace tw
