// A battle's live ranking and its result.

#include <algorithm>

#include "bots/battle_manager.hpp"
#include "bots/time_manager.hpp"
#include "engine/render/world_text.hpp"
#include "online/connect.hpp"
#include "replay/camera_controller.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater.hpp"
#include "skater/skater_score.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "state/progress_manager.hpp"
#include "ui/ui_battle.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"

namespace tw {
namespace {

/// No more than this is not worth showing.
constexpr float kTriflingTotal = 20;

// The handle must not be null; ReList makes sure of that before it sorts.
float TotalOf(const Handle<Skater>& skater) {
    return skater->score->TotalScoreBattle;
}

// A total of 20 is shown as 0, and one of 20.6 as 21.
std::string ScoreText(float total) {
    return std::to_string(total <= kTriflingTotal ? 0 : RoundToInt(total));
}

}  // namespace

void BattleManager::ReList() {
    const std::vector<Handle<Skater>>& skaters = DB::instance().Skaters;
    // One vanished skater is enough to keep the previous ranking, since the sort and the loop
    // below read through every handle.
    if (std::ranges::any_of(skaters, [](const Handle<Skater>& each) { return !each; })) return;
    sortedPlayers = skaters;
    // Highest total first, with ties left in the order of DB::Skaters: totals of 50, 80 and 50 put
    // the second skater first, then the first, then the third.
    std::ranges::stable_sort(sortedPlayers, std::greater(), TotalOf);

    int place = 0;
    for (const Handle<Skater>& each : sortedPlayers) {
        uiBattle->SetList(++place, each->txmName->text, ScoreText(TotalOf(each)));
        // SetList takes places from 1, while SetColor counts rows from 0.
        uiBattle->SetColor(place - 1, UIBattle::ColorOf(*each));
        each->txmRank->text = std::to_string(place);
        if (each == progressManager->skater) rankMine = place;
    }
}

// For the totals 50, 80 and 50 this gives 1, 0, 2. Skaters gone since the last ranking are left
// out, so the result can be shorter than sortedPlayers.
std::vector<int> BattleManager::GetRankOrder() const {
    std::vector<int> order;
    for (const Handle<Skater>& each : sortedPlayers) {
        if (each) order.push_back(DB::instance().IndexOf(*each));
    }
    return order;
}

// Numbers the skaters in order of entry, and a vanished one still uses up its number. During the
// contest ReList then replaces these numbers with real places.
void BattleManager::RelistBeforeBattle() {
    uiBattle->ResetListBySkaters();
    int place = 0;
    for (const Handle<Skater>& each : DB::instance().Skaters) {
        ++place;
        if (each) each->txmRank->text = std::to_string(place);
    }
    if (timeManager->IsOnBattle()) ReList();
}

void BattleManager::ShowResult() {
    // Removes null handles, so the loop below may use each one unchecked and ReList does not give
    // up.
    if (!checkAndOut()) return;
    for (const Handle<Skater>& each : DB::instance().Skaters) each->score->EndAttack();
    // Ranked after EndAttack, so that whatever it still changes in a total counts. BookResult
    // later reads the rankMine set here.
    ReList();
    uiBattle->ShowResult(GetRankOrder(), rankMine);
    cameraController->SetResultPosition(uiBattle->ResultOpenCentre());
    OwnSkater().sound->audioBgmBattle.Stop();
    BookResult();
}

void BattleManager::BookResult() {
    DB& db = DB::instance();
    // Without any ranking the player counts as tenth, and a place beyond ten is booked as ten.
    const int place = rankMine == 0 ? kSkaters : std::min(rankMine, kSkaters);
    db.UpdRankHistory(place);
    // With prizes of 27, 18 and 9, second place wins 18; from fourth place on AddEx stays 0.
    if (place <= std::ssize(Achieves)) {
        AddEx = Achieves[place - 1];
        db.AddExNum(AddEx);
        db.dbTrick.AddExp(AddEx);
    }
    // The end button appears whether or not saving worked, so a failed save does not keep the
    // player on the result.
    db.connect->SaveBattleResult([this] { uiBattle->ShowEndButton(); },
                                 [this] {
                                     progressManager->uiController->dialog->PutDialogOk(SaveFailedText());
                                     uiBattle->ShowEndButton();
                                 });
}

}  // namespace tw
