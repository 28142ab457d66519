#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace tw {

class Button;
class Label;
class Skater;
class UIController;
class UITrickBar;
class Widget;
struct MissionInfo;

/// Runs one timed mission: countdown, time limit, result, EX award, and the way back to the map.
class MissionManager final : public Component {
public:
    enum class PhaseMission { NONE, COUNT, ONTIME, FINISH, RECORD, ACHIEVE, END, FREE };

    /// The mission card and the hub write it too.
    PhaseMission CurrentPhase = PhaseMission::NONE;

    Handle<UIController> uiController;

    Handle<Widget> goTimer;
    Handle<Label> txLastSec, txCountDown;

    Handle<Widget> goFinish, goTxFinish, goTxSuccess, goTxFailed;
    Handle<Label> txRecord, txMisScore;
    Handle<Button> btnNext, btnAchieve, btnEnd;

    Handle<Widget> goExTrick;
    Handle<Label> txAchieve, txHaveEx;
    std::vector<Handle<UITrickBar>> tableTricks;

    Handle<Widget> goToTrick, goTxToJa, goTxToEn;
    Handle<Button> btnToYes, btnToNo;

    /// Of the run under way, or of the last one.
    const MissionInfo* info = nullptr;
    int record = 0;
    int preRecord = 0;
    bool isFirstClear = false;

    // --- The run (mission_manager.cpp)

    /// In the mission's park. `mi` is a row of the catalogue.
    void StartMission(const MissionInfo& mi);
    /// Makes the clock run out at once. The countdown is not cut short.
    void EndMission();
    /// No run is in progress.
    bool IsWait() const { return CurrentPhase == PhaseMission::NONE || CurrentPhase == PhaseMission::FREE; }

    void OnStart() override;
    void OnFrame() override;

private:
    // mission_manager.cpp
    Skater& OwnSkater() const;
    void Enter(PhaseMission phase);
    void CountDown(double elapsedSec);
    void RunClock(double lastSec);
    void ShowControls(bool isRunning);
    void TakeRecord();
    bool IsSuccess() const;

    // mission_manager_award.cpp
    void CloseResult();
    void showAchieve();
    void makeTable();
    void PayAward(int getex);
    void CloseAward();
    bool NeedsTricks() const;
    void OfferTricks();
    void RescueSkater();
    void endAndShowMissions();

    double startSec_ = 0;  ///< When the phase began.
};

}  // namespace tw
