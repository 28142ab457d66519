/*
 * Decides by the device's local clock whether a time limit has passed: the daily experience, the
 * daily battle count, the pause between park releases and the life of the park list. The first
 * three keep their starting moment in the save, so they last across runs. The moment of the park
 * list is held only in a member.
 */
#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "state/db.hpp"
#include "state/saved_field.hpp"
#include "store/vorlix.hpp"

namespace tw {
namespace {

// A little under a day, so that playing at about the same time each day is enough.
constexpr double kDailyWindowHours = 22;
constexpr double kPublishingPauseHours = 24;
constexpr double kParkListLifeMinutes = 30;

DateTime Now() {
    return Device::Current().LocalNow();
}

/// A window whose start is not known has closed long ago.
bool IsDailyWindowOver(std::string_view startKey) {
    return Now().HoursSince(saved::Date(startKey).value_or(DateTime())) > kDailyWindowHours;
}

}  // namespace

void DB::LoadWindows() {
    // True while the window opened by the last FluctEx is still running.
    Exed = !IsDailyWindowOver("EX_RECOVER");

    // Tells a missing count, -1, from a damaged one, 0, so that only a missing one gets starting
    // values written.
    const int battles = saved::Int("COUNT_BATTLE").value_or(saved::IsDamaged("COUNT_BATTLE") ? 0 : -1);
    if (battles == -1) {
        Vorlix::WriteEnc("COUNT_BATTLE", 0);
        Vorlix::WriteEnc("CB_RECOVER", "02/01/2019 00:00:00");
    }
    // The count holds only within its window: 4 battles in a window begun 23 hours ago load as 0.
    CountBattle = battles > 0 && !IsDailyWindowOver("CB_RECOVER") ? battles : 0;
}

void DB::FluctEx() {
    Exed = true;
    Vorlix::WriteEnc("EX_RECOVER", Now().ToText());
}

void DB::FluctCountBattle() {
    Vorlix::WriteEnc("COUNT_BATTLE", ++CountBattle);
    // Only the first battle of a window sets its start; later ones do not extend it.
    if (CountBattle == 1) Vorlix::WriteEnc("CB_RECOVER", Now().ToText());
}

bool DB::IsParkReleaseDate() const {
    const auto last = saved::Date("LAST_RELEASE");
    if (!last) return true;
    // A release 20 hours ago leaves 4 hours, so the answer is no; without a readable date it was
    // yes above.
    const double hoursLeft = kPublishingPauseHours - Now().HoursSince(*last);
    log::Info("{} : {:.2f} h", last->ToText(), hoursLeft);
    return hoursLeft < 0;
}

void DB::SetLastRelease() {
    Vorlix::WriteEnc("LAST_RELEASE", Now().ToText());
    ResetUpdateParkListTime();
}

bool DB::IsParkClose() const {
    return !Prefs().HasKey("LAST_RELEASE");
}

bool DB::IsTimeUpdateParkList() const {
    // The default date means that no list has been fetched or that the last attempt failed.
    if (dateLastUpdateParkList == DateTime()) return true;
    const double minutesLeft = kParkListLifeMinutes - Now().MinutesSince(dateLastUpdateParkList);
    log::Info("spanDay.TotalMinutes: {}", minutesLeft);
    return minutesLeft < 0;
}

void DB::SetTimeUpdateParkList(bool isSuccess) {
    // A failure clears the moment, so the next check asks for the list again at once instead of
    // after 30 minutes.
    dateLastUpdateParkList = isSuccess ? Now() : DateTime();
}

}  // namespace tw
