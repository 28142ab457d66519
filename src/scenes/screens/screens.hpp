#pragma once

namespace tw {

struct ParkScene;

/// The hub and every screen of a park scene. The camera, the park and the connector come before.
void AddScreens(ParkScene& park);

// Each builds one screen's widgets, and gives the screen and the hub to each other.

void AddRunScreen(ParkScene& park);
void AddReplayScreen(ParkScene& park);
void AddMainMenu(ParkScene& park);
void AddBattleCard(ParkScene& park);
void AddHeader(ParkScene& park);
void AddTrickScreen(ParkScene& park);
void AddDrawShow(ParkScene& park);
void AddLookScreen(ParkScene& park);
void AddParkBrowser(ParkScene& park);
void AddVisitorList(ParkScene& park);
void AddOwnerCard(ParkScene& park);
void AddExScreen(ParkScene& park);
void AddSettingsScreen(ParkScene& park);
/// The map and the card.
void AddMissionMap(ParkScene& park);
/// The clock, and the result, award and offer panels.
void AddMissionRun(ParkScene& park);
void AddDialog(ParkScene& park);
void AddAdClip(ParkScene& park);
void AddParkEditorScreen(ParkScene& park);

// The items of lists.

void RegisterParkCellTemplate();
void RegisterVisitorBarTemplate();

}  // namespace tw
