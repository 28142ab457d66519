#pragma once

#include "engine/scene/component.hpp"

namespace tw {

class Button;
class Label;
class Picture;
class UIController;
class Widget;
struct MissionInfo;

/// The card of one mission, over the map: from here it is run, or its park ridden freely.
class UIPopMissionPark final : public Component {
public:
    Handle<UIController> uiController;
    Handle<Widget> goPop;
    Handle<Picture> imgThm;
    Handle<Label> txStage, txMisScore, txTime, txReward, txRecord;
    Handle<Button> btnGoMis, btnDblMis, btnDblFree;
    Handle<Widget> goDoubleBtn, goNoPark, goCrown;

    /// The mission last shown.
    const MissionInfo* info = nullptr;

    void Show(int idm);
    bool IsPop() const;
    void Close();

    void toMission();
    void toFree();

    void OnCreate() override;

private:
    /// Tells the player when it is not.
    bool CheckOnline();
    void changePark();
};

}  // namespace tw
