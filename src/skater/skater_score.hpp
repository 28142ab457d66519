#pragma once

#include <string_view>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

class Skater;
struct TrickInfo;

/// Adds a skater's tricks up to a combo, and books the combo with a bonus when the skater lands.
/// A computer skater scores only while a battle counts.
class SkaterScore final : public Component {
public:
    Handle<Skater> skater;

    float CurrentScore = 0;  ///< The running combo; after a booking, what was booked.
    float CurrentBonus = 0;  ///< The factor of the last booking.
    bool IsSmooth = false;   ///< The last landing rolled away down a slope.
    bool onCount = false;    ///< A combo is running.
    float SpinRot = 0;       ///< The combo's rotation, in weighted degrees.

    int Points = 0;        ///< Landings and grinds since the last EX award.
    float SumExScore = 0;  ///< Booked since the last EX award.
    float SumBooked = 0;   ///< Booked in the skater's whole life.

    bool OnBattle = false;
    float TotalScoreBattle = 0;
    float scr = 1;  ///< A computer skater's factor, drawn by its class when a battle starts.

    bool OnRecordMission = false;
    int missionRecord = 0;

    void Init();

    /// `mrat` is the player's repeat ratio, `lvbot` a computer skater's level of the trick.
    void SetTrick(const TrickInfo& trickInfo, float mrat, int lvbot);
    /// One step's rotation in degrees: a flip if `vert`, else a spin.
    void SetSpin(float s, bool vert);
    void SetCoffinAir();
    void EndTrick();
    void PutScore();
    /// Begins a new combo.
    void Reset();

    void StartAttackBattle();
    void getRatioByBotClass(std::string_view c);
    void EndAttack();
    void ReceivePeerScore(float sc);

    void StartRecord();
    int FinishRecord();

    void OnFrame() override;

private:
    bool IsIgnored() const;
    bool IsMovingDown() const;
    void MarkStart();
    float Bonus() const;
    void SetBattleTotal(float total);

    Vec3 posCountStart_{};
    float entrySpeed_ = 0;
    float highAir_ = 0;
    float lowAir_ = 0;
    int cntGrind_ = 0;
    float myRatio_ = 0;
};

}  // namespace tw
