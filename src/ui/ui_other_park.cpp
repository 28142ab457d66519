/*
 * Shows the park browser as three pages, one visible at a time, and opens the owner card for a
 * tapped cell. The first visit to a list page builds a grid of empty cells, asks Connect for the
 * parks and pictures, and writes the owners' names in; later visits reuse the grid while it is
 * still current. A cell knows only its index, so the park list read by TapCell must stay in the
 * order that the grid shows. The toll page has no list and leads to the amusement park scene.
 */
#include "ui/ui_other_park.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/picture.hpp"
#include "online/connect.hpp"
#include "online/rooms/rooms_link.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_pop_go_park.hpp"

namespace tw {
namespace {

constexpr int kTollTab = 0, kNewTab = 1, kPickTab = 2;
constexpr float kClosedTabAlpha = 0.5f;

// A template because the two lists hold different park types.
template <class Park>
void WriteOwners(const SceneObject& content, const std::vector<Park>& parks) {
    const std::vector<Widget*> cells = content.Get<Widget>().ActiveChildren();
    // Stops at the shorter of the two: with 48 cells and 30 parks, the last 18 cells keep the text
    // they were made with.
    for (std::size_t i = 0; i < std::min(cells.size(), parks.size()); ++i) {
        cells[i]->Object().Get<UIParkCell>().txOwner->SetText(parks[i].OwnerDisplayName);
    }
}

}  // namespace

void UIOtherPark::OnCreate() {
    btnTabNew->onTap.Set(*this, &UIOtherPark::toTabNew);
    btnTabPick->onTap.Set(*this, &UIOtherPark::toTabPick);
    btnTabToll->onTap.Set(*this, &UIOtherPark::toTabToll);
    btnAmusementPark->onTap.Set(*this, &UIOtherPark::pushBtnAmuse);
    if (DB::instance().IsWide) rectOther->position.x -= DB::instance().WideMargin;
}

void UIOtherPark::ShowOtherParks(bool isshow) {
    goOther->SetActive(isshow);
    if (isshow) toTabPick();
}

bool UIOtherPark::IsActive() const {
    return goOther->IsActive();
}

// Reads the tab from the pages' visibility, so there is no separate state to keep in step. The
// toll tab is also the answer when no page is active.
int UIOtherPark::IsTab() const {
    if (goPick->IsActive()) return kPickTab;
    return goNew->IsActive() ? kNewTab : kTollTab;
}

void UIOtherPark::ShowPage(const SceneObject& shown) {
    const auto show = [&shown](SceneObject& page, Button& tab, Label& label) {
        // Pages are told apart by address, so shown must be one of the three page objects
        // themselves.
        tab.isSelected = &page == &shown;
        page.SetActive(tab.isSelected);
        label.style.color = kWhite.WithAlpha(tab.isSelected ? 1 : kClosedTabAlpha);
    };
    show(*goNew, *btnTabNew, *txTabNew);
    show(*goPick, *btnTabPick, *txTabPick);
    show(*goToll, *btnTabToll, *txTabToll);
}

void UIOtherPark::toTabNew() {
    ShowPage(*goNew);
    // A grid that exists is kept until DB says that the list is due again.
    if (IsLoadedNewList() && !DB::instance().IsTimeUpdateParkList()) return;

    uiController->dialog->PutDialogLoading();
    // Lowered before the request, so that taps on the empty cells do nothing until the answer
    // comes. After a failure it stays down.
    isNewListed_ = false;
    goNoNewParks->SetActive(false);
    MakeList(*goContentNew, imgThms, kNewCells);
    const auto listed = [this] {
        DB& db = DB::instance();
        isNewListed_ = true;
        WriteOwners(*goContentNew, db.ListParkInfoNew);
        goNoNewParks->SetActive(db.ListParkInfoNew.empty());
        uiController->dialog->RemoveDialogLoading();
        db.SetTimeUpdateParkList(true);
    };
    const auto failed = [this] {
        uiController->dialog->PutDialogOk(ConnectionFailedText());
        DB::instance().SetTimeUpdateParkList(false);
    };
    uiController->connect->GetOtherUsers(true, imgThms, listed, failed);
}

void UIOtherPark::toTabPick() {
    ShowPage(*goPick);
    // The order matters: without a grid the second check, which asks for the list again, is not
    // made.
    if (IsLoadedPickList() && !IsPickOrderOutdated()) return;

    MakeList(*goContentPick, imgThmsPick, kPickCells);
    // One callback serves success and failure alike, so a failed request brings no message here.
    const auto listed = [this] { uiController->dialog->RemoveDialogLoading(); };
    uiController->connect->GetOtherUsers(false, imgThmsPick, listed, listed);
    // A copy, since DB's list may be reordered later while this grid still stands. TapCell reads
    // the copy, which keeps cell 3 on the park it shows.
    picks_ = DB::instance().ListParkInfoPick;
    WriteOwners(*goContentPick, picks_);
}

bool UIOtherPark::IsPickOrderOutdated() const {
    // Asks for the list with no picture slots and no callbacks. This renews DB's list although the
    // method is const.
    uiController->connect->GetOtherUsers(false, {}, {}, {});
    const std::vector<CloudParkPick>& now = DB::instance().ListParkInfoPick;
    // Compares owners by position: A, B, C against B, A, C is outdated, while changes to other
    // fields of a park do not count.
    return !std::ranges::equal(now, picks_, {}, &CloudParkPick::OwnerName, &CloudParkPick::OwnerName);
}

void UIOtherPark::toTabToll() {
    ShowPage(*goToll);
}

void UIOtherPark::MakeList(SceneObject& goList, ThumbnailSlots& listImg, int num) {
    Widget& content = goList.Get<Widget>();
    content.DestroyChildren();
    // A rebuilt list starts at its top, not where the old one was scrolled to.
    content.position.y = 0;
    // The old slots point at pictures of the destroyed cells.
    listImg.clear();
    for (int i = 0; i < num; ++i) {
        SceneObject& made = GetScene().Instantiate(UIParkCell::kTemplate, &goList);
        made.name = fmt::format("thmPark[{}]", i);
        const UIParkCell& cell = made.Get<UIParkCell>();
        cell.btnThis->onTap.Set(*this, [this, i] { TapCell(i); });
        listImg.push_back(cell.imgPark);
    }
}

void UIOtherPark::TapCell(std::size_t index) {
    UIPopGoPark& card = *uiController->uiPopGoPark;
    const auto open = [&](const auto& parks, const ThumbnailSlots& pictures) {
        // The grid has a fixed number of cells, so those beyond the last park are tappable but
        // open nothing.
        if (index >= parks.size()) return;
        const auto& park = parks[index];
        // Run by the card when the player sets off, so the browser stays open behind it until
        // then.
        card.ActChangePark = [this] { ShowOtherParks(false); };
        card.ShowPopup(true, park.OwnerName, park.OwnerDisplayName, park.OwnerWear, park.OwnerTrick,
                       pictures[index]->texture, IsTab() == kPickTab);
    };
    if (IsTab() == kPickTab) return open(picks_, imgThmsPick);
    if (isNewListed_) open(DB::instance().ListParkInfoNew, imgThms);
}

void UIOtherPark::pushBtnAmuse() {
    DB& db = DB::instance();
    // Any state but Idle is ended, so an attempt still in progress is given up as well.
    if (RoomsLink::Client().State() != rooms::ClientState::Idle) RoomsLink::Client().Disconnect();
    ShowOtherParks(false);
    db.CurrentParkOwnerName = db.UserID;
    uiController->connect->ClearVisitCache();
    uiController->RemoveSkaters();
    db.gameMode = DB::GameMode::TOLL;
    Runtime::Current().LoadScene("AmusementPark");
}

}  // namespace tw
