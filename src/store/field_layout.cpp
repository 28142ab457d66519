#include "store/field_layout.hpp"

#include <fmt/core.h>

#include "engine/platform/device.hpp"

namespace tw::field_layout {

std::string SubKey(std::string_view prefix, std::string_view fieldName) {
    return std::string(prefix).append(fieldName);
}

std::string ComponentKey(std::string_view fieldName, std::size_t component) {
    constexpr std::array kPrefixes = {PrefixV1, PrefixV2, PrefixV3, PrefixV4};
    return SubKey(kPrefixes.at(component), fieldName);
}

std::string FloatText(float value) {
    return fmt::format("{:.7G}", value);
}

void Remove(std::string_view fieldName) {
    if (Prefs().HasKey(fieldName)) {
        Prefs().DeleteKey(fieldName);
        return;
    }
    for (const auto prefix : {PrefixV1, PrefixV2, PrefixV3, PrefixV4, PrefixT2DWidth, PrefixT2DHeight}) {
        Prefs().DeleteKey(SubKey(prefix, fieldName));
    }
}

}  // namespace tw::field_layout
