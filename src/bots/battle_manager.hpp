#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace tw {

class CameraController;
class ProgressManager;
class Skater;
class TimeManager;
class UIBattle;

/// Runs one battle, from the first entry to the way home. The room's master fills the room with
/// computer skaters and calls the phases; every device then keeps its own clock and ranking.
/// docs/battles.md tells the whole course.
class BattleManager final : public Component {
public:
    static constexpr int kSkaters = 10;

    // Set by the scene.
    Handle<CameraController> cameraController;
    Handle<UIBattle> uiBattle;

    Handle<ProgressManager> progressManager;
    Handle<TimeManager> timeManager;

    std::vector<Handle<Skater>> sortedPlayers;  ///< By place, as last ranked.
    int rankMine = 0;                           ///< 0 until the first ranking.
    int AddEx = 0;                              ///< Won in this battle.
    bool IsFinished = false;                    ///< From "FINISH!" on.
    std::array<int, 3> Achieves{};              ///< The EX for the first three places.

    /// The skater at that position of DB::Skaters has come in.
    void Entry(int nmb, const std::string& dname);
    /// Each of these two acts once, however often it is called.
    void PrepareBattle();
    void StartBattle();
    /// This device has become the master, and goes on where the old one stopped.
    void TakeOver();

    /// Ranks the skaters by their totals.
    void ReList();
    /// For each place, the skater's position in DB::Skaters.
    std::vector<int> GetRankOrder() const;
    /// A player has left.
    void RelistBeforeBattle();
    /// The own and the other skater's label and number in a collision; `res` is above 0 for a win.
    void Bump(const std::string& mt, const std::string& mn, const std::string& ot, const std::string& on,
              int res);

    /// Leaves for the own park.
    void EndBattle();

    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;

private:
    enum class Phase { Entering, Preparing, Started };

    void FillUp();
    /// False if no skater is left, and the battle with them.
    bool checkAndOut();
    /// Tells the other devices how far the battle has come.
    void CallPhase();
    void showEntry();
    void StartBattleIn(float seconds);
    void StartContest();
    void FinishContest();
    void ShowResult();
    void BookResult();
    void endBattle();
    Skater& OwnSkater() const;

    Phase phase_ = Phase::Entering;
};

}  // namespace tw
