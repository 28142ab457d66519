#pragma once

#include <optional>

#include "scenes/kit/kit.hpp"

namespace tw {

class Scene;
class Skater;
class TimeManager;
class UIBattle;
struct ParkScene;

UIBattle& AddBattleScreen(ParkScene& park, TimeManager& clock);

// Its two pages, and what they share with the live ranking.

void AddEntryList(Widget& screen, UIBattle& ui);
void AddBattleResult(Widget& screen, UIBattle& ui);

/// The box that the skater's floating name and place cover on the canvas, if they are in sight.
std::optional<Box> OwnTagsOnCanvas(Scene& scene, const Skater& own, Vec2 canvasSize);
/// Moves the countdown and the combo's popups up or down, out of the way of the player's own tags.
void KeepClearOfOwnTags(Widget& screen, Label& countdown, Widget& combo);

/// Gold, silver and bronze for the places 1 to 3.
Color MedalColor(int place);

/// Outlines the row while the rules write its name in the player's own colour.
void MarkWhenOwn(Panel& row, const Label& name);

}  // namespace tw
