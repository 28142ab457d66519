#pragma once

namespace tw {

class ParticleEffect;
class SceneObject;

// Each adds a child that carries the effect, at rest until it is played.

/// Trails from the trucks in a grind, for as long as it plays: 0 slow, 1 middle, 2 fast.
ParticleEffect& AddSparks(SceneObject& parent, int speed);

/// Water thrown up by a fall into it. The child is named "splash".
ParticleEffect& AddSplash(SceneObject& parent);

/// The flash and stars of a duel that is won.
ParticleEffect& AddImpact(SceneObject& parent);

/// Round a skater who shows a rare trick, for as long as it plays: 0 twinkles, 1 a golden aura,
/// 2 rainbow confetti.
ParticleEffect& AddDrawEffect(SceneObject& parent, int index);

}  // namespace tw
