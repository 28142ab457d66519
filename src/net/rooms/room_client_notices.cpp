// What a RoomClient makes of the server's notices. The listener may leave or disconnect from any
// event, so a notice that raises several looks again between them.

#include <algorithm>
#include <limits>
#include <utility>

#include "net/rooms/room_client.hpp"
#include "net/rooms/room_proof.hpp"

namespace tw::rooms {

// Reached only for events of the current server. During a move that is not yet returning, a closed
// or timed-out connection leads back to the first server through `ReturnHome`, and the listener
// hears of no ending unless that fails too.
void RoomClient::Handle(const TransportEvent& event) {
    switch (event.kind) {
        case TransportEvent::Kind::Connected: {
            linked_ = true;
            // A move brings a new connection, which needs a hello of its own.
            greeted_ = false;
            farewell_ = Farewell::None;
            break;
        }
        case TransportEvent::Kind::Received:
            // A packet that does not decode is skipped, and the connection goes on.
            if (auto notice = DecodeNotice(event.packet)) {
                std::visit([this](auto& message) { Take(message); }, *notice);
            }
            break;
        case TransportEvent::Kind::Closed:
            farewell_ = static_cast<Farewell>(event.detail);
            if (!ReturnHome()) End(DisconnectCause::ClosedByServer);
            break;
        // Ends the connection even in the middle of a move, and through `Abandon`, so that the
        // peer is dropped as well.
        case TransportEvent::Kind::Oversized: Abandon(DisconnectCause::ClosedByServer); break;
        case TransportEvent::Kind::TimedOut:
            if (!ReturnHome()) End(DisconnectCause::TimedOut);
            break;
    }
}

void RoomClient::Take(Challenge& challenge) {
    // The exchange marks the hello as said, so a second challenge on the same connection gets no
    // answer.
    if (!linked_ || std::exchange(greeted_, true)) return;
    Credential credential = settings_.credential();
    // The secret only goes into computing the answer to the nonce; the hello carries the user id
    // and that answer.
    Send(Hello{.gameVersion = gameVersion_,
               .userId = credential.userId,
               .answer = AnswerOf(KeyOf(credential.userId, credential.secret), challenge.nonce)});
    if (!places_.empty()) Send(rooms::LookFor{places_});
}

void RoomClient::Take(Lobby& lobby) {
    // A lobby reached by a move is only a stop on the way to the room, so the listener is not told
    // of it.
    if (move_ && state_ == ClientState::Joining) return Arrive(lobby);
    const bool left = state_ == ClientState::Leaving;
    if (!left && state_ != ClientState::Connecting) return;
    state_ = ClientState::InLobby;
    lobby_ = std::move(lobby);
    if (left) listener_.OnLeftRoom();
    // The state is checked again before each event: a listener that calls `JoinRoom` from
    // `OnLeftRoom` makes it Joining, and both lobby events are then skipped.
    if (state_ == ClientState::InLobby) listener_.OnJoinedLobby();
    if (state_ == ClientState::InLobby) listener_.OnReceivedRoomListUpdate();
}

void RoomClient::Take(Joined& joined) {
    // Keeps view numbers within int: even the highest player's number times kViewsPerPlayer leaves
    // at least kViewsPerPlayer of room for the serial.
    constexpr int kHighestNumber = std::numeric_limits<int>::max() / kViewsPerPlayer - 1;
    if (!JoiningRoom() || joined.playerNumber < 1 || joined.playerNumber > kHighestNumber) return;
    // The move has reached its room. From here on a lost server is reported as a disconnection,
    // since `ReturnHome` needs a move.
    move_.reset();
    state_ = ClientState::Joined;
    playerNumber_ = joined.playerNumber;
    // Copied, not moved: the loop below walks the notice's own list, while the listener may change
    // `room_` by creating or destroying objects, or by leaving.
    room_ = joined.room;
    listener_.OnJoinedRoom();
    for (const NetObject& object : joined.room.objects) {
        if (InRoom()) listener_.OnObjectCreated(object);
    }
}

void RoomClient::Take(Refused& refused) {
    if (!JoiningRoom() || Retry(refused)) return;
    const bool creating = state_ == ClientState::Creating;
    // Back in the lobby before the listener hears, so that it can ask for another room straight
    // from the event.
    state_ = ClientState::InLobby;
    if (creating) {
        listener_.OnCreateRoomFailed(refused.reason);
    } else {
        listener_.OnJoinRoomFailed(refused.reason);
    }
}

void RoomClient::Take(PlayerJoined& joined) {
    if (!InRoom()) return;
    room_.players.push_back(joined.player);
    listener_.OnPlayerConnected(joined.player);
}

void RoomClient::Take(PlayerLeft& left) {
    const auto found = std::ranges::find(room_.players, left.number, &Player::number);
    // Also covers being outside a room, where `room_` has no players.
    if (found == room_.players.end()) return;
    const Player player = *found;
    // Asked before the removal, after which `Master` can no longer name the leaver; the copy above
    // is likewise made while the entry exists.
    const bool wasMaster = room_.Master() == player.number;
    const std::vector<int> views = room_.RemovePlayer(player.number);

    if (wasMaster) listener_.OnMasterClientSwitched();
    if (InRoom()) listener_.OnPlayerDisconnected(player);
    for (const int view : views) {
        if (InRoom() && !room_.options.keepObjects) listener_.OnObjectDestroyed(view);
    }
}

void RoomClient::Take(rooms::CloseRoom&) {
    // Without the check, a notice that arrives after leaving would alter the empty room. The
    // listener gets no event for this.
    if (InRoom()) room_.open = false;
}

void RoomClient::Take(rooms::SetProperties& change) {
    if (!InRoom()) return;
    for (const Property& property : change.properties) room_.SetProperty(property);
}

void RoomClient::Take(NetObject& object) {
    // A view that already has an owner is a duplicate and is ignored, so each view stands for one
    // object.
    if (!InRoom() || room_.OwnerOf(object.view) != 0) return;
    room_.objects.push_back(object);
    listener_.OnObjectCreated(object);
}

void RoomClient::Take(rooms::DestroyObject& destroyed) {
    if (room_.OwnerOf(destroyed.view) == 0) return;
    room_.RemoveObject(destroyed.view);
    listener_.OnObjectDestroyed(destroyed.view);
}

void RoomClient::Take(Call& call) {
    // The object may have been destroyed, or the room left, while the call was on its way.
    if (room_.OwnerOf(call.view) != 0) listener_.OnCall(call);
}

void RoomClient::Take(Stream& stream) {
    for (const StreamRecord& record : stream.records) {
        // A record can overtake its object's creation, or trail the change that made it ours.
        const int owner = room_.OwnerOf(record.view);
        if (owner != 0 && owner != playerNumber_) listener_.OnStreamRecord(record);
    }
}

}  // namespace tw::rooms
