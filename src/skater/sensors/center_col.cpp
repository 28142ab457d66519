/*
 * Decides what follows when the centre of a skater's body meets something. An object leads to the
 * balance check and another skater to a bump or, in battle, to a duel: a trick beats no trick, two
 * tricks are compared by score, and a tie or no tricks at all falls to the places. The comparisons
 * yield a signed gap, above 0 when this skater lost, which Settle turns into a throw or a win.
 * ShowResult takes the opposite sign, above 0 for a win.
 */
#include "skater/sensors/center_col.hpp"

#include "bots/battle_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/render/world_text.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "skater/surfaces.hpp"
#include "skater/third_person_network.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr float kBumpForce = 5000;

constexpr float kScorePerStrength = 100;
constexpr float kMaxStrength = 9;
constexpr float kThrowForce = 15000;
constexpr float kThrowForcePerStrength = 2000;
constexpr float kThrowHeadStart = 2;
constexpr float kCopyThrowDistance = 5;
constexpr float kCopyHoldSeconds = 0.2f;

/// In hundreds, but any difference at all decides.
int StrengthOfLead(int lead) {
    // A lead of 40 gives 1, one of 260 gives 3, and 1500 is held to 9. Only a lead of exactly 0
    // gives 0, and ScoreMatch relies on that to tell a tie.
    const float hundreds = std::min(static_cast<float>(lead) / kScorePerStrength, kMaxStrength);
    return std::abs(hundreds) < 1 ? (lead > 0) - (lead < 0) : RoundToInt(hundreds);
}

std::string TrickLabel(const Skater& skater) {
    return (skater.skst->IsGrind() ? "GRIND - " : "") + skater.TrickInfoOnAir->Name;
}

/// As the label above the skater shows it.
std::optional<int> PlaceOf(const SceneObject& root) {
    const SceneObject* label = root.FindChild("txRank");
    return label ? text::ParseInt(label->Get<WorldText>().text) : std::nullopt;
}

}  // namespace

void CenterCol::OnTriggerEnter(Collider& other) {
    if (!skater || skater->IsOtherPeer || surface::IsJumpPad(other.Object())) return;

    // The collider is expected on a child of the skater, so the parent is tested as the root.
    // Without a parent it counts as an object.
    SceneObject* trs = other.Object().Parent();
    if (!trs || !surface::IsSkater(*trs)) {
        skater->TouchBalance();
    } else if (DB::instance().gameMode == DB::GameMode::BATTLE) {
        touchSkaterBattle(*trs);
    } else {
        touchSkaterDef(*trs);
    }
}

Vec3 CenterCol::AwayFrom(const SceneObject& trs) const {
    return Direction(Flat(Object().Position() - trs.Position()));
}

void CenterCol::touchSkaterDef(SceneObject& trs) {
    if (!skater->skst->IsIn(SkaterState::State::POSE))
        skater->Rigi->AddForce((AwayFrom(trs) + kUp) * kBumpForce);
}

void CenterCol::touchSkaterBattle(SceneObject& trs) {
    const Skater* opponent = DB::instance().GetSkater(&trs);
    if (!opponent) return;

    const TrickInfo* own = skater->TrickInfoOnAir;
    const TrickInfo* other = opponent->TrickInfoOnAir;
    if (own && other) return ScoreMatch(trs, *opponent);
    if (!own && !other) return rankMatch(trs);

    const auto side = [](const TrickInfo* trick) {
        return trick ? Side{trick->Name, std::to_string(trick->Score)} : Side{"NO TRICK", ""};
    };
    ShowResult(side(own), side(other), own ? 1 : -1);
    // Just one side has a trick here, so there is nothing to measure: the side without one loses
    // at strength 1.
    own ? effImpact->Play() : fly(trs, 1);
}

void CenterCol::ScoreMatch(SceneObject& trs, const Skater& opponent) {
    const int own = skater->GetScoreOnAir();
    const int other = opponent.GetScoreOnAir();
    const int gap = StrengthOfLead(other - own);
    if (gap == 0) return rankMatch(trs);

    Settle(trs, gap);
    ShowResult({TrickLabel(*skater), std::to_string(own)}, {TrickLabel(opponent), std::to_string(other)},
               -gap);
}

void CenterCol::rankMatch(SceneObject& trs) {
    if (skater->score->TotalScoreBattle <= 0 && trs.Get<SkaterScore>().TotalScoreBattle <= 0) return;

    const std::optional<int> own = PlaceOf(skater->Object());
    if (!own) return;
    // An opponent without a readable place is given this skater's own, which makes the gap 0 and
    // the duel a draw.
    const int other = PlaceOf(trs).value_or(*own);
    // Place 4 against place 1 gives a gap of 3, so the skater further down is thrown, and harder
    // the further apart they are.
    Settle(trs, *own - other);
    ShowResult({"Rank", std::to_string(*own)}, {"Rank", std::to_string(other)}, other - *own);
}

void CenterCol::Settle(SceneObject& trs, int gap) {
    if (gap > 0) fly(trs, gap);
    // A draw ends here with neither throw nor effect, though rankMatch still shows the result.
    if (gap >= 0) return;
    effImpact->Play();
    if (trs.Get<Skater>().IsOtherPeer) flyPeerAhead(trs);
}

void CenterCol::fly(SceneObject& trs, int r) {
    const Vec3 away = AwayFrom(trs);
    skater->Tra->Move(away * kThrowHeadStart);
    // Strength adds to the sideways force only: 17000 at 1 and 33000 at 9, with the same lift of
    // 15000.
    skater->Rigi->AddForce(away * (kThrowForce + kThrowForcePerStrength * static_cast<float>(r)) +
                           kUp * kThrowForce);
    if (!skater->IsAi) skater->cameraController->Bump();
}

void CenterCol::flyPeerAhead(SceneObject& trs) {
    // AwayFrom points from the other skater to this one, so the minus sends the copy the opposite
    // way, 5 aside and 1 up.
    trs.Move(kUp - AwayFrom(trs) * kCopyThrowDistance);
    trs.Get<ThirdPersonNetwork>().WaitSync(kCopyHoldSeconds);
}

void CenterCol::ShowResult(const Side& own, const Side& other, int result) {
    if (!skater->IsAi && skater->battleManager)
        skater->battleManager->Bump(own.label, own.number, other.label, other.number, result);
}

}  // namespace tw
