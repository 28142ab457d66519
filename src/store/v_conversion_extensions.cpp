#include "store/v_conversion_extensions.hpp"

#include <stdexcept>

#include "engine/platform/text.hpp"
#include "store/store_error.hpp"

namespace tw::VConversionExtensions {
namespace {

/// Group separators belong between the digits before the decimal point.
std::string WithoutGroups(std::string_view value) {
    value = text::Trim(value);
    const std::string_view whole = value.substr(0, value.find_first_of(".eE"));
    if (whole.find(',') < whole.find_first_of("0123456789")) return std::string(value);
    return text::ReplaceAll(whole, ",", "").append(value.substr(whole.size()));
}

}  // namespace

std::optional<int> ToIntNull(std::string_view value) {
    return text::ParseInt(value);
}

std::optional<std::int64_t> ToLongNull(std::string_view value) {
    return text::ParseInt64(value);
}

std::optional<float> ToFloatNull(std::string_view value) {
    return text::ParseFloat(WithoutGroups(value));
}

std::optional<double> ToDoubleNullable(std::string_view value) {
    return text::ParseDouble(WithoutGroups(value));
}

std::optional<Decimal> ToDecimalNull(std::string_view value) {
    std::string digits = WithoutGroups(value);
    if (!text::ParseDouble(digits)) return std::nullopt;

    Decimal decimal;
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        decimal.scale = static_cast<int>(digits.size() - point);
    }
    const auto units = text::ParseInt64(digits);
    if (!units) return std::nullopt;
    for (decimal.units = *units; decimal.scale > 0 && decimal.units % 10 == 0; --decimal.scale) {
        decimal.units /= 10;
    }
    return decimal;
}

std::optional<bool> ToBoolNull(std::string_view value) {
    const std::string word = text::ToLower(text::Trim(value));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<DateTime> ToDateTimeNull(std::string_view value) {
    return DateTime::Parse(value);
}

std::optional<Guid> ToGuid(std::string_view gString) {
    return Guid::Parse(gString);
}

int ToInt(std::string_view value, int defaultValue) {
    return ToIntNull(value).value_or(defaultValue);
}

std::int64_t ToLong(std::string_view value, std::int64_t defaultValue) {
    return ToLongNull(value).value_or(defaultValue);
}

float ToFloat(std::string_view value, float defaultValue) {
    return ToFloatNull(value).value_or(defaultValue);
}

double ToDouble(std::string_view value, double defaultValue) {
    return ToDoubleNullable(value).value_or(defaultValue);
}

Decimal ToDecimal(std::string_view value, Decimal defaultValue) {
    return ToDecimalNull(value).value_or(defaultValue);
}

bool ToBool(std::string_view value, bool defaultValue) {
    return ToBoolNull(value).value_or(defaultValue);
}

DateTime ToDateTime(std::string_view value, DateTime defaultValue) {
    return ToDateTimeNull(value).value_or(defaultValue);
}

float ToFloat(int value) {
    return static_cast<float>(value);
}

Decimal ToDecimal(int value) {
    return {.units = value};
}

int ToInt(std::uint8_t value) {
    return value;
}

std::int64_t ToLong(std::uint8_t value) {
    return value;
}

double ToDouble(std::uint8_t value) {
    return value;
}

char16_t ToChar(int value) {
    if (value < 0 || value > 0xFFFF) throw std::overflow_error("The number is no UTF-16 code unit");
    return static_cast<char16_t>(value);
}

std::string ToBase64(ByteView data) {
    return text::ToBase64(data);
}

Bytes FromBase64(std::string_view data) {
    auto bytes = text::FromBase64(data);
    if (!bytes) throw FormatError("The text is not Base64");
    return std::move(*bytes);
}

}  // namespace tw::VConversionExtensions
