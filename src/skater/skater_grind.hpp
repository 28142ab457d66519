#pragma once

#include <array>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

class NoseTailCol;
class ParticleEffect;
class Skater;
struct TrickInfo;

/// The skater's side of a grind; GrindCol is the rail's. Every step ends the grind, and the contact
/// with the rail renews it, so it lasts exactly as long as the contact.
class SkaterGrind final : public Component {
public:
    enum class GrindType { NONE, EDGE, PIPE, RAIL, BOOST };

    Handle<Skater> skater;
    GrindType grindType = GrindType::NONE;
    const TrickInfo* currentTrick = nullptr;
    Handle<NoseTailCol> noseCol;
    Handle<NoseTailCol> tailCol;
    std::array<Handle<ParticleEffect>, 3> sparks;  ///< Slow, middle and fast.

    Vec3 sideDir{};     ///< Across the rail.
    float railRot = 0;  ///< The yaw of `sideDir`.

    float railSlowTime = 0;      ///< Seconds spent nearly still on the rail.
    float timeNoGrind = 0;       ///< Seconds until a grind may start again.
    float timeBufRailExit = 0;   ///< 1 on leaving a rail, counting down.
    float timeBufAccelRail = 0;  ///< Seconds until a rail kicks again.

    void Init();

    bool IsGrinding() const { return grindType != GrindType::NONE; }

    /// Whether the skater may lock on to a rail whose side faces that yaw.
    bool IsGrind(float rail_rot, GrindType newtype);
    /// Puts the skater on the rail, and names and scores the grind.
    void SetRailContactPoint(Vec3 point, GrindType newtype);
    void OnRail(GrindType type);
    void ExitRail(GrindType type);
    /// The physics step of a grinding skater.
    void OnGrind();

    void StopSparks();
    void ResetOneTrick() { StopSparks(); }
    /// Shows recorded sparks: -1 for none, or an index into `sparks`.
    void ReplaySparks(int s);

    void OnFrame() override;

private:
    // skater_grind_entry.cpp
    bool IsBlocked() const;
    void ChooseTrick(Vec3 point);
    /// Which way along the rail the skater faces: 1 toward `railRot` + 90, else -1.
    float FacingAlongRail() const;
    void AlignWithPipe();
    void Kick(GrindType type);
    void AnnounceTrick();

    // skater_grind.cpp
    void ThrowSparks();
    void RecordSparks(int index);
    void Stall();
    void ThrowOff();
    void PushOffPipe();
    void AlignWithRail();
    void EndStep();

    float railRotGap_ = 0;  ///< How far a curving track has turned since the last contact.
};

}  // namespace tw
