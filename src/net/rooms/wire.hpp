#pragma once

#include <optional>
#include <span>

#include "net/rooms/room_types.hpp"

/// The packets of the rooms service. A packet is one message: its position in `Request` or `Notice`
/// as a byte, then its fields in order. Numbers are little-endian; texts (UTF-8) and lists follow
/// their 16-bit length; a value follows its position in `Value` as a byte.
namespace tw::rooms {

/// Raised with every change to the messages.
inline constexpr int kProtocolVersion = 4;

inline constexpr std::size_t kMaxNameBytes = 96;  ///< Of a room, player, property, template or call.
inline constexpr std::size_t kMaxTextBytes = 8 * 1024;
inline constexpr std::size_t kMaxCallBytes = 1024;
inline constexpr std::size_t kMaxStreamBytes = 1200;  ///< Fits one datagram, so it is never resent.
inline constexpr std::size_t kMaxRequestBytes = 16 * 1024;
inline constexpr std::size_t kMaxNoticeBytes = 1024 * 1024;
inline constexpr std::size_t kMaxProperties = 16;
inline constexpr int kMaxObjectsPerCreator = 24;
inline constexpr int kMaxPlayersPerRoom = 16;

inline bool IsName(std::string_view text) {
    return !text.empty() && text.size() <= kMaxNameBytes;
}

// From a client.

struct Hello {
    int protocol = kProtocolVersion;
    std::string gameVersion;  ///< Only players of one version meet.
    std::string userId;
    /// Proves the player on this connection alone: see room_proof.hpp.
    std::string answer;
};

struct CreateRoom {
    std::string name;
    RoomOptions options;
    std::string playerName;
    /// Made on this server, whatever room of its place another holds: the device could not get there.
    bool here = false;
};

struct JoinRoom {
    std::string name;
    std::string playerName;
};

struct LeaveRoom {};

/// The starts of the room names that the game will look for in its next lobbies, each ending with
/// "_": a lobby lists, for each, the room that a game picks there. Sent after `Hello` or before
/// `LeaveRoom`.
struct LookFor {
    std::vector<std::string> places;
};
inline constexpr std::size_t kMaxPlacesLookedFor = 32;

// From a client, and passed on to the rest of its room. `NetObject` and `Call` travel like this too.

struct CloseRoom {};

struct SetProperties {
    std::vector<Property> properties;
};

struct DestroyObject {
    int view = 0;
};

struct Stream {
    std::vector<StreamRecord> records;
};

// From the server.

/// Sent as a connection opens; its hello answers it.
struct Challenge {
    std::string nonce;
};

/// Answers `Hello` and `LeaveRoom`. Where the server shares its rooms with other processes, it lists
/// only the rooms that were looked for, each place's oldest open one with a free place (or else its
/// oldest open one), the oldest first.
struct Lobby {
    int playersOnline = 0;
    std::vector<RoomListing> rooms;
};

/// Answers `CreateRoom` and `JoinRoom`.
struct Joined {
    int playerNumber = 0;
    RoomState room;
};

/// Answers `CreateRoom` and `JoinRoom`.
struct Refused {
    Refusal reason = Refusal::Invalid;
};

/// Answers `CreateRoom` and `JoinRoom`: the room is held by another server, which a client reaches at
/// `address` ("HOST:PORT") to join it there. For a creation it names the room that was made first.
struct Elsewhere {
    std::string room;
    std::string address;
};

struct PlayerJoined {
    Player player;
};

struct PlayerLeft {
    int number = 0;
};

/// Why the server ended a connection. It travels with the end, so a client can say what went wrong.
enum class Farewell : std::uint32_t {
    None,           ///< No reason given: the server stopped, or the client asked.
    NoHello,        ///< A valid hello did not come in time.
    Unproven,       ///< The hello's protocol, version or credential would not do.
    TooManySilent,  ///< Too many connections from its block of addresses, or hellos from anywhere, wait.
    Oversized,      ///< A packet was larger than the server takes.
    Misbehaved,     ///< Something that only a broken or hostile client sends.
    Crowded,        ///< It waited long in the lobby while its block of addresses held many others.
};

std::string_view Name(Farewell farewell);

/// Larger than any packet of its kind may be: the server ends the sender of such a packet, which
/// would otherwise be lost.
bool IsOversizedRequest(std::span<const std::uint8_t> packet);

using Request = std::variant<Hello, CreateRoom, JoinRoom, LeaveRoom, CloseRoom, SetProperties, NetObject,
                             DestroyObject, Call, Stream, LookFor>;
using Notice = std::variant<Lobby, Joined, Refused, PlayerJoined, PlayerLeft, CloseRoom, SetProperties,
                            NetObject, DestroyObject, Call, Stream, Elsewhere, Challenge>;

using Packet = std::vector<std::uint8_t>;

Packet EncodeRequest(const Request& request);
Packet EncodeNotice(const Notice& notice);

/// Empty for a packet that is cut short or too long, or that holds an unknown kind, a float that
/// is not finite, or a text that is overlong or not UTF-8.
std::optional<Request> DecodeRequest(std::span<const std::uint8_t> packet);
std::optional<Notice> DecodeNotice(std::span<const std::uint8_t> packet);

}  // namespace tw::rooms
