#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace tw {

class Button;
class Label;
class ScrollView;
class UIController;
class UITrickBar;
class UITrickBox;
class Widget;
struct TrickInfo;

/// The menu's trick tab: the eight slots of the set, the list of owned tricks that fills them, the
/// choice of control mode, and the page on which new tricks are drawn.
///
/// Changes to the set take effect at once; the hub saves them, and the mode, when the tab is left.
class UIEditTrick final : public Component {
public:
    Handle<UIController> uiController;
    Handle<SceneObject> goTrick, goTable, goInventory;
    Handle<Widget> rectTrick;

    std::vector<Handle<UITrickBox>> tableTricks;
    Handle<Label> txTotal;
    Handle<ScrollView> listAir;
    std::vector<Handle<UITrickBar>> listUtbAir;
    Handle<Button> btnLvUp;
    int currentSelectIndex = 0;

    Handle<Button> btnTglAuto, btnTglManual;
    Handle<SceneObject> goAuto, goManual;
    Handle<SceneObject> goHowManual, goTxHowEn, goTxHowJp;
    Handle<Button> btnHowOk, btnHowOkDont;

    Handle<SceneObject> goGacha, goGachaList;
    Handle<Button> btnNewTrick, btnGachaData, btnGachaDataX, btnGet1, btnGet11;
    Handle<Label> txGet1X, txGet11X, txGachaList;

    // --- The tab and its control mode (ui_edit_trick.cpp)

    void Init();
    void ShowTrick(bool isshow);
    bool IsActive() const;
    void setInfo();
    /// For the back key: closes the draw page if that is open, and then answers false.
    bool IsCanBack();
    void SaveAM();

    // --- The set (ui_edit_trick_set.cpp)

    void MekeTable();
    void MakeList();
    int GetTrickNumAir() const { return static_cast<int>(listUtbAir.size()); }
    /// Opens the list to choose that slot's trick.
    void ShowInventory(int ind);
    void endSelect();
    void setTotalScore();
    void setQueue();
    void setUtbOnList();
    /// Offers to raise the selected slot's trick to the highest level.
    void toLvUp();

    // --- The draw page (ui_edit_trick_draw.cpp)

    void ShowGachaPage();
    void makeGachaList();
    void startGachaOne();
    void startGachaEleven();

    void OnCreate() override;

private:
    // ui_edit_trick.cpp
    void ShowMode(bool isManual);
    void ChooseMode(bool isManual);
    void ShowExplanation(bool isShown);

    // ui_edit_trick_set.cpp
    void TapSlot(int slot);
    void TapRow(const TrickInfo& trick);
    void Preview(const TrickInfo& trick);
    const TrickInfo& SelectedTrick() const;
    void BuyLevels(const TrickInfo& trick, int price);

    // ui_edit_trick_draw.cpp
    void WireDrawPage();
    void CloseDrawPage();
    void ShowOdds(bool isShown);
    void SetPrices();
    void DrawAlone(const char* name, void (UIEditTrick::*start)());

    int priceOfOne_ = 0, priceOfEleven_ = 0;
};

}  // namespace tw
