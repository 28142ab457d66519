/*
 * Puts a battle on the screen in stages: the live ranking, the entry list, passing messages and
 * finally the result. Rows are filled from DB::Skaters by index, while entrants_ remembers who
 * stood in each row when the faces were loaded. LoadEntryThumbnail has to come before ShowResult,
 * which borrows its face textures, and the live list must hold the final order by then, because
 * the result copies its texts. The end and leave buttons both lead to endBattle, which hands over
 * to BattleManager.
 */
#include "ui/ui_battle.hpp"

#include <algorithm>

#include "bots/battle_manager.hpp"
#include "bots/time_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/world_text.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/picture.hpp"
#include "online/ui_player_bar.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "state/progress_manager.hpp"
#include "ui/ui_dialog.hpp"

namespace tw {
namespace {

constexpr float kPopupSeconds = 2;
constexpr int kLastPaidPlace = 3;
/// The tips are about ramps, of which this park has few.
constexpr int kParkWithoutTips = 2;

void Write(Label& label, const std::string& text, Color color) {
    label.SetText(text);
    label.style.color = color;
}

// Answers null for an index out of range as well as for an empty handle, so callers need only the
// one test.
const Skater* SkaterAt(int position) {
    const std::vector<Handle<Skater>>& skaters = DB::instance().Skaters;
    return position >= 0 && position < std::ssize(skaters) ? skaters[position].Get() : nullptr;
}

}  // namespace

Color UIBattle::ColorOf(const Skater& skater) {
    return skater.IsAi || skater.IsOtherPeer ? kWhite : kOwnColor;
}

void UIBattle::Init() {
    btnEnd->onTap.Set(*this, &UIBattle::endBattle);
    btnLeave->onTap.Set(*this, &UIBattle::leaveBattle);
    for (int r = 1; r <= kRows; ++r) SetList(r, kBlank, kBlank);
}

void UIBattle::OnStart() {
    const DB& db = DB::instance();
    // IsWide and WideMargin are written by UIController::wideResolutionSupport, so this has an
    // effect only after that has run.
    if (!db.IsWide) return;
    for (SceneObject* left : {goRankList.Get(), goRankListR.Get(), &btnEnd->Object(), &btnLeave->Object()})
        left->Get<Widget>().position.x += db.WideMargin;
    goTips->Get<Widget>().position.x -= db.WideMargin;
    battleManager->timeManager->SetWideReso(db.WideMargin);
}

void UIBattle::OnFrame() {
    // LoadEntryThumbnail hides btnLeave, and with it this key stops working too.
    if (Input::Current().WasPressed(Key::Escape) && !dialog->IsDialogActive() && btnLeave->IsActive())
        leaveBattle();
}

void UIBattle::SetList(int r, const std::string& n, const std::string& s) {
    if (r < 1 || r > kRows) return;
    txRanks[r - 1]->SetNumber(r);
    txNames[r - 1]->SetText(n);
    txScores[r - 1]->SetText(s);
}

void UIBattle::SetColor(int ind, Color color) {
    if (ind < 0 || ind >= kRows) return;
    for (const auto& label : {txRanks[ind], txNames[ind], txScores[ind]}) label->style.color = color;
}

// Rows follow the order of DB::Skaters, not a ranking, and lose their scores. Rows beyond the last
// skater become blank and white.
void UIBattle::ResetListBySkaters() {
    log::Info("count: {}", DB::instance().Skaters.size());
    for (int row = 0; row < kRows; ++row) {
        const Skater* skater = SkaterAt(row);
        SetList(row + 1, skater ? skater->txmName->text : kBlank, kBlank);
        SetColor(row, skater ? ColorOf(*skater) : kWhite);
    }
}

void UIBattle::RemoveList() {
    goRankList->SetActive(false);
}

void UIBattle::ShowMes(const std::string& mes, Color color) {
    Write(*txMessage, mes, color);
    PopUp("removeMes", *goMessage);
}

void UIBattle::ShowBump(const std::string& mt, const std::string& mn, const std::string& ot,
                        const std::string& on, int res) {
    // The sign of res colours the player's half alone; zero leaves it white like the other half.
    const Color own = res > 0 ? colorBumpWin : res < 0 ? colorBumpLose : kWhite;
    Write(*txBumpMe, mt, own);
    Write(*txBumpMeNum, mn, own);
    Write(*txBumpYou, ot, kWhite);
    Write(*txBumpYouNum, on, kWhite);
    PopUp("removeBump", *goBump);
}

void UIBattle::PopUp(std::string_view removal, SceneObject& popup) {
    popup.SetActive(true);
    popup.Get<Widget>().Enter();
    // Drops the hiding still pending from an earlier popup of this name. Shown at 0 s and again at
    // 1.5 s, a message stays until 3.5 s instead of vanishing at 2 s.
    CancelCall(removal);
    CallLater(removal, kPopupSeconds, [&popup] { popup.SetActive(false); });
}

void UIBattle::LoadEntryThumbnail() {
    btnLeave->SetActive(false);
    for (int row = 0; row < kRows; ++row) {
        const Handle<Skater> skater = SkaterAt(row) ? DB::instance().Skaters[row] : nullptr;
        // Keeps the handle rather than the index, because indices shift when somebody leaves.
        entrants_[row] = skater;
        // The face's parent is switched along with it, so a row without a skater disappears as a
        // whole.
        imgEntryFaces[row]->Parent()->SetActive(skater.Get());
        if (!skater) continue;
        ShowFace(*imgEntryFaces[row], skater->UserName, skater->UserWear, skater->IsAi);
        Write(*txEntryNames[row], skater->txmName->text, ColorOf(*skater));
        Write(*txEntryClass[row], "class - " + skater->UserClass, ColorOf(*skater));
    }
    for (size_t k = 0; k < txAchieves.size(); ++k)
        txAchieves[k]->SetText(std::to_string(battleManager->Achieves[k]) + "EX");
}

void UIBattle::ShowEntryList(bool isshow) {
    // Also when hiding: a device that hears of the start late never shows the list.
    if (dialog->IsDialogActive()) {
        dialog->RemoveDialog();
        dialog->EnableExtJoy(true);
    }
    goEntryList->SetActive(isshow);
    goRankList->SetActive(!isshow);
}

bool UIBattle::IsShowEntryList() const {
    return goEntryList->IsActive();
}

// rankOrder holds indices into DB::Skaters, best place first: {2, 0} puts Skaters[2] in the top
// row and Skaters[0] below it. Rows past its end, or whose skater is gone, are hidden.
void UIBattle::ShowResult(const std::vector<int>& rankOrder, int myrank) {
    log::Info("ShowResult()");
    RemoveList();
    goRankListR->SetActive(true);
    txMyRank->SetNumber(myrank);

    const DB& db = DB::instance();
    goTips->SetActive(myrank > kLastPaidPlace && db.GetClass(db.CurrentRankHistory) == "G" &&
                      db.NumParkBattle != kParkWithoutTips);
    goTipsTxJa->SetActive(IsJapanese());
    goTipsTxEn->SetActive(!IsJapanese());

    for (int row = 0; row < kRows; ++row) {
        const Skater* skater = row < std::ssize(rankOrder) ? SkaterAt(rankOrder[row]) : nullptr;
        imgResultFaces[row]->Parent()->SetActive(skater);
        if (skater) ShowResultRow(row, *skater);
    }
}

// Call it after ShowResult, since it depends on whether the tips are up. On a screen 1920 wide
// with the list ending at 900, the place at 1100 and no tips, 820 units are left beside the place,
// so the centre is (1100 + 1920) / 2 / 1920, about 0.79. With tips starting at 1500 only 400 would
// be left, so the list's edge counts and the answer is 0.625.
float UIBattle::ResultOpenCentre() const {
    constexpr float kRoomForSkater = 420;  // Canvas units, for a skater seen whole and the tag above it.
    const Widget& list = goRankListR->Get<Widget>();
    const Vec2 screen = list.GetCanvas().Size();
    const auto boxOf = [screen](const Widget& widget) {
        return widget.BoxIn({{}, screen}, widget.SizeIn(screen));
    };
    const float right = goTips->IsActive() ? boxOf(goTips->Get<Widget>()).min.x : screen.x;
    float left = boxOf(list).max.x;
    // Beside the player's place too, which stands out from the list, where that leaves a skater room.
    if (const Widget* place = txMyRank->Parent()) {
        const Box sheet = boxOf(list);
        const float placeRight = place->BoxIn(sheet, place->SizeIn(sheet.Size())).max.x;
        if (right - placeRight >= kRoomForSkater) left = placeRight;
    }
    return (left + right) / 2 / screen.x;
}

void UIBattle::ShowResultRow(int row, const Skater& skater) {
    const Color color = ColorOf(skater);
    // RemoveList merely hid the live list, so its texts can still be read here. The same row is
    // used in both lists, without a lookup by skater.
    Write(*txNamesR[row], txNames[row]->Text(), color);
    Write(*txScoresR[row], txScores[row]->Text(), color);
    Write(*txResultClass[row], skater.UserClass, color);

    // Looked up by skater, because a row at the entry need not be the same row now. Someone who
    // was not there when the faces were loaded gets the default face.
    const auto entry = std::ranges::find(entrants_, &skater, &Handle<Skater>::Get);
    imgResultFaces[row]->texture = entry == entrants_.end()
                                       ? DB::instance().GetDefaultFace()
                                       : imgEntryFaces[entry - entrants_.begin()]->texture;
}

void UIBattle::ShowEndButton() {
    btnEnd->SetActive(true);
}

void UIBattle::endBattle() {
    btnEnd->SetActive(false);
    StopOwnSkater();
    goRankListR->SetActive(false);
    goTips->SetActive(false);

    const int won = battleManager->AddEx;
    // With nothing won there is no notice to wait for; otherwise the battle ends from the notice's
    // callback.
    if (won <= 0) return battleManager->EndBattle();
    dialog->PutDialogOk(Tr(fmt::format("{} EX 獲得", won), fmt::format("Got {} EX", won)),
                        WhileAlive([this] { battleManager->EndBattle(); }));
}

void UIBattle::leaveBattle() {
    StopOwnSkater();
    // The skater is stopped before the question, and a yes goes through endBattle, so a player who
    // leaves also sees what was won.
    dialog->Ask(Tr("退出しますか？", "Would you like to leave the battle park？"),
                WhileAlive([this] { endBattle(); }));
}

void UIBattle::StopOwnSkater() {
    if (const Handle<Skater> own = battleManager->progressManager->skater) own->Rigi->SetVelocity(kZero);
}

}  // namespace tw
