/*
 * Gives a computer skater its looks, either from a wear text or by chance. Both ways choose the
 * body first, then its clothes or colours, and end in StandInNewBody, which hooks the skater up to
 * the new body and forces it to idle.
 */
#include "bots/skater_ai.hpp"
#include "engine/platform/random.hpp"
#include "skater/skater.hpp"
#include "skater/skater_edit.hpp"
#include "skater/skater_state.hpp"
#include "state/wear.hpp"

namespace tw {
namespace {

// Matched as a whole string, so any difference sends the text through the parser instead.
constexpr std::string_view kDefaultWomanText = "1,4,1,1,1,0,0,2,2,1,0,0,4,0,0,0,0";

SkaterEdit::Body DrawBody() {
    using enum SkaterEdit::Body;
    // The bounds add up and must rise. The first five bodies get a tenth each, kMan a quarter, and
    // kWoman the quarter left over: a draw of 0.62 passes five bounds and stops at 0.75.
    constexpr std::pair<float, SkaterEdit::Body> kBelow[] = {{0.1f, kRobot},      {0.2f, kSkeleton},
                                                             {0.3f, kBear},       {0.4f, kPlainMan},
                                                             {0.5f, kPlainWoman}, {0.75f, kMan}};
    const float r = Rng().Value();
    for (const auto& [bound, body] : kBelow) {
        if (r < bound) return body;
    }
    return kWoman;
}

void DressAtRandom(SkaterEdit& look) {
    constexpr float kKeepsSkinShare = 0.8f;
    // About one in five gets another skin colour.
    if (Rng().Value() > kKeepsSkinShare) look.ChangeColorPersons(Rng().Range(1, 10));
    look.ChangeHeads(Rng().Range(0, 10));
    look.ChangeColorHeads(Rng().Range(0, 10));
    look.ChangeTops(Rng().Range(0, 10));
    look.ChangeColorTops(Rng().Range(0, 10));
    look.ChangePants(Rng().Range(0, 4));
    look.ChangeShoes(Rng().Range(0, 2));
}

void StandInNewBody(Skater& skater) {
    skater.SetReceiver();
    skater.skst->ToState(SkaterState::State::IDLE, true);
}

}  // namespace

void SkaterAI::SetAvatar(const std::string& wear) {
    SkaterEdit& look = Object().Get<SkaterEdit>();
    if (wear == Wear::kDefaultText) {
        look.ChangePersons(SkaterEdit::kPlainMan, "keep");
    } else if (wear == kDefaultWomanText) {
        look.ChangePersons(SkaterEdit::kPlainWoman, "keep");
    } else {
        look.SetAllTex(Wear::FromText(wear));
    }
    StandInNewBody(*look.skater);
}

void SkaterAI::SetAvatarRandom() {
    SkaterEdit& look = Object().Get<SkaterEdit>();
    look.ChangePersons(DrawBody(), "keep");
    // This asks about the body just drawn, so it must follow ChangePersons. A body that is neither
    // human nor numbered before kPlainMan keeps the looks it came with.
    if (look.IsHuman()) {
        DressAtRandom(look);
    } else if (look.numCurrentPerson < SkaterEdit::kPlainMan) {
        look.ChangeColorPersons(Rng().Range(0, 5));
    }
    look.DesideBody();
    StandInNewBody(*look.skater);
}

}  // namespace tw
