#pragma once

#include "scenes/kit/kit.hpp"

namespace tw {

class TimeManager;
class UIBattle;
struct ParkScene;

UIBattle& AddBattleScreen(ParkScene& park, TimeManager& clock);

// Its two pages, and what they share with the live ranking.

void AddEntryList(Widget& screen, UIBattle& ui);
void AddBattleResult(Widget& screen, UIBattle& ui);

/// Gold, silver and bronze for the places 1 to 3.
Color MedalColor(int place);

/// Outlines the row while the rules write its name in the player's own colour.
void MarkWhenOwn(Panel& row, const Label& name);

}  // namespace tw
