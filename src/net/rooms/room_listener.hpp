#pragma once

#include "net/rooms/room_types.hpp"

namespace tw::rooms {

enum class DisconnectCause {
    Asked,           ///< The game itself disconnected.
    Unreachable,     ///< No network, or an unknown host.
    TimedOut,        ///< The server does not answer.
    ClosedByServer,  ///< It shut down, or would not have this client.
};

std::string_view Name(DisconnectCause cause);

/// What happens to the connection and the room. A listener may call its client from any of these.
class RoomEvents {
public:
    virtual ~RoomEvents() = default;

    /// The lobby was never reached. No disconnection is reported as well.
    virtual void OnFailedToConnectToRooms(DisconnectCause /*cause*/) {}
    virtual void OnDisconnectedFromRooms(DisconnectCause /*cause*/) {}

    virtual void OnJoinedLobby() {}
    /// Follows every `OnJoinedLobby`.
    virtual void OnReceivedRoomListUpdate() {}

    /// Comes before the objects that the room already has.
    virtual void OnJoinedRoom() {}
    virtual void OnCreateRoomFailed(Refusal /*reason*/) {}
    virtual void OnJoinRoomFailed(Refusal /*reason*/) {}
    /// Comes before `OnJoinedLobby`.
    virtual void OnLeftRoom() {}

    virtual void OnPlayerConnected(const Player& /*player*/) {}
    /// Comes before the player's objects are destroyed.
    virtual void OnPlayerDisconnected(const Player& /*player*/) {}
    /// Comes before the old master's `OnPlayerDisconnected`, so that the new one has taken up the
    /// room's books by the time it must strike the leaver from them.
    virtual void OnMasterClientSwitched() {}
};

/// All that a RoomClient reports: the room's events, and what other devices do with its objects.
class RoomListener : public RoomEvents {
public:
    virtual void OnObjectCreated(const NetObject& /*object*/) {}
    virtual void OnObjectDestroyed(int /*view*/) {}
    virtual void OnCall(const Call& /*call*/) {}
    virtual void OnStreamRecord(const StreamRecord& /*record*/) {}
};

}  // namespace tw::rooms
