#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tw {

struct MissionInfo {
    int ID;
    std::string StrStage;  ///< The label on its card.
    int MissionScore;      ///< Reaching this clears it.
    int TimeRemit;         ///< The time limit, in seconds.
    int BaseAchieveEx;     ///< Paid for every finished run.
    int Reward;            ///< The EX paid once, for first clearing it.
};

/// The missions, and the player's best score in each.
class DBMission {
public:
    static constexpr int kMissionCount = 20;
    static constexpr int kGroupSize = 5;     ///< So many share their surroundings.
    static constexpr int kRecordSlots = 25;  ///< The stored form has room for five more.

    DBMission();

    std::array<int, kRecordSlots> Records{};
    std::string strRecords;
    const std::array<MissionInfo, kMissionCount> MissionInfoes;

    /// Null when there is no such mission.
    const MissionInfo* GetMissionInfo(int id) const;
    bool IsCleared(int id) const;
    /// Each opens when the one before it is cleared.
    bool IsOpen(int id) const { return id == 0 || IsCleared(id - 1); }

    /// The first three of a group are single lines; the last two are parks, worth riding with no clock.
    static bool HasFreeRide(int id) { return id % kGroupSize >= kGroupSize - 2; }
    static bool IsFinale(int id) { return id % kGroupSize == kGroupSize - 1; }

    /// Does not compare with the old record.
    void SaveRecord(int ind, int score);

    /// False, with nothing changed, unless the text holds a number for every slot.
    bool SetRecordByStr(std::string_view str);

    /// The first mission not yet cleared, counted from 1; else the last.
    int GetNowMission() const;
};

}  // namespace tw
