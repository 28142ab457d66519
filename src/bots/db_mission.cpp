/*
 * Keeps the mission catalogue and the player's best scores, and derives progress by comparing the
 * two. SaveRecord renews the array, its comma-joined text and the stored entry together, while
 * SetRecordByStr fills the array and text from such a text without writing to the store.
 */
#include "bots/db_mission.hpp"

#include "engine/platform/text.hpp"
#include "state/numbers.hpp"
#include "store/vorlix.hpp"

namespace tw {

// Lookups go by position, so each row must sit at the index that its ID names.
DBMission::DBMission()
    : MissionInfoes{{
          {0, "01", 50, 7, 2, 20},        {1, "02", 500, 10, 2, 20},        {2, "03", 1500, 15, 2, 20},
          {3, "04", 1500, 30, 6, 50},     {4, "05", 10000, 100, 10, 100},   {5, "06", 3500, 12, 2, 30},
          {6, "07", 3000, 14, 2, 30},     {7, "08", 9000, 12, 2, 30},       {8, "09", 15000, 30, 6, 75},
          {9, "10", 35000, 100, 10, 150}, {10, "11", 5000, 7, 2, 40},       {11, "12", 15000, 12, 2, 40},
          {12, "13", 22000, 25, 2, 40},   {13, "14", 20000, 30, 6, 100},    {14, "15", 50000, 100, 10, 200},
          {15, "16", 20000, 15, 2, 50},   {16, "17", 18000, 10, 2, 50},     {17, "18", 24000, 20, 2, 50},
          {18, "19", 58000, 30, 6, 125},  {19, "20", 150000, 100, 10, 250},
      }} {}

const MissionInfo* DBMission::GetMissionInfo(int id) const {
    return id >= 0 && id < kMissionCount ? &MissionInfoes[id] : nullptr;
}

bool DBMission::IsCleared(int id) const {
    return Records.at(id) >= MissionInfoes.at(id).MissionScore;
}

void DBMission::SaveRecord(int ind, int score) {
    // An index outside the slots throws here, before the text or the store has changed.
    Records.at(ind) = score;
    strRecords = text::Join(Records, ",");
    Vorlix::WriteEnc("MISSION_RECORD", strRecords);
}

bool DBMission::SetRecordByStr(std::string_view str) {
    // Parsed into a local first, so a bad text leaves the old records whole.
    const auto records = ParseNumberList<kRecordSlots>(str);
    if (!records) return false;
    strRecords = str;
    Records = *records;
    return true;
}

// With missions 0 and 1 cleared and 2 not, this gives 3. The loop stops at index 19, so it never
// asks about a spare slot.
int DBMission::GetNowMission() const {
    int id = 0;
    while (id < kMissionCount - 1 && IsCleared(id)) ++id;
    return id + 1;
}

}  // namespace tw
