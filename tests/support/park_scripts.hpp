#pragma once

#include <string>

namespace tw {

/// From riding at home to the card of the newest park, declining multiplayer when asked.
inline const std::string kOpenNewParks = R"(
    tap BtnMenu
    tap btnGoOther
    until dialog ~multiplayer 30
    tap btnNo
    tap btnTabNew
    until dialog "" 10
    tap thmPark[0])";

}  // namespace tw
