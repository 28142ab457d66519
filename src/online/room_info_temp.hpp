#pragma once

#include <string>

namespace tw {

/// One entry of the room list, as it last arrived.
struct RoomInfoTemp {
    RoomInfoTemp(std::string n, int c, bool iso);

    std::string RoomName;
    int CountPlayers;
    bool IsOpen;  ///< It takes new players.
    bool IsBattle;
};

}  // namespace tw
