/*
 * Turns riding into periodic awards: RunExClock thins its calls down to a clock check, adds up the
 * counts that are due, and after enough of them has AwardEx trade in the score gathered so far.
 */
#include "engine/platform/device.hpp"
#include "net/cloud/riding_award.hpp"
#include "online/connect.hpp"
#include "skater/skater.hpp"
#include "skater/skater_score.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_ex.hpp"
#include "ui/ui_main_menu.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using namespace cloud::award;

/// Only the whole seconds within the minute are compared, so a count comes after just over 8 s.
bool IsCountDue(DateTime lastCount, DateTime now) {
    return std::fmod(lastCount.AddSeconds(kSecondsPerCount).SecondsSince(now), 60) < 1;
}

}  // namespace

void Skater::RunExClock() {
    // The old value is tested, so a limit of 3 would skip three calls and let the fourth through.
    if (cntCheckSpan_++ < kStepsBetweenChecks) return;
    cntCheckSpan_ = 0;

    const DateTime now = Device::Current().LocalNow();
    if (!IsCountDue(staTime_, now)) return;
    staTime_ = now;

    if (++cntCheckOnePark_ < kCountsPerAward) return;
    cntCheckOnePark_ = 0;
    AwardEx();
}

void Skater::AwardEx() {
    DB& db = DB::instance();
    if (db.UserID.empty()) return Device::Current().RequestQuit();

    const int addEx = db.AddEx(score->Points, score->SumExScore);
    // Points and SumExScore are left as they are here, so they carry over to the next award.
    if (addEx < 1) return;

    uiController->uiMainMenu->SetExOnBtn();
    uiController->uiEx->SetExNum(false);
    // Shows both sums, so it has to run before they are zeroed.
    skeui->PutAddEx(addEx, score->Points, RoundToInt(score->SumExScore));
    score->Points = 0;
    score->SumExScore = 0;
    if (db.gameMode == DB::GameMode::OTHERPARK) db.connect->Visit(addEx);
}

}  // namespace tw
