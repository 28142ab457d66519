/*
 * Keeps the running score of a combo and books it on landing. SetTrick opens the combo and adds
 * each trick's worth, SetSpin gathers rotation, and OnFrame tracks the highest and lowest point
 * meanwhile. EndTrick notes whether the skater was descending, and PutScore checks that again,
 * multiplies the score by the bonus and adds it to the totals. PutScore leaves the combo's fields
 * as they are, so Reset has to run before the next combo. Battles and record missions take their
 * share from the same booking.
 */
#include "skater/skater_score.hpp"

#include <algorithm>
#include <iterator>

#include "bots/battle_manager.hpp"
#include "bots/skater_ai.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/random.hpp"
#include "skater/attitude.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "state/db_trick.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

constexpr int kPointsPerGrind = 4;
constexpr float kCoffinShare = 0.1f;
constexpr float kUnsetRatio = 0.01f;

/// What a degree of rotation weighs, up to so much `SpinRot` and beyond.
struct SpinWeight {
    float early, threshold, late;
};
constexpr SpinWeight kSpinWeight{1, 720, 2};
constexpr SpinWeight kFlipWeight{1.5f, 540, 3};

/// How much of each adds 1 to the bonus.
struct BonusScale {
    float speed, spin, distance, height;
};
constexpr BonusScale kParkScale{20, 5000, 200, 5};
constexpr BonusScale kBattleScale{20, 5000, 250, 4};

constexpr float kSmoothDescent = -0.05f;  // The y of the velocity's direction.
constexpr float kSmoothMaxDegrees = 30;
constexpr float kSmoothFactor = 1.25f;
constexpr float kSmoothBonus = 0.1f;

constexpr float kGroundHeight = 0.1f;
constexpr float kGroundBonusDivisor = 5;

/// A computer skater's factor is drawn from a range of that width round its base.
struct ClassFactor {
    std::string_view letter;
    float base;
    float width = 1;
    float cap = HUGE_VALF;
};
constexpr ClassFactor kClassFactors[] = {
    {"G", 0.3f}, {"F", 0.5f}, {"E", 0.7f},          {"D", 0.9f},
    {"C", 1.1f}, {"B", 1.3f}, {"A", 1.5f, 1, 1.8f}, {"S", 1.8f, 0.5f, 1.9f},
};
constexpr float kLeastClassFactor = 0.2f;
constexpr float kBattleParkFactors[] = {0.8f, 0.85f, 0.6f, 0.8f};

}  // namespace

void SkaterScore::Init() {
    skater = Object().Get<Skater>();
}

bool SkaterScore::IsIgnored() const {
    return skater->IsAi && !OnBattle;
}

void SkaterScore::MarkStart() {
    posCountStart_ = Object().Position();
    entrySpeed_ = skater->Speed();
    // Both start at the same height, so the combo's height difference begins at 0.
    highAir_ = lowAir_ = posCountStart_.y;
}

void SkaterScore::OnFrame() {
    if (!onCount) return;
    highAir_ = std::max(highAir_, Object().Position().y);
    lowAir_ = std::min(lowAir_, Object().Position().y);
}

void SkaterScore::SetTrick(const TrickInfo& trickInfo, float mrat, int lvbot) {
    if (IsIgnored()) return;
    // Only the first trick of a combo marks the start; later ones leave the starting point and
    // entry speed alone.
    if (!std::exchange(onCount, true)) MarkStart();
    if (myRatio_ < kUnsetRatio) myRatio_ = skater->IsAi && skater->skai ? scr : 1;

    DBTrick& tricks = DB::instance().dbTrick;
    float worth = skater->IsAi ? myRatio_ * static_cast<float>(tricks.GetScoreByLv(trickInfo.ID, lvbot))
                               : mrat * static_cast<float>(tricks.GetScore(trickInfo.ID));
    if (trickInfo.Type == TrickInfo::TrickType::GRIND) {
        // Each further grind in a combo is worth less: three grinds of 300 add 300, 150 and 100.
        worth /= static_cast<float>(++cntGrind_);
        Points += kPointsPerGrind;
    }
    CurrentScore += worth;
}

void SkaterScore::SetSpin(float s, bool vert) {
    const SpinWeight weight = vert ? kFlipWeight : kSpinWeight;
    // Spins and flips share one total, and the weight is chosen by the total before this step. A
    // spin step of 20 at 710 adds 20, and the next one, at 730, adds 40.
    SpinRot += std::abs(s) * (SpinRot > weight.threshold ? weight.late : weight.early);
}

void SkaterScore::SetCoffinAir() {
    CurrentScore *= kCoffinShare;
}

bool SkaterScore::IsMovingDown() const {
    // Only the direction counts, not the speed: the path must dip about 3 degrees or more below
    // level.
    return Direction(skater->Rigi->Velocity()).y < kSmoothDescent;
}

void SkaterScore::EndTrick() {
    if (!IsIgnored() && onCount) IsSmooth = IsMovingDown();
}

// Each part adds to a base of 1, so a bonus never lowers the score. In a park, an entry speed of
// 10, a SpinRot of 1000, a distance of 20 and a height of 2 give 0.5 + 0.2 + 0.1 + 0.4, a bonus of
// 2.2. On flat ground the same gain is cut to a fifth, for 1.24.
float SkaterScore::Bonus() const {
    const BonusScale scale = DB::instance().gameMode == DB::GameMode::BATTLE ? kBattleScale : kParkScale;
    const Vec3 position = Object().Position();
    const float gain = entrySpeed_ / scale.speed + SpinRot / scale.spin +
                       glm::distance(posCountStart_, position) / scale.distance +
                       (highAir_ - lowAir_) / scale.height + (IsSmooth ? kSmoothBonus : 0);

    const bool isFlatGround =
        posCountStart_.y < kGroundHeight && position.y < kGroundHeight && cntGrind_ == 0;
    return 1 + (isFlatGround ? gain / kGroundBonusDivisor : gain);
}

void SkaterScore::PutScore() {
    if (skater->grind->IsGrinding() || skater->skst->IsIn(SkaterState::State::FALLOVER) || IsIgnored())
        return;

    // Smoothness needs a descent both at EndTrick and now, with the body within 30 degrees of its
    // line of travel. It must be settled before Bonus, which reads it too.
    IsSmooth = IsSmooth && IsMovingDown() &&
               AngleOffLine(Object().Forward(), skater->Rigi->Velocity()) <= kSmoothMaxDegrees;
    // A smooth landing pays twice, by this factor and by the 0.1 inside the bonus: 400 becomes 500
    // before the bonus is applied.
    if (IsSmooth) CurrentScore *= kSmoothFactor;
    CurrentBonus = Bonus();
    CurrentScore *= CurrentBonus;

    Points += 1;
    SumExScore += CurrentScore;
    SumBooked += CurrentScore;
    if (OnBattle) SetBattleTotal(TotalScoreBattle + CurrentScore);
    if (OnRecordMission) {
        missionRecord += RoundToInt(CurrentScore);
        skater->skeui->PutMissionRecord(missionRecord);
    }
}

void SkaterScore::Reset() {
    onCount = false;
    CurrentScore = 0;
    cntGrind_ = 0;
    SpinRot = 0;
    // The skater is still empty if this runs before Init.
    if (skater) MarkStart();
}

void SkaterScore::StartAttackBattle() {
    // A copy may have scored already, on a device whose clock is ahead.
    if (!skater->IsOtherPeer) TotalScoreBattle = 0;
    OnBattle = true;
    if (skater->IsAi && skater->skai) getRatioByBotClass(skater->skai->botInfo.Class);
}

void SkaterScore::getRatioByBotClass(std::string_view c) {
    const ClassFactor* known = std::ranges::find(kClassFactors, c, &ClassFactor::letter);
    // An unknown class keeps the current scr as its base, with the default width and no upper cap.
    const ClassFactor factor = known != std::end(kClassFactors) ? *known : ClassFactor{c, scr};
    // For class S, a draw of 0.9 gives 1.8 + 0.4 * 0.5 = 2.0, which the cap holds at 1.9. For G, a
    // draw of 0.1 gives -0.1, which is raised to 0.2.
    scr = std::clamp(factor.base + (Rng().Value() - 0.5f) * factor.width, kLeastClassFactor, factor.cap);

    const int park = DB::instance().NumParkBattle;
    // Applied after the clamp, so the result may drop below the least factor: 0.2 * 0.6 is 0.12. A
    // park number outside the table changes nothing.
    if (park >= 0 && park < std::ssize(kBattleParkFactors)) scr *= kBattleParkFactors[park];
}

void SkaterScore::EndAttack() {
    OnBattle = false;
    // Drops an unbooked combo but keeps TotalScoreBattle, which stays readable after the battle.
    Reset();
}

void SkaterScore::ReceivePeerScore(float sc) {
    // The received value replaces the total; it is not added to it.
    SetBattleTotal(sc);
}

void SkaterScore::SetBattleTotal(float total) {
    TotalScoreBattle = total;
    if (skater->battleManager) skater->battleManager->ReList();
}

void SkaterScore::StartRecord() {
    OnRecordMission = true;
    skater->skeui->PutMissionRecord(0);
}

int SkaterScore::FinishRecord() {
    OnRecordMission = false;
    skater->skeui->PutMissionRecord(-1);
    // Zeroes the record for the next mission, since StartRecord does not clear it.
    return std::exchange(missionRecord, 0);
}

}  // namespace tw
