#pragma once

namespace tw {

class UIReplay;
class Widget;

/// The tiles of the replay screen's two lists.
void RegisterVideoTiles();

// Its two panels. Each lies in a room below the buttons along the top.

void AddVideoSlots(Widget& room, UIReplay& ui);
void AddSharedVideos(Widget& room, UIReplay& ui);

}  // namespace tw
