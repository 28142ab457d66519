#pragma once

#include <array>

#include "engine/scene/component.hpp"

namespace tw {

class Button;
class Label;
class SkaterEdit;
class UIController;
class Widget;
struct Wear;

/// The look editor. Everything is tried on the player's skater at once; what is not owned adds to a bill,
/// and leaving without paying takes the look back.
///
/// The lists are only pictures. They lie over one set of item, colour and type buttons.
class UIEditSkater final : public Component {
public:
    /// Also the rows of DB's prices and unlocks.
    enum Category { kPersons, kHeads, kTops, kPants, kShoes, kDecks, kCategories };
    /// The columns of the selector tables, and the three markers.
    enum Column { kItem, kColor, kType };
    using Choice = std::array<int, 3>;

    static constexpr int kItems = 10, kColors = 10, kTypes = 5;

    Handle<UIController> uiController;
    Handle<SceneObject> goWearRoot, goThms;
    std::array<Handle<Button>, kCategories> btnsWearSelect;
    Handle<SceneObject> goListTexPersons, goListTexHeadsMan, goListTexHeadsWomen, goListTexTops;
    Handle<SceneObject> goListTexPantsMan, goListTexPantsWomen, goListTexShoes, goListTexDecks;
    Handle<SceneObject> goListColor, goListColorHair, goListColorSkin;
    Handle<SceneObject> goListColorRSB;  ///< Its children are for the robot, the skeleton and the bear.
    std::array<Handle<SceneObject>, 2> goListTypeHeads;  ///< Caps, the knit hat.
    std::array<Handle<SceneObject>, 4> goListTypeTops;   ///< T-shirts, and each outer wear.
    Handle<SceneObject> goWakuBtnsTex, goWakuBtnsColors, goWakuBtnsType;
    std::array<Handle<Button>, kItems> btnsTex;
    std::array<Handle<Button>, kColors> btnsColor;
    std::array<Handle<Button>, kTypes> btnsType;
    std::array<Handle<SceneObject>, kItems> priceTags;
    std::array<Handle<Label>, kItems> prices;
    std::array<Handle<Widget>, 3> eachSelectors;
    Handle<SceneObject> priceTagSelect, priceTagSelectInner;
    Handle<Label> priceSelect, priceSelectInner;
    Handle<Widget> innerSelector;
    Handle<Button> btnInnerSelector;
    Handle<Button> BtnCheck;
    Handle<Label> txCheckNum;

    /// What each body wears.
    Choice personsSelector{0, 2, 0};
    std::array<Choice, 2> headsSelector{{{2, 1, 0}, {4, 1, 0}}};
    std::array<Choice, 2> topsSelector{{{1, 0, 0}, {1, 0, 0}}};
    std::array<Choice, 2> pantsSelector{{{2, 4, 0}, {1, 4, 0}}};
    std::array<Choice, 2> shoesSelector{};
    std::array<Choice, 5> decksSelector{};
    int sex = 0;  ///< The row of those tables: the chosen body.

    /// The COIN still to pay, by body and category.
    std::array<std::array<int, kCategories>, 5> cordinatePrices{};
    /// The items with which the editor was opened.
    std::array<int, kCategories> defaultCordinate{};
    int defaultInner = 1;
    /// The T-shirt that shows under outer wear and is not owned, or -1.
    int lockInnerId = -1;
    int lockInnerPrice = 0;

    // --- Coming and going (ui_edit_skater.cpp)

    void ShowRootMenu(bool isStart);
    void SetAllSelector(const Wear& texs);
    /// After a replay, which has given the other human the first look again.
    void ResetSelector();
    bool IsActive() const;
    bool IsThmActive() const;

    void OnCreate() override;

    // --- The lists (ui_edit_skater_lists.cpp)

    void toPersons(bool isshow) { ShowList(kPersons, isshow); }
    void toHeads(bool isshow) { ShowList(kHeads, isshow); }
    void toTops(bool isshow) { ShowList(kTops, isshow); }
    void toPants(bool isshow) { ShowList(kPants, isshow); }
    void toShoes(bool isshow) { ShowList(kShoes, isshow); }
    void toDecks(bool isshow) { ShowList(kDecks, isshow); }
    void BackRoot() { ShowList(open_, false); }
    void backMenuPosition();
    /// The open category, or 0.
    int getCurrentType() const { return open_; }

    void changeTex(int n);
    void changeColor(int n);
    void changeType(int n);

    // --- The bill (ui_edit_skater_bill.cpp)

    void setPriceTags(int ind);
    void resetPriceTag();
    /// Item n of that category is now worn.
    void setCheckBtn(int ind, int n);
    void check();

private:
    SkaterEdit& Look() const;
    bool HasClothes() const { return sex <= 1; }
    /// Whether the chosen body has that category.
    bool Offers(int category) const { return HasClothes() || category == kPersons || category == kDecks; }
    Choice& ChoiceOf(int category);
    void ShowCategories();
    void TakeBack();

    void ShowList(Category category, bool isShown);
    void ShowItems();
    void ShowColors();
    void ShowTypes();
    void AimCamera();
    void Mark(Column column, int index);
    void PutOn(int n);

    int Bill() const;
    void ShowSelectedPrice();
    void Hold(int inner);
    void SettleInner();
    void Reckon();
    void ClearBill();
    void Buy();

    Category open_ = kPersons;
    Choice marked_{};
};

}  // namespace tw
