#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/platform/date_time.hpp"

/// Conversions between the basic kinds, for values whose kind is known only at run time.
namespace tw::VConversionExtensions {

/// The first alternative is "no value".
using BasicValue =
    std::variant<std::monostate, bool, char16_t, int, std::int64_t, float, double, std::string, DateTime>;

/// No value of the one kind can be turned into the other, as with a date and a number.
class InvalidCast : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// T is one of BasicValue's kinds. Fractions round half to even. Throws InvalidCast, FormatError for a
/// text that does not parse, and std::overflow_error for a number that does not fit.
template <class T>
T To(const BasicValue& obj);

/// These stand in for an InvalidCast only. The forms with `newObj` tell whether they converted.
template <class T>
std::optional<T> ToOrNull(const BasicValue& obj) {
    try {
        return To<T>(obj);
    } catch (const InvalidCast&) {
        return std::nullopt;
    }
}

template <class T>
bool ToOrNull(const BasicValue& obj, std::optional<T>& newObj) {
    newObj = ToOrNull<T>(obj);
    return newObj.has_value();
}

template <class T>
T ToOrOther(const BasicValue& obj, T other) {
    return ToOrNull<T>(obj).value_or(other);
}

template <class T>
bool ToOrOther(const BasicValue& obj, T& newObj, T other) {
    const auto converted = ToOrNull<T>(obj);
    newObj = converted.value_or(other);
    return converted.has_value();
}

template <class T>
T ToOrDefault(const BasicValue& obj) {
    return ToOrOther(obj, T());
}

template <class T>
bool ToOrDefault(const BasicValue& obj, T& newObj) {
    return ToOrOther(obj, newObj, T());
}

}  // namespace tw::VConversionExtensions
