#include "store/basic_value.hpp"

#include <cmath>
#include <concepts>
#include <limits>

#include <fmt/core.h>

#include "engine/platform/text.hpp"
#include "store/store_error.hpp"
#include "store/v_conversion_extensions.hpp"

namespace tw::VConversionExtensions {
namespace {

template <class T, class... Kinds>
concept OneOf = (std::same_as<T, Kinds> || ...);

/// Characters go to and from whole numbers only; truth values to and from any number.
template <class T, class From>
concept NumericPair = std::is_arithmetic_v<T> && std::is_arithmetic_v<From> &&
    (!OneOf<char16_t, T, From> || OneOf<T, int, std::int64_t> || OneOf<From, int, std::int64_t>);

template <class From>
std::string AsString(const From& value) {
    if constexpr (std::same_as<From, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<From, char16_t>) {
        return text::FromUtf16({&value, 1});
    } else if constexpr (std::same_as<From, DateTime>) {
        return value.ToText();
    } else {
        return fmt::format("{}", value);
    }
}

template <class T, class From>
T AsNumber(From value) {
    if constexpr (std::floating_point<T> || std::same_as<T, bool>) {
        return static_cast<T>(value);
    } else {
        const long double rounded = std::nearbyint(static_cast<long double>(value));
        if (rounded >= std::numeric_limits<T>::min() && rounded <= std::numeric_limits<T>::max()) {
            return static_cast<T>(rounded);
        }
        throw std::overflow_error("The number is out of range");
    }
}

template <class Value>
Value Required(const std::optional<Value>& parsed) {
    if (!parsed) throw FormatError("The text is not of the kind that was asked for");
    return *parsed;
}

template <class T>
T Parsed(const std::string& value) {
    if constexpr (std::same_as<T, bool>) {
        return Required(ToBoolNull(value));
    } else if constexpr (std::same_as<T, char16_t>) {
        const std::u16string units = text::ToUtf16(value);
        return Required(units.size() == 1 ? std::optional(units.front()) : std::nullopt);
    } else if constexpr (std::same_as<T, DateTime>) {
        return Required(ToDateTimeNull(value));
    } else if constexpr (std::integral<T>) {
        return AsNumber<T>(Required(ToLongNull(value)));
    } else {
        return AsNumber<T>(Required(ToDoubleNullable(value)));
    }
}

template <class T, class From>
T Convert(const From& value) {
    if constexpr (std::same_as<T, From>) {
        return value;
    } else if constexpr (std::same_as<From, std::string>) {
        return Parsed<T>(value);
    } else if constexpr (std::same_as<T, std::string> && !std::same_as<From, std::monostate>) {
        return AsString(value);
    } else if constexpr (NumericPair<T, From>) {
        return AsNumber<T>(value);
    } else {
        throw InvalidCast("The value cannot be converted to that kind");
    }
}

}  // namespace

template <class T>
T To(const BasicValue& obj) {
    return std::visit([](const auto& value) { return Convert<T>(value); }, obj);
}

template bool To(const BasicValue&);
template char16_t To(const BasicValue&);
template int To(const BasicValue&);
template std::int64_t To(const BasicValue&);
template float To(const BasicValue&);
template double To(const BasicValue&);
template std::string To(const BasicValue&);
template DateTime To(const BasicValue&);

}  // namespace tw::VConversionExtensions
