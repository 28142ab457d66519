#pragma once

#include <array>
#include <string>

#include "bots/mission_manager.hpp"
#include "drive/driver.hpp"
#include "engine/scene/scene.hpp"
#include "state/db.hpp"

namespace tw {

/// The tricks that a player brings to a mission.
struct TrickSet {
    std::array<int, DBTrick::kSlots> ids;
    int level;
};

// clang-format off
/// Kick flip, pop shoveit and indy grab; the rest is plain ollies.
inline constexpr TrickSet kStartingTricks{{110, 114, 120, 122, 122, 122, 122, 122}, 1};
/// Those and two draws.
inline constexpr TrickSet kFirstDraws{{90, 105, 110, 108, 114, 120, 122, 122}, 2};
inline constexpr TrickSet kTwoStars{{57, 63, 69, 75, 81, 84, 90, 93}, 3};
inline constexpr TrickSet kThreeStars{{15, 21, 27, 33, 36, 39, 45, 48}, 4};
/// Three of four stars among them.
inline constexpr TrickSet kFourStars{{6, 9, 12, 15, 21, 27, 33, 36}, 6};
// clang-format on

/// The real game, with short cuts to its missions.
class MissionPlayer : public Driver {
public:
    using Driver::Driver;
    using Phase = MissionManager::PhaseMission;

    MissionManager& Manager() const { return *CurrentScene().FindComponent<MissionManager>(); }

    static void Learn(const TrickSet& set) {
        DBTrick& tricks = DB::instance().dbTrick;
        for (int slot = 0; slot < DBTrick::kSlots; ++slot) {
            tricks.Tricks[set.ids[slot]] = set.level;
            tricks.queueTrickA[slot] = tricks.GetTrickInfo(set.ids[slot]);
        }
    }

    /// From skating, with all missions before it cleared.
    void OpenCard(int id) {
        DBMission& missions = DB::instance().dbMis;
        for (int before = 0; before < id; ++before)
            missions.Records[before] = missions.MissionInfoes[before].MissionScore;
        Run("tap BtnMenu\ntap btnGoMission\ntap btns[" + std::to_string(id) + "]");
    }

    /// From its card up to the moment when the controls appear.
    void Start(int id) {
        Tap(DBMission::HasFreeRide(id) ? "btnDblMis" : "btnGoMis");
        Run("until widgets.btnOllie true 4");
    }

    bool IsRiding() const {
        return Manager().CurrentPhase == Phase::COUNT || Manager().CurrentPhase == Phase::ONTIME;
    }

    /// Lets go of the stick, and waits for the run's score.
    int Result() {
        Stick("push", {});
        while (Manager().CurrentPhase != Phase::RECORD) Frame();
        return Manager().record;
    }
};

}  // namespace tw
