/*
 * Drives a battle's clock from a single time stamp. OnFrame turns the time since startSec into
 * seconds left and picks the step from that, while a stopped clock goes to Wait, which paces the
 * entries. An active goTimer records that "GO!" has passed and hasFinished_ does so for "FINISH!",
 * so neither repeats from frame to frame.
 */
#include "bots/time_manager.hpp"

#include <cmath>

#include "engine/platform/random.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/label.hpp"

namespace tw {
namespace {

constexpr float kShortestWaitSeconds = 1, kLongestWaitSeconds = 5;
constexpr int kResultSecond = -3;
/// The last three counts are a little quicker than seconds.
constexpr double kLastCountSeconds = 0.9;
constexpr int kLastCounts = 3;
constexpr Color kRed{1, 0, 0, 1}, kPausedColor{0, 0, 0, 1};

}  // namespace

void TimeManager::StartTimer() {
    Announce("3", kWhite);
    startSec = Time::Now();
    battleInTime = 0;
    onTime = true;
    hasFinished_ = false;
}

void TimeManager::battleParkIn() {
    battleInTime = Time::Now();
}

bool TimeManager::IsOnBattle() const {
    return goTimer->IsActive();
}

void TimeManager::SetWideReso(float margin) {
    goTimer->Get<Widget>().position.x += margin;
}

void TimeManager::Pause() {
    // A second Pause changes nothing, so pauseSec keeps the moment the clock really stopped.
    if (std::exchange(onTime, false)) pauseSec = Time::Now();
}

void TimeManager::Restart() {
    if (std::exchange(onTime, true)) return;
    txCountDown->style.color = kPausedColor;
    // Moving the start later by the length of the pause leaves the seconds left as they were.
    startSec += Time::Now() - pauseSec;
}

void TimeManager::OnFrame() {
    if (!onTime) return Wait();

    const double secondsLeft = maxTime - (Time::Now() - startSec);
    LastSec = static_cast<int>(std::ceil(secondsLeft));
    txLastSec->SetNumber(std::max(LastSec, 0));
    if (LastSec > kContestSeconds) return Announce(std::to_string(LastSec - kContestSeconds), kWhite);

    // There is no return in this block, so a frame long enough to skip the whole contest still
    // runs ActBattleGo before ActOnFinish.
    if (!IsOnBattle()) {
        Announce("GO!", kWhite);
        goTimer->SetActive(true);
        RunAction(ActBattleGo);
    }
    if (LastSec > 0) return CountDown(secondsLeft);

    if (!std::exchange(hasFinished_, true)) {
        Announce("FINISH!", kWhite);
        RunAction(ActOnFinish);
    }
    if (LastSec <= kResultSecond) Stop();
}

void TimeManager::Wait() {
    if (battleInTime <= 0 || Time::Now() - battleInTime <= maxOneWait) return;
    battleInTime = 0;
    maxOneWait = Rng().Range(kShortestWaitSeconds, kLongestWaitSeconds);
    RunAction(ActBattleWait);
}

void TimeManager::CountDown(double secondsLeft) {
    // With 2.5 seconds left, 2.5 / 0.9 rounds up to 3; with 1.5 left it gives 2.
    const int count = static_cast<int>(std::ceil(secondsLeft / kLastCountSeconds));
    if (count <= kLastCounts) return Announce(std::to_string(count), kRed);
    if (LastSec < kContestSeconds) HideCountDown();
}

void TimeManager::Stop() {
    onTime = false;
    HideCountDown();
    goTimer->SetActive(false);
    RunAction(ActEndFinish);
}

void TimeManager::Announce(std::string_view text, Color color) {
    if (txCountDown->Text() == text) return;
    txCountDown->SetText(text);
    txCountDown->style.color = color;
    txCountDown->SetActive(true);
    txCountDown->Enter();
}

void TimeManager::HideCountDown() {
    txCountDown->SetText("");
    txCountDown->SetActive(false);
}

}  // namespace tw
