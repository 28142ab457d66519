/*
 * Passes each call on to the emitters found at that moment, so it holds no list that could go
 * stale.
 */
#include "engine/render/particle_effect.hpp"

#include "engine/render/particle_emitter.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {

void ParticleEffect::Play() {
    for (ParticleEmitter* emitter : Object().FindAllInChildren<ParticleEmitter>()) emitter->Play();
}

void ParticleEffect::Stop() {
    for (ParticleEmitter* emitter : Object().FindAllInChildren<ParticleEmitter>()) emitter->Stop();
}

bool ParticleEffect::IsPlaying() const {
    // One playing emitter is enough; with no emitters the answer is false.
    return std::ranges::any_of(Object().FindAllInChildren<ParticleEmitter>(), &ParticleEmitter::IsPlaying);
}

}  // namespace tw
