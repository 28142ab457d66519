/*
 * Converts between a count of milliseconds since 1970, the one thing a DateTime stores, and
 * calendar fields, text and digit numbers. One table of fields serves both directions. Reading
 * walks a layout letter by letter and ends in FromFields, which checks ranges and the calendar
 * before it counts; writing splits the count with ToFields and pads each run of letters. Computed
 * values pass through FromUnixMilliseconds, which holds them within the years 1 to 9999.
 */
#include "engine/platform/date_time.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/platform/text.hpp"

namespace tw {
namespace {

namespace chrono = std::chrono;

// Ties a layout letter to its member, the most digits read for it and the accepted range, both
// ends included.
struct Field {
    char letter;
    int DateTime::Fields::*member;
    int digits;
    int lowest;
    int highest;
};

constexpr Field kFields[] = {
    {'y', &DateTime::Fields::year, 4, 1, 9999},       {'M', &DateTime::Fields::month, 2, 1, 12},
    {'d', &DateTime::Fields::day, 2, 1, 31},          {'H', &DateTime::Fields::hour, 2, 0, 23},
    {'m', &DateTime::Fields::minute, 2, 0, 59},       {'s', &DateTime::Fields::second, 2, 0, 59},
    {'f', &DateTime::Fields::millisecond, 3, 0, 999},
};

const Field* FindField(char letter) {
    const Field* field = std::ranges::find(kFields, letter, &Field::letter);
    return field == std::end(kFields) ? nullptr : field;
}

/// Each letter of the layout takes up to its field's number of digits; the rest must match.
std::optional<DateTime> ParseAs(std::string_view layout, std::string_view text) {
    DateTime::Fields fields;
    for (const char letter : layout) {
        if (const Field* field = FindField(letter)) {
            // The inner cut keeps the leading digits and the outer one limits them to the field's
            // width: under 'y', "20240131" gives 2024 and leaves "0131". Fewer digits will do, so
            // "7" is a valid month.
            const auto digits = text.substr(0, text.find_first_not_of("0123456789")).substr(0, field->digits);
            if (digits.empty()) return std::nullopt;
            fields.*field->member = *text::ParseInt(digits);
            text.remove_prefix(digits.size());
        } else {
            if (!text.starts_with(letter)) return std::nullopt;
            text.remove_prefix(1);
        }
    }
    // Text left over is refused. Fields that the layout lacks keep their defaults, such as
    // millisecond 0.
    return text.empty() ? DateTime::FromFields(fields) : std::nullopt;
}

}  // namespace

std::optional<DateTime> DateTime::FromFields(const Fields& fields) {
    for (const Field& field : kFields) {
        if (fields.*field.member < field.lowest || fields.*field.member > field.highest) return std::nullopt;
    }
    const auto date = chrono::year(fields.year) / fields.month / fields.day;
    // The table lets day 31 through for any month; this catches 30 February, and 29 February
    // outside leap years.
    if (!date.ok()) return std::nullopt;
    const auto moment = chrono::sys_days(date) + chrono::hours(fields.hour) + chrono::minutes(fields.minute) +
                        chrono::seconds(fields.second) + chrono::milliseconds(fields.millisecond);
    return FromUnixMilliseconds(moment.time_since_epoch().count());
}

DateTime DateTime::FromUnixMilliseconds(double milliseconds) {
    DateTime result;
    // NaN fails this test and so gives the earliest value. The upper cap comes before the rounding
    // because llround has no defined result beyond 64 bits.
    if (milliseconds > kEarliest)
        result.milliseconds_ = std::llround(std::min<double>(milliseconds, kLatest));
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return ParseAs(text::Contains(text, "/") ? "M/d/y H:m:s" : "y-M-d H:m:s", text::Trim(text));
}

std::optional<DateTime> DateTime::FromNumber(std::int64_t number) {
    // Without separators only the widths part the fields, so the zeros that a number loses must
    // come back: 10101000000000 becomes 00010101000000000, the start of year 1.
    return ParseAs("yMdHmsf", fmt::format("{:017}", number));
}

DateTime DateTime::SystemUtcNow() {
    const auto now = chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
    return FromUnixMilliseconds(now.time_since_epoch().count());
}

DateTime::Fields DateTime::ToFields() const {
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(milliseconds_)};
    // Rounding down, not towards zero, keeps the time of day from being negative before 1970: -1
    // ms is 23:59:59.999 on 31 December 1969.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .millisecond = static_cast<int>(time.subseconds().count())};
}

std::int64_t DateTime::UnixSeconds() const {
    return chrono::floor<chrono::seconds>(chrono::milliseconds(milliseconds_)).count();
}

std::string DateTime::Format(std::string_view pattern) const {
    const Fields fields = ToFields();
    std::string result;
    while (!pattern.empty()) {
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        const Field* field = FindField(run.front());
        // The run's length is a minimum width, so "yy" still gives 2024 in full. Runs of other
        // characters are copied.
        result += field ? fmt::format("{:0{}}", fields.*field->member, run.size()) : std::string(run);
        pattern.remove_prefix(run.size());
    }
    return result;
}

std::int64_t DateTime::ToNumber() const {
    // At most 99991231235959999, which fits 64 bits.
    return *text::ParseInt64(Format("yyyyMMddHHmmssfff"));
}

int DateTime::ToDayNumber() const {
    return *text::ParseInt(Format("yyyyMMdd"));
}

}  // namespace tw
