/*
 * Fills the owner card and carries out its Go button. ShowPopup remembers the owner and refreshes
 * only what a new owner changes, and OnFrame puts a downloaded picture on the card once it has
 * arrived. Go closes the card and then takes one of three ways: stay in the park the player is
 * already in, return to their own, or download the owner's park and visit it. ActChangePark runs
 * on each way once the move is certain, so a failed download or a declined question leaves the
 * opening list alone.
 */
#include "ui/ui_pop_go_park.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/picture.hpp"
#include "net/cloud/riding_award.hpp"
#include "online/connect.hpp"
#include "park/park_editor.hpp"
#include "skater/skater_edit.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_visitor.hpp"

namespace tw {
namespace {

constexpr int kOwnPark = 0, kOtherPark = 1;
constexpr float kParkLabelIndent = 50;

}  // namespace

void UIPopGoPark::OnCreate() {
    btnGoPark->onTap.Set(*this, &UIPopGoPark::toChangePark);
}

void UIPopGoPark::OnFrame() {
    // Moving the texture out empties the hidden picture, so this happens once per download.
    if (download_ && download_->texture) imgPark->texture = std::move(download_->texture);
}

void UIPopGoPark::ShowPopup(bool isOpen, const std::string& uname, const std::string& dname,
                            const std::string& wear, const std::string& trick,
                            std::shared_ptr<Texture> sprite, bool isPick) {
    // Set even for an owner already on the card, because the same owner can be opened from either
    // list and the file name depends on it.
    isPick_ = isPick;
    goPop->SetActive(true);
    // The visitor list is still on screen behind the card when it opened it, and then the card's
    // own backdrop is left out.
    goBlack->SetActive(!uiController->uiVisitor->Object().IsActive());
    if (uname != currentUserName) {
        currentUserName = uname;
        CurrentStrWear = wear;
        CurrentStrTrick = trick;
        txName->SetText(dname);
        // The text follows the name but not past its label: in a label 300 wide, a name of 180
        // puts it at 230, and one of 400 at 350.
        rectTxPark->position.x = std::min(txName->PreferredWidth(), txName->size.x) + kParkLabelIndent;
        skaterEdit->SetAllTex(DB::instance().GetHashByStrWear(wear));
        ShowPark(isOpen, std::move(sprite));
    } else if (isOpen && !btnGoPark->IsActive()) {
        // An older visit said that the park was not published yet.
        ShowPark(true, std::move(sprite));
    }
    setPose();
}

void UIPopGoPark::ShowPark(bool isOpen, std::shared_ptr<Texture> sprite) {
    rectTxPark->SetActive(isOpen);
    btnGoPark->SetActive(isOpen);
    goNotOpen->SetActive(!isOpen);
    imgPark->texture = isOpen ? std::move(sprite) : nullptr;
    // Drops the previous owner's pending picture, even if the new card needs no download.
    if (download_) std::exchange(download_, {})->Object().Destroy();
    // An unpublished park has no picture to show, and a given sprite needs no download.
    if (!isOpen || imgPark->texture) return;

    download_ = imgPark->Add<Picture>("", at::Fill());
    download_->SetActive(false);
    uiController->connect->GetParkImage(download_, currentUserName);
}

bool UIPopGoPark::IsPop() const {
    return goPop->IsActive();
}

void UIPopGoPark::ToPopClose() {
    goPop->SetActive(false);
}

void UIPopGoPark::setPose() {
    skaterEdit->SetPose();
}

// The card and the visitor list are hidden first, whichever way is taken.
void UIPopGoPark::toChangePark() {
    ToPopClose();
    uiController->uiVisitor->Object().SetActive(false);
    if (IsThereAlready()) {
        RunAction(ActChangePark);
        uiController->OpenSkate();
    } else if (currentUserName == DB::instance().UserID) {
        GoToOwnPark();
    } else {
        DownloadPark();
    }
}

// Being in the owner's park is not enough: IsAllowMO must also match the connection, 1 in a room
// and -1 outside. With any other value the park is entered anew.
bool UIPopGoPark::IsThereAlready() const {
    const DB& db = DB::instance();
    return currentUserName == db.CurrentParkOwnerName && db.gameMode != DB::GameMode::MISSIONPARK &&
           db.IsAllowMO == (uiController->IsInRoom() ? 1 : -1);
}

void UIPopGoPark::DownloadPark() {
    uiController->dialog->PutDialogLoading();
    // A park that came but cannot be read is its owner's matter, not the connection's.
    uiController->connect->GetParkJson((isPick_ ? "pjp_" : "pj_") + currentUserName + ".json",
                                       [this, owner = currentUserName] { Visit(owner); },
                                       [this] { uiController->dialog->PutDialogOk(ConnectionFailedText()); },
                                       [this] { uiController->parkEditor->TellUnreadable(); });
}

void UIPopGoPark::Visit(const std::string& owner) {
    DB& db = DB::instance();
    Connect& connect = *uiController->connect;
    // Checked before anything changes, so a park that cannot be shown leaves the player's current
    // stay as it was.
    if (!uiController->parkEditor->CanShowPark(db.dbJib.GetJsonPark(kOtherPark))) return;

    // The visitor list leads here straight from another visit, or from a mission.
    uiController->EndStay();
    // Follows EndStay, which still finds the name of the park being left.
    db.CurrentParkOwnerName = owner;
    connect.ClearVisitCache();
    connect.Visit(cloud::award::kExForEntering);
    uiController->dialog->RemoveDialogLoading();
    RunAction(ActChangePark);
    uiController->GoOtherPark(kOtherPark, false);
}

void UIPopGoPark::GoToOwnPark() {
    DB& db = DB::instance();
    // Only leaving another player's park needs a confirmation; No changes nothing.
    if (db.gameMode == DB::GameMode::OTHERPARK) {
        const auto goHome = [this] {
            uiController->EndStay();
            uiController->connect->ClearVisitCache();
            RunAction(ActChangePark);
            uiController->GoOtherPark(kOwnPark, true);
        };
        return uiController->dialog->Ask(
            Tr("自分のパークです\n帰りますか？", "This is MyPark.\nWould you like to go back to MyPark？"),
            goHome);
    }
    db.CurrentParkOwnerName = db.UserID;
    RunAction(ActChangePark);
    if (db.gameMode == DB::GameMode::MISSIONPARK) return uiController->GoHome();
    // Already at home: the park is entered again when IsAllowMO is 1, otherwise skating simply
    // resumes.
    db.IsAllowMO == 1 ? uiController->GoOtherPark(kOwnPark, true) : uiController->OpenSkate();
}

}  // namespace tw
