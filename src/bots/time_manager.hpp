#pragma once

#include "engine/math/color.hpp"
#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

class Label;

/// A battle's clock. Before the contest it paces the arrival of computer skaters; then it counts down
/// to "GO!", through the contest to "FINISH!", and on to the result. However long a frame is, each of
/// the three happens once, and in that order.
class TimeManager final : public Component {
public:
    static constexpr int kContestSeconds = 60;
    static constexpr double maxTime = 63.4;  ///< With the countdown before it.

    Callback ActBattleWait;  ///< The wait after an entry is over.
    Callback ActBattleGo;
    Callback ActOnFinish;
    Callback ActEndFinish;  ///< Three seconds after "FINISH!".

    Handle<SceneObject> goTimer;
    Handle<Label> txLastSec;
    Handle<Label> txCountDown;

    int LastSec = 0;  ///< Whole seconds left; it runs on below 0.

    void StartTimer();
    /// A skater has entered, and the wait starts again.
    void battleParkIn();
    /// From "GO!" until the result.
    bool IsOnBattle() const;
    void SetWideReso(float margin);
    void Pause();
    void Restart();

    void OnFrame() override;

private:
    void Wait();
    void CountDown(double secondsLeft);
    void Stop();
    void Announce(std::string_view text, Color color);
    void HideCountDown();

    bool onTime = false;
    bool hasFinished_ = false;
    double startSec = 0;
    double pauseSec = 0;
    double battleInTime = 0;  ///< Of the last entry; 0 while no wait runs.
    float maxOneWait = 5;
};

}  // namespace tw
