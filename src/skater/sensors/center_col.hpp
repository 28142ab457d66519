#pragma once

#include <string>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

class ParticleEffect;
class Skater;

/// The trigger at the centre of the body. Against an object it checks the skater's balance; against
/// another skater it bumps, or in a battle fights a duel. Each device throws only its own skaters.
/// `trs` is always the other skater's root.
class CenterCol final : public Component {
public:
    Handle<Skater> skater;
    Handle<ParticleEffect> effImpact;

    void touchSkaterDef(SceneObject& trs);
    /// The better trick in the air wins; failing that, the better place.
    void touchSkaterBattle(SceneObject& trs);
    void rankMatch(SceneObject& trs);
    /// Throws this skater away, the harder the greater `r` is.
    void fly(SceneObject& trs, int r);
    /// Moves the loser's copy aside, ahead of its owner's news.
    void flyPeerAhead(SceneObject& trs);

    void OnTriggerEnter(Collider& other) override;

private:
    /// One skater's line on the battle screen's board.
    struct Side {
        std::string label;
        std::string number;
    };

    void ScoreMatch(SceneObject& trs, const Skater& opponent);
    /// Above 0, `gap` is how badly this skater lost.
    void Settle(SceneObject& trs, int gap);
    void ShowResult(const Side& own, const Side& other, int result);
    Vec3 AwayFrom(const SceneObject& trs) const;
};

}  // namespace tw
