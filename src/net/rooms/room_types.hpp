#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What the rooms service and its clients talk about.
namespace tw::rooms {

using Float3 = std::array<float, 3>;
using Float4 = std::array<float, 4>;  ///< A rotation: x, y, z, w.

/// What a call, a stream record or a room property can carry. Floats are always finite.
using Value = std::variant<bool, int, float, std::string, Float3, Float4>;
using Values = std::vector<Value>;

/// An object's view number is its creator's number times this, plus a serial from 1. The room
/// itself counts as creator 0, so a newer player's objects always have the higher numbers.
inline constexpr int kViewsPerPlayer = 1000;
inline constexpr int kRoomAsCreator = 0;

constexpr int CreatorOf(int view) {
    return view / kViewsPerPlayer;
}

/// How often an owner sends the state of its objects.
inline constexpr int kStreamRecordsPerSecond = 20;

struct RoomOptions {
    int maxPlayers = 5;
    /// A leaving player's objects stay on the devices that have them, until each removes its own.
    /// Nobody drives them any more, so later joiners are not sent them.
    bool keepObjects = false;
};

/// One line of the lobby's list.
struct RoomListing {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool open = true;
};

struct Player {
    int number = 0;      ///< From 1, in the order of joining; never used twice in a room.
    std::string name;    ///< What the player calls itself.
    std::string userId;  ///< What the server found the player to be, from its credential.
};

struct Property {
    std::string name;
    Value value;
};

/// An object that exists on every device in the room.
struct NetObject {
    int view = 0;
    std::string templateName;
    Float3 position{};  ///< Where it was created.
    Float4 rotation{0, 0, 0, 1};
};

/// A named call on one object, for every other device in the room.
struct Call {
    int view = 0;
    std::string name;
    Values arguments;
    int sender = 0;  ///< Written by the server, whatever the sender claimed.
};

struct StreamRecord {
    int view = 0;
    Values values;
};

/// Why a room could not be created or joined.
enum class Refusal : std::uint8_t { Invalid, NameTaken, ServerFull, NoSuchRoom, RoomClosed, RoomFull };

std::string_view Name(Refusal refusal);

/// A room as the server holds it and as every member mirrors it.
struct RoomState {
    std::string name;
    RoomOptions options;
    bool open = true;
    std::vector<Player> players;  ///< By rising number.
    std::vector<Property> properties;
    std::vector<NetObject> objects;  ///< In the order of their creation.

    /// The lowest player number; 0 in an empty room.
    int Master() const;
    /// The player who drives that object, which is the master for the room's own; 0 for no object.
    int OwnerOf(int view) const;
    /// Null when there is none of that number.
    const Player* FindPlayer(int number) const;
    /// Null when there is none of that name.
    const Value* FindProperty(std::string_view propertyName) const;

    void SetProperty(const Property& property);
    void RemoveObject(int view);
    /// Removes the player with the objects that it created, and returns their view numbers.
    std::vector<int> RemovePlayer(int number);
};

}  // namespace tw::rooms
