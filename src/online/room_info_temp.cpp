/*
 * Fills one room entry and logs it.
 */
#include "online/room_info_temp.hpp"

#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"

namespace tw {

// IsBattle reads the member RoomName, initialised before it, because `n` has been moved from.
RoomInfoTemp::RoomInfoTemp(std::string n, int c, bool iso)
    : RoomName(std::move(n)), CountPlayers(c), IsOpen(iso), IsBattle(text::Contains(RoomName, "battle_")) {
    log::Info("RoomName:{} /playerCount:{} /isOpen:{}", RoomName, c, iso ? "True" : "False");
}

}  // namespace tw
