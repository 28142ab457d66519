#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/bytes.hpp"
#include "engine/platform/date_time.hpp"
#include "store/guid.hpp"

namespace tw {

/// An exact base-10 number: units / 10^scale, with no more scale than it needs.
struct Decimal {
    std::int64_t units = 0;
    int scale = 0;

    bool operator==(const Decimal&) const = default;
};

}  // namespace tw

/// Stored texts as values. A text that is empty or malformed gives the default, or no value, and never
/// an error. In every locale the decimal separator is '.' and the group separator ','.
namespace tw::VConversionExtensions {

std::optional<int> ToIntNull(std::string_view value);
std::optional<std::int64_t> ToLongNull(std::string_view value);
std::optional<float> ToFloatNull(std::string_view value);
std::optional<double> ToDoubleNullable(std::string_view value);
std::optional<Decimal> ToDecimalNull(std::string_view value);
std::optional<bool> ToBoolNull(std::string_view value);
std::optional<DateTime> ToDateTimeNull(std::string_view value);
std::optional<Guid> ToGuid(std::string_view gString);
inline constexpr auto& ToIntNullable = ToIntNull;
inline constexpr auto& ToDecimalNullable = ToDecimalNull;

int ToInt(std::string_view value, int defaultValue);
std::int64_t ToLong(std::string_view value, std::int64_t defaultValue);
float ToFloat(std::string_view value, float defaultValue);
double ToDouble(std::string_view value, double defaultValue);
Decimal ToDecimal(std::string_view value, Decimal defaultValue);
bool ToBool(std::string_view value, bool defaultValue);
DateTime ToDateTime(std::string_view value, DateTime defaultValue);

float ToFloat(int value);
Decimal ToDecimal(int value);
int ToInt(std::uint8_t value);
std::int64_t ToLong(std::uint8_t value);
double ToDouble(std::uint8_t value);

/// Throws std::overflow_error outside 0 to 65535.
char16_t ToChar(int value);

std::string ToBase64(ByteView data);

/// Throws FormatError.
Bytes FromBase64(std::string_view data);

}  // namespace tw::VConversionExtensions
