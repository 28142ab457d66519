/*
 * Shows the skater editor's item, colour and type lists for one category at a time and passes each
 * choice on to the skater's look. ShowList records the category in open_ and then refreshes the
 * three columns, which share their buttons between categories. Choices enter by changeTex,
 * changeColor and changeType, and each of them moves a selector through Mark, which stores the
 * index both in marked_ and in the category's own choices. Colours and types depend on the item
 * worn, so a new item refreshes both columns.
 */
#include "engine/widgets/button.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater_edit.hpp"
#include "state/language.hpp"
#include "ui/avater.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_edit_skater.hpp"

namespace tw {
namespace {

// Indexed by Category, as the number of item buttons to show; pants, at index 3, show 4.
constexpr int kItemsOf[UIEditSkater::kCategories] = {5, 10, 10, 4, 10, 10};
constexpr int kMascotColors = 5, kUsualTypes = 3;

/// Their frame ends with the last row that is left.
void ShowFirst(std::span<const Handle<Button>> buttons, int count) {
    // The count must lie between 1 and the number of buttons, because the last kept row is read at
    // count - 1. With 4 rows kept, buttons[3] gives the height: its y plus its own height.
    const Button& last = *buttons[count - 1];
    last.Parent()->size.y = last.position.y + last.size.y;
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetActive(i < count);
}

}  // namespace

void UIEditSkater::ShowList(Category category, bool isShown) {
    open_ = isShown ? category : kPersons;
    goWearRoot->SetActive(!isShown);
    goThms->SetActive(isShown);
    goWakuBtnsTex->SetActive(isShown);
    if (!isShown) {
        ShowCategories();
        // AimCamera leaves the camera alone for persons, so only the other categories have a view
        // to return from.
        if (category != kPersons) backMenuPosition();
        return;
    }
    ShowItems();
    ShowColors();
    ShowTypes();
    SettleInner();
    setPriceTags(category);
    AimCamera();
}

void UIEditSkater::ShowItems() {
    const bool isWoman = sex == SkaterEdit::kWoman;
    goListTexPersons->SetActive(open_ == kPersons);
    goListTexHeadsMan->SetActive(open_ == kHeads && !isWoman);
    goListTexHeadsWomen->SetActive(open_ == kHeads && isWoman);
    goListTexTops->SetActive(open_ == kTops);
    goListTexPantsMan->SetActive(open_ == kPants && !isWoman);
    goListTexPantsWomen->SetActive(open_ == kPants && isWoman);
    goListTexShoes->SetActive(open_ == kShoes);
    goListTexDecks->SetActive(open_ == kDecks);
    ShowFirst(btnsTex, kItemsOf[open_]);
    // Writes the stored choice back unchanged; the point is to bring the selector and marked_ in
    // line with the category just opened.
    Mark(kItem, ChoiceOf(open_)[kItem]);
}

void UIEditSkater::ShowColors() {
    goWakuBtnsColors->SetActive(open_ <= kPants);
    // Shoes and decks come after kPants and have no colours. Leaving here also keeps open_ within
    // the four entries of worn below.
    if (open_ > kPants) return;
    const bool isHair = open_ == kHeads && ChoiceOf(kHeads)[kItem] < Avater::kFirstCap;
    goListColorSkin->SetActive(open_ == kPersons && HasClothes());
    goListColorRSB->SetActive(open_ == kPersons && !HasClothes());
    // The children follow the body values from kRobot on, so the second child is shown when sex is
    // kRobot + 1.
    for (int body = SkaterEdit::kRobot; SceneObject * list : goListColorRSB->Children())
        list->SetActive(body++ == sex);
    goListColorHair->SetActive(isHair);
    goListColor->SetActive(open_ != kPersons && !isHair);
    ShowFirst(btnsColor, HasClothes() ? kColors : kMascotColors);

    // Each kind of item brings its own colour with it.
    const SkaterEdit& look = Look();
    // The order must follow Category, since open_ is the index: persons 0, heads 1, tops 2, pants
    // 3.
    const int worn[] = {look.GetMainColorPersons(), look.GetMainColorHeads(), look.GetMainColorTops(),
                        look.GetMainColorPants()};
    Mark(kColor, worn[open_]);
}

void UIEditSkater::ShowTypes() {
    const int item = ChoiceOf(open_)[kItem];
    // Heads from kFirstCap up to, but not including, kKnit use the cap types; kKnit has a list of
    // its own.
    const bool isCap = open_ == kHeads && item >= Avater::kFirstCap && item < Avater::kKnit;
    const bool isKnit = open_ == kHeads && item == Avater::kKnit;
    const bool isTops = open_ == kTops && item > 0;
    goListTypeHeads[0]->SetActive(isCap);
    goListTypeHeads[1]->SetActive(isKnit);
    // Tops before kFirstOuter share list 0; kFirstOuter itself gives 1 and the item after it 2.
    const int topsList = std::max(0, item - Avater::kFirstOuter + 1);
    for (int i = 0; i < std::ssize(goListTypeTops); ++i)
        goListTypeTops[i]->SetActive(isTops && i == topsList);

    goWakuBtnsType->SetActive(isCap || isKnit || isTops);
    if (!goWakuBtnsType->IsActive()) return;
    ShowFirst(btnsType, isCap ? kTypes : kUsualTypes);
    // The type comes from the look, not from the stored choice, and Mark then brings the stored
    // choice in line with it.
    Mark(kType, isTops ? Look().GetCurrentTypeTops() : Look().GetCurrentTypeHeads());
}

void UIEditSkater::AimCamera() {
    CameraController& camera = *uiController->cameraController;
    switch (open_) {
        case kHeads: return camera.SetWearHeads();
        case kTops: return camera.SetWearTops();
        case kPants: return camera.SetWearPants();
        case kShoes:
        case kDecks: return camera.SetWearDecks();
        default: return;
    }
}

void UIEditSkater::backMenuPosition() {
    uiController->LookToLight();
    uiController->cameraController->SetMenuPosition();
}

void UIEditSkater::Mark(Column column, int index) {
    // An index outside the column throws in at, before the selector or the stored choice has
    // changed.
    const Handle<Button>& button = column == kItem    ? btnsTex.at(index)
                                   : column == kColor ? btnsColor.at(index)
                                                      : btnsType.at(index);
    eachSelectors[column]->position = button->position;
    marked_[column] = ChoiceOf(open_)[column] = index;
}

void UIEditSkater::changeTex(int n) {
    if (n == marked_[kItem]) return;
    // The refusal comes before Mark, so the selector stays on the person still shown.
    if (open_ == kPersons && BtnCheck->IsActive() && Look().IsHuman()) {
        return uiController->dialog->PutDialogOk(Tr("変更出来ません\n未会計のアイテムがあります",
                                                    "You cannot change it. There are unchecked goods."));
    }
    Mark(kItem, n);
    // The item must be on before the columns are refreshed, because ShowColors and ShowTypes read
    // the current colour and type from the look.
    PutOn(n);
    Look().DesideBody();
    ShowColors();
    ShowTypes();
    ShowSelectedPrice();
    Reckon();
}

void UIEditSkater::PutOn(int n) {
    switch (open_) {
        case kHeads: return Look().ChangeHeads(n);
        case kTops: return Look().ChangeTops(n);
        case kPants: return Look().ChangePants(n);
        case kShoes: return Look().ChangeShoes(n);
        case kDecks: return Look().ChangeDecks(n);
        // For persons the index is itself the new sex, which ShowColors uses right afterwards to
        // pick the list of colours.
        default: sex = n; return Look().ChangePersons(n, "keep");
    }
}

void UIEditSkater::changeColor(int n) {
    if (n == marked_[kColor]) return;
    Mark(kColor, n);
    switch (open_) {
        case kPersons: return Look().ChangeColorPersons(n);
        case kHeads: return Look().ChangeColorHeads(n);
        case kTops: return Look().ChangeColorTops(n);
        case kPants: return Look().ChangeColorPants(n);
        default: return;
    }
}

void UIEditSkater::changeType(int n) {
    if (n == marked_[kType]) return;
    Mark(kType, n);
    // A head type ends here; a type of tops goes on to DesideBody and Reckon, as a new item does.
    if (open_ == kHeads) return Look().ChangeTypeHeads(n);
    Look().ChangeTypeTops(n);
    Look().DesideBody();
    Reckon();
}

}  // namespace tw
