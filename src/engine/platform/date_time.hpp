#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// A calendar date and a time of day, to the millisecond, in the years 1 to 9999. It carries no
/// time zone: whoever holds one knows whether it is UTC or local time.
class DateTime {
public:
    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    };

    /// The earliest value, which stands for "never".
    constexpr DateTime() = default;

    /// Empty when the calendar has no such moment.
    static std::optional<DateTime> FromFields(const Fields& fields);

    /// Counted from 1970-01-01 00:00:00. Like all arithmetic here, it stops at the ends of the range.
    static DateTime FromUnixMilliseconds(double milliseconds);

    /// Reads what ToText writes, and "yyyy-MM-dd HH:mm:s".
    static std::optional<DateTime> Parse(std::string_view text);

    /// Reads what ToNumber gives.
    static std::optional<DateTime> FromNumber(std::int64_t number);

    /// The system's clock. The game asks its Device instead, whose clock can be replaced.
    static DateTime SystemUtcNow();

    Fields ToFields() const;
    std::int64_t UnixMilliseconds() const { return milliseconds_; }
    std::int64_t UnixSeconds() const;

    DateTime AddMilliseconds(double count) const { return FromUnixMilliseconds(milliseconds_ + count); }
    DateTime AddSeconds(double count) const { return AddMilliseconds(count * 1000); }
    DateTime AddMinutes(double count) const { return AddSeconds(count * 60); }
    DateTime AddHours(double count) const { return AddMinutes(count * 60); }
    DateTime AddDays(double count) const { return AddHours(count * 24); }

    double MillisecondsSince(DateTime earlier) const { return milliseconds_ - earlier.milliseconds_; }
    double SecondsSince(DateTime earlier) const { return MillisecondsSince(earlier) / 1000; }
    double MinutesSince(DateTime earlier) const { return SecondsSince(earlier) / 60; }
    double HoursSince(DateTime earlier) const { return MinutesSince(earlier) / 60; }
    double DaysSince(DateTime earlier) const { return HoursSince(earlier) / 24; }

    /// A run of y, M, d, H, m, s or f is that field, padded with zeros to the run's length.
    std::string Format(std::string_view pattern) const;

    /// The form in which dates are stored, whatever the locale.
    std::string ToText() const { return Format("MM/dd/yyyy HH:mm:ss"); }

    /// The digits yyyyMMddHHmmssfff.
    std::int64_t ToNumber() const;

    /// The digits yyyyMMdd.
    int ToDayNumber() const;

    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t kEarliest = -62'135'596'800'000;
    static constexpr std::int64_t kLatest = 253'402'300'799'999;

    std::int64_t milliseconds_ = kEarliest;
};

}  // namespace tw
