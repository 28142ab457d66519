/*
 * Simulates particles in world space and turns them into sprite quads. Play and Emit only add to a
 * debt of particles; OnLateFrame moves the living, removes the expired, and then pays the debt
 * through Born. Collect reads the result and changes nothing in the emitter.
 */
#include "engine/render/particle_emitter.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"

namespace tw {
namespace {

constexpr size_t kMostParticles = 1000;

}  // namespace

// Emitters are numbered from 1 in the order of their making, so each draws its own random
// sequence.
std::uint64_t ParticleEmitter::NextSeed() {
    static std::uint64_t emitters = 0;
    return ++emitters;
}

void ParticleEmitter::Play() {
    isPlaying_ = true;
    playedSeconds_ = 0;
    Emit(style.burst);
}

void ParticleEmitter::Emit(int count) {
    // The debt is capped as well as the list: 990 owed and 30 more make 1000.
    owed_ = std::min(owed_ + static_cast<float>(count), static_cast<float>(kMostParticles));
}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    if (style.playsOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
    owed_ = 0;
}

ParticleEmitter::Particle ParticleEmitter::Born() {
    const auto within = [this](Vec2 range) { return random_.Range(range.x, range.y); };
    // Drawing the cosine evenly, not the angle, spreads headings evenly over the sphere, where
    // even angles would crowd round the axis.
    const float along = within({std::cos(Radians(style.spread.x)), std::cos(Radians(style.spread.y))});
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float around = within({0, 2 * kPi});
    const Vec3 heading = FromToRotation(kUp, style.direction) *
                         Vec3(across * std::cos(around), along, across * std::sin(around));
    const Vec3 start = style.startBox * Vec3{within({-1, 1}), within({-1, 1}), within({-1, 1})};
    // The start box follows the object's whole matrix, but the velocity only its rotation, so
    // scaling the object does not change the speed.
    return {.position = TransformPoint(Object().DrawnMatrix(), start),
            .velocity = Object().Rotation() * heading * within(style.speed),
            .color = style.colors[random_.Range(0, static_cast<int>(style.colors.size()))],
            .age = 0,
            .lifetime = within(style.lifetime),
            .size = within(style.size),
            .angle = style.spin == 0 ? 0 : within({0, 360}),
            .spin = within({-style.spin, style.spin})};
}

void ParticleEmitter::OnLateFrame() {
    // A whole particle still owed keeps this running after a stop, so Emit works on an emitter
    // that is not playing.
    if (!isPlaying_ && particles_.empty() && owed_ < 1) return;
    const float seconds = Time::Delta();
    const Vec3 position = Object().DrawnPosition();
    // After an idle spell the last position is old, but no particle is then alive to be moved by
    // the jump.
    const Vec3 carried = (position - std::exchange(lastPosition_, position)) * style.carry;
    for (Particle& particle : particles_) {
        // The floor of 0 keeps strong drag in a long frame from reversing the flight.
        particle.velocity *= std::max(1 - style.drag * seconds, 0.0f);
        particle.velocity.y -= style.gravity * seconds;
        particle.position += particle.velocity * seconds + carried;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Removal comes before the births, which makes room under the limit and leaves newborns at age
    // 0 for their first drawing.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (isPlaying_) {
        owed_ += style.rate * seconds;
        playedSeconds_ += seconds;
        if (style.duration > 0 && playedSeconds_ >= style.duration) Stop();
    }
    // What finds no room is struck off, not put off; the fraction stays owed. At a rate of 30 and
    // 0.02 s a frame, 0.6 is owed after one frame, and after two 1.2, so one is born and 0.2
    // remains.
    for (; owed_ >= 1; --owed_) {
        if (particles_.size() < kMostParticles) particles_.push_back(Born());
    }
}

void ParticleEmitter::Collect(DrawList& list) {
    if (particles_.empty()) return;
    Sprites& sprites = list.sprites.emplace_back(Sprites{style.texture, style.blend});
    const Vec3 flatRight = style.isLevel ? kRight : list.view.rotation * kRight;
    const Vec3 flatUp = style.isLevel ? kForward : list.view.rotation * kUp;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * Lerp(1.0f, style.growth, life) / 2;
        const float sine = std::sin(Radians(particle.angle)), cosine = std::cos(Radians(particle.angle));
        Vec3 right = (flatRight * cosine + flatUp * sine) * half;
        Vec3 up = (flatUp * cosine - flatRight * sine) * half;
        // A streak replaces the spun or level axes: it lies along the velocity and turns its width
        // to the camera. At 2 m/s, a streak of 0.1 adds 0.2 m to the length.
        if (style.streak > 0) {
            right = Direction(glm::cross(particle.velocity, particle.position - list.view.position)) * half;
            up = Direction(particle.velocity) * half + particle.velocity * (style.streak / 2);
        }
        // Squaring holds the first colour longer: halfway through its life a particle has gone a
        // quarter of the way to the fade.
        const Pixel color = ToPixel(particle.color * Mix(kWhite, style.fadeTo, life * life));
        const Vec3 at = particle.position;
        sprites.corners.insert(sprites.corners.end(), {{at - right + up, {0, 0}, color},
                                                       {at + right + up, {1, 0}, color},
                                                       {at + right - up, {1, 1}, color},
                                                       {at - right - up, {0, 1}, color}});
    }
}

}  // namespace tw
