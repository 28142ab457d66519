#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

/// How both store formats spread a field over the keys of the preference store.
namespace tw::field_layout {

/// The store lies below the engine's mathematics, so a vector is just its components.
template <std::size_t Size>
using Vector = std::array<float, Size>;

inline constexpr std::string_view PrefixV1 = "V1_";
inline constexpr std::string_view PrefixV2 = "V2_";
inline constexpr std::string_view PrefixV3 = "V3_";
inline constexpr std::string_view PrefixV4 = "V4_";
inline constexpr std::string_view PrefixT2DHeight = "T2DH_";
inline constexpr std::string_view PrefixT2DWidth = "T2DW_";

std::string SubKey(std::string_view prefix, std::string_view fieldName);

/// The key of a vector's component, counted from 0.
std::string ComponentKey(std::string_view fieldName, std::size_t component);

/// At most seven significant digits: "0.25", "1E+07".
std::string FloatText(float value);

/// Deletes the field's own key or, when it has none, its sub-keys.
void Remove(std::string_view fieldName);

}  // namespace tw::field_layout
