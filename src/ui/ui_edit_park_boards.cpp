/*
 * Runs the add board and the texture board. A tapped thumbnail goes through addJibSelect, which
 * keeps the choice in idAdd and shows its price, to toAddPopYes, which places the object at once
 * or has the purchase saved first. A tapped texture goes with the open tab straight to parkEditor,
 * and isChangeTex is the only trace of it here. Both boards hide the ordinary buttons while open
 * and bring them back on closing.
 */
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/picture.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_edit_park.hpp"
#include "ui/ui_header.hpp"
#include "ui/ui_park_jib_add_thm.hpp"

namespace tw {
namespace {

constexpr int kContainer = 44;
// Both ends are included, so {71, 71} is a single id. For example, 37 lies in {35, 40} and opens
// the rail tab, while 30 lies in no range and falls through to the bank tab.
constexpr std::pair<int, int> kRailIds[] = {{25, 29}, {35, 40}, {65, 66}, {71, 71}, {508, 510}};

int TabThatSuits(int idp) {
    for (const auto& [first, last] : kRailIds) {
        if (idp >= first && idp <= last) return UIEditPark::kRailTab;
    }
    return idp == kContainer ? UIEditPark::kContainerTab : UIEditPark::kBankTab;
}

int PriceOfNext(int idp) {
    const JibStockInfo& row = *DB::instance().dbJib.GetStockInfo(idp);
    // Nothing is due while one is left or the stock is unlimited. With Remain at 0 and a limited
    // stock, the full Cost is due for one more.
    return row.Remain > 0 || row.Stock == JibStockInfo::kUnlimited ? 0 : row.Cost;
}

/// Of -1, none.
void Choose(const std::vector<Handle<Button>>& buttons, int index) {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->isSelected = i == index;
}

}  // namespace

// Sections stand in the places whose ids no single object has.
int UIEditPark::CatalogueIdAt(int k) {
    // For example, place 47 gives kFirstSection + 2, place 58 gives 511, and place 12 stays 12.
    return k >= 45 && k <= 55 ? k - 45 + jib::kFirstSection : k == 58 ? 511 : k;
}

void UIEditPark::InitBoards() {
    btnAdd->onTap.Set(*this, &UIEditPark::toAdd);
    btnAddPopYes->onTap.Set(*this, &UIEditPark::toAddPopYes);
    btnAddPopNo->onTap.Set(*this, &UIEditPark::toAddPopNo);
    btnTexAll->onTap.Set(*this, &UIEditPark::toTexAll);
    btnTexEach->onTap.Set(*this, &UIEditPark::toTexEach);
    // The button's place becomes the tab number, so the scene's order has to follow TexTab.
    for (int i = 0; i < std::ssize(btnsTabTex); ++i)
        btnsTabTex[i]->onTap.Set(*this, [this, i] { toChangeTexTab(i); });
    for (int j = 0; j < std::ssize(btnsThmTex); ++j)
        btnsThmTex[j]->onTap.Set(*this, [this, j] { toChangeTex(j); });

    // Emptied first, so that entry k belongs to button k even if this runs again.
    thmsAddObject.clear();
    for (int k = 0; k < std::ssize(btnsThmObject); ++k) {
        btnsThmObject[k]->onTap.Set(*this, [this, k] { addJibSelect(k); });
        thmsAddObject.emplace_back(btnsThmObject[k]->Object().Get<UIParkJibAddThm>());
        thmsAddObject[k]->SetNum(*DB::instance().dbJib.GetStockInfo(CatalogueIdAt(k)));
    }
}

// --- Adding

void UIEditPark::UpdateAddBoardInfo(int idp) {
    for (const auto& thumbnail : thmsAddObject) {
        if (thumbnail->id == idp) thumbnail->SetNum(*DB::instance().dbJib.GetStockInfo(idp));
    }
}

void UIEditPark::ResetHeaderCoin() {
    txCoinHeaderNum->SetNumber(DB::instance().CurrentCoin);
}

void UIEditPark::toAdd() {
    const bool wasShown = AddBoard->IsActive();
    // Room matters only for opening; a full park must still be able to close the board.
    if (!wasShown && !HasRoomFor(1)) return;
    // A change of parks counts the stock anew, and tells nobody.
    for (const auto& thumbnail : thmsAddObject) UpdateAddBoardInfo(thumbnail->id);
    cameraController->SetSlider(wasShown);
    ResetHeaderCoin();
    showButtons(wasShown);
    // showButtons(false) has just hidden this button too, and it is what closes the board again.
    btnAdd->SetActive(true);
    AddBoard->SetActive(!wasShown);
    addPop->SetActive(false);
}

void UIEditPark::addJibSelect(int k) {
    idAdd = thmsAddObject[k]->id;
    imgAddPopThm->texture = thmsAddObject[k]->imgThm->texture;
    const int price = PriceOfNext(idAdd);
    txAddPopCoinNum->SetNumber(price);
    goAddPopCoinThm->SetActive(price > 0);
    addPop->SetActive(true);
}

void UIEditPark::toAddPopYes() {
    DB& db = DB::instance();
    const int cost = PriceOfNext(idAdd);
    // A warp gate takes two places, so with one left it is refused although another object would
    // fit.
    if (!HasRoomFor(idAdd == jib::kWarpGate ? 2 : 1)) return;
    if (db.CurrentCoin < cost)
        return Dialog().PutDialogOk(Tr("コインが足りません", "Sorry, your COIN are not enough."));
    if (cost <= 0) return exeAddJib();

    const auto place = [this] {
        Dialog().RemoveDialog();
        uiController->uiHeader->ResetHeaderInfo();
        // Runs only after the save has succeeded, and before exeAddJib, so that the thumbnail is
        // refreshed from the stock after the purchase. If the save fails, nothing is placed and
        // the pop-up stays.
        DB::instance().dbJib.BuyJib(idAdd);
        exeAddJib();
    };
    Dialog().PutDialogLoading();
    db.UnlockJibSave(idAdd, cost, place, [this] { Dialog().PutDialogOk(SaveFailedText()); });
}

void UIEditPark::toAddPopNo() {
    addPop->SetActive(false);
}

void UIEditPark::exeAddJib() {
    parkEditor->AppearJib(idAdd, true);
    addPop->SetActive(false);
    AddBoard->SetActive(false);
    showButtons(true);
    cameraController->SetSlider(true);
    UpdateAddBoardInfo(idAdd);
}

// --- Textures

void UIEditPark::ToggleTex(Button& pressed) {
    if (TextureBoard->IsActive()) return EndTex();
    toTex();
    // toTex has hidden it with the others, but a second press has to be able to close the board.
    pressed.SetActive(true);
}

void UIEditPark::toTex() {
    showButtons(false);
    TextureBoard->SetActive(true);
    // Needed although toChangeTexTab does the same, because that returns early when the tab has
    // not changed.
    Choose(btnsThmTex, -1);
    toChangeTexTab(parkEditor->SelectTransform ? TabThatSuits(parkEditor->SelectIdp) : kBankTab);
}

void UIEditPark::toChangeTexTab(int ti) {
    if (std::exchange(nowTabTex, ti) == ti) return;
    Choose(btnsTabTex, ti);
    Choose(btnsThmTex, -1);
    // The ground, bank and edge tabs share one board; nowTabTex tells them apart when a texture is
    // picked.
    texBankBoard->SetActive(ti < kRailTab);
    texRailBoard->SetActive(ti == kRailTab);
    texCtnBoard->SetActive(ti == kContainerTab);
}

void UIEditPark::toChangeTex(int id) {
    parkEditor->ToChangeTex(nowTabTex, id);
    Choose(btnsThmTex, id);
    // The save button does not follow at once: EndTex refreshes it through showButtons.
    isChangeTex = true;
}

void UIEditPark::EndTex() {
    if (!TextureBoard->IsActive()) return;
    showButtons(true);
    TextureBoard->SetActive(false);
}

}  // namespace tw
