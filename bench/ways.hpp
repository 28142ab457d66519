#pragma once

namespace tw {

// Scripts that lead from riding in the own park to somewhere else.

/// For one who has fought before.
inline constexpr const char* kToBattle =
    "tap BtnMenu\n tap btnGoOnline\n tap btnBattle\n until scene BattlePark 1\n until skaters ~own 1";
/// Before it has begun.
inline constexpr const char* kLeaveBattle = "key escape\n tap btnYes\n until scene SoloPark 1";

/// For one who is no longer asked about playing with others.
inline constexpr const char* kToAmusementPark =
    "tap BtnMenu\n wait 0.5\n tap btnGoOther\n until widgets.btnTabToll true 10\n tap btnTabToll\n wait 0.3\n"
    "tap btnAmusementPark\n until scene AmusementPark 1";

}  // namespace tw
