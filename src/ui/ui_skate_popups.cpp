/*
 * Shows a run's short-lived popups: the current trick and score, a hint for the next trick, the EX
 * award and the level-ups it brings. Each showing method fills its labels and books a named
 * delayed call that hides them; showing again cancels the pending call first, so an old timer
 * cannot cut a new popup short. The award also starts a timed series of level-up popups, which
 * walk through a list held between the calls.
 */
#include <fmt/core.h>

#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

constexpr float kScoreSeconds = 2;
constexpr float kNextHintSeconds = 2;
constexpr float kExSeconds = 5;
constexpr float kLevelUpSeconds = 2.5f;
constexpr float kLevelUpIntervalSeconds = 3;

constexpr float kBannerPadding = 50;
constexpr float kScorePadding = 80;
constexpr Color kBookedScore{0, 1, 1, 1};

std::string MarkedName(const TrickInfo& trick) {
    return (trick.Type == TrickInfo::TrickType::NOLLIE ? "N " : "") + trick.Name;
}

// A count of 0 or 1 is a first run, which words the hint more fully and keeps it up longer.
bool IsFirstRun() {
    return DB::instance().LoginCount <= 1;
}

/// Shows a text on a plate that is just wide enough, with a fresh entrance.
void PopUp(SceneObject& plate, Label& label, const std::string& text, float padding) {
    label.SetText(text);
    label.SetActive(true);
    plate.SetActive(true);
    // The width is measured from the label, so the text has to be set before this.
    plate.Get<Widget>().size.x = label.PreferredWidth() + padding;
    plate.Get<Widget>().Enter();
}

}  // namespace

void UISkate::SetTrick(const TrickInfo& trickInfo, float nowScore, float mrat) {
    RemoveNext();
    // A trick worth 150 at an `mrat` of 0.5 is announced as 75 points.
    const int points = RoundToInt(static_cast<float>(DB::instance().dbTrick.GetScore(trickInfo.ID)) * mrat);
    ShowScorePopups(fmt::format(" + {}   {}", points, MarkedName(trickInfo)), nowScore, false);
}

void UISkate::SetTrickNext(const TrickInfo& trickInfo) {
    PopUp(*goBgTrickNameNext, *txTrickNext, (IsFirstRun() ? "NEXT  >>  " : ">>  ") + MarkedName(trickInfo),
          kBannerPadding);
}

void UISkate::PutScore(bool isSmoots, float bonus, float score) {
    // Nothing is touched here: popups already up keep their timers.
    if (score == 0 || IsGrinding()) return;
    if (IsFallen()) return RemoveScore();
    goSmooth->SetActive(isSmoots);
    // On a first run, an earlier RemoveScore may have booked this call, which would take down the
    // hint while the new score is showing.
    CancelCall("RemoveNext");
    // Rounds to two decimals: 1.256 becomes 126, then 1.26. Dividing by the integer 100 would drop
    // the fraction.
    ShowScorePopups(fmt::format(" x {} ", RoundToInt(bonus * 100) / 100.0), score, true);
}

void UISkate::ShowScorePopups(const std::string& trickText, float score, bool isBooked) {
    txScore->style.color = isBooked ? kBookedScore : kWhite;
    PopUp(*goScore, *txScore, std::to_string(RoundToInt(score)), kScorePadding);
    PopUp(*goBgTrickName, *txTrick, trickText, kBannerPadding);
    CancelCall("RemoveScore");
    CallLater("RemoveScore", kScoreSeconds, [this] { RemoveScore(); });
}

void UISkate::RemoveScore() {
    for (const auto& popup : {goScore, goBgTrickName, goSmooth}) popup->SetActive(false);
    txTrick->SetActive(false);
    // Later runs lose the hint along with the score; a first run keeps it for two more seconds.
    if (!IsFirstRun()) return RemoveNext();
    CallLater("RemoveNext", kNextHintSeconds, [this] { RemoveNext(); });
}

void UISkate::RemoveNext() {
    txTrickNext->SetActive(false);
    goBgTrickNameNext->SetActive(false);
}

void UISkate::PutMissionRecord(int rec) {
    // A negative record is written as 0, but the next line hides it.
    txScoreMis->SetNumber(std::max(rec, 0));
    goScoreMis->SetActive(rec >= 0);
    if (rec >= 0) btnHowto->SetActive(false);
}

void UISkate::PutAddEx(int num, int p, int s) {
    txEx->SetText(fmt::format("EX + {}", num));
    txExDetail->SetText(fmt::format("POINT {}  SCORE {}", p, s));
    goEx->SetActive(true);
    CancelCall("RemoveEx");
    CallLater("RemoveEx", kExSeconds, [this] { RemoveEx(); });

    // Popups still to come for the award before would look into the wrong list.
    CancelCall("levelUp");
    cntShowLv_ = 0;
    lvUpIds_ = DB::instance().dbTrick.AddExp(num);
    // Three level-ups appear after 0, 3 and 6 seconds. Each stays for 2.5, which leaves half a
    // second between them.
    for (size_t i = 0; i < lvUpIds_.size(); ++i) {
        CallLater("levelUp", static_cast<float>(i) * kLevelUpIntervalSeconds, [this] { levelUp(); });
    }
}

void UISkate::levelUp() {
    // An empty list has no entry to read, and the modulo below would divide by zero.
    if (lvUpIds_.empty()) return;
    const DBTrick& tricks = DB::instance().dbTrick;
    const int id = lvUpIds_[cntShowLv_];
    cntShowLv_ = (cntShowLv_ + 1) % lvUpIds_.size();

    // AddExp has already run, so this is the level reached, and one less is shown as the level
    // before.
    const auto level = static_cast<int>(tricks.GetLv(id, true));
    txLvTrick->SetText(tricks.GetTrickInfo(id)->Name);
    txLvBefor->SetText(fmt::format("LV {}", level - 1));
    txLvAfter->SetText(fmt::format("LV {}", level));
    txLvScoreBefor->SetNumber(tricks.GetScoreByLv(id, level - 1));
    txLvScoreAfter->SetNumber(tricks.GetScoreByLv(id, level));
    goLv->SetActive(true);
    CancelCall("RemoveLv");
    CallLater("RemoveLv", kLevelUpSeconds, [this] { RemoveLv(); });
}

void UISkate::RemoveEx() {
    txEx->SetText("EX + 0");
    goEx->SetActive(false);
    OfferHowto();
}

void UISkate::RemoveLv() {
    txLvTrick->SetText("");
    goLv->SetActive(false);
}

}  // namespace tw
