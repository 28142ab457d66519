// How the room's events reach the components of the current scene.

#include "engine/platform/log.hpp"
#include "engine/scene/runtime.hpp"
#include "online/rooms/net_view.hpp"
#include "online/rooms/rooms_link.hpp"

namespace tw {
namespace {

using rooms::RoomEvents;

// Reaches the objects of the current scene only. Those that a listener appends during the event
// lie beyond `count` and do not hear it.
void Announce(const std::function<void(RoomEvents&)>& event) {
    const auto& objects = Runtime::Current().CurrentScene().Objects();
    // By index, and no further than the present end: listeners create objects.
    for (std::size_t i = 0, count = objects.size(); i < count; ++i) {
        objects[i]->Notify([&](Component& component) {
            if (auto* listener = dynamic_cast<RoomEvents*>(&component)) event(*listener);
        });
    }
}

/// The server's own word for why it ended the connection, for whoever reads the log.
void LogFarewell(const rooms::RoomClient& client) {
    if (client.LastFarewell() != rooms::Farewell::None)
        log::Info("The rooms service ended the connection: {}", rooms::Name(client.LastFarewell()));
}

}  // namespace

void RoomsLink::OnFailedToConnectToRooms(rooms::DisconnectCause cause) {
    LogFarewell(client_);
    Announce([&](RoomEvents& listener) { listener.OnFailedToConnectToRooms(cause); });
}

// Goes through Depart rather than Announce, because losing the connection also ends the room's
// hold on its objects.
void RoomsLink::OnDisconnectedFromRooms(rooms::DisconnectCause cause) {
    LogFarewell(client_);
    Depart([&](RoomEvents& listener) { listener.OnDisconnectedFromRooms(cause); });
}

void RoomsLink::OnJoinedLobby() {
    // A pointer to a member function serves as the event here: std::function calls it on the
    // listener it is given.
    Announce(&RoomEvents::OnJoinedLobby);
}

void RoomsLink::OnReceivedRoomListUpdate() {
    Announce(&RoomEvents::OnReceivedRoomListUpdate);
}

void RoomsLink::OnJoinedRoom() {
    // Noted on joining for Depart to use, which therefore need not ask the client about a room
    // that is ending.
    keepsObjects_ = client_.Room().options.keepObjects;
    Announce(&RoomEvents::OnJoinedRoom);
}

void RoomsLink::OnCreateRoomFailed(rooms::Refusal reason) {
    Announce([&](RoomEvents& listener) { listener.OnCreateRoomFailed(reason); });
}

void RoomsLink::OnJoinRoomFailed(rooms::Refusal reason) {
    Announce([&](RoomEvents& listener) { listener.OnJoinRoomFailed(reason); });
}

void RoomsLink::OnLeftRoom() {
    Depart(&RoomEvents::OnLeftRoom);
}

void RoomsLink::OnPlayerConnected(const rooms::Player& player) {
    Announce([&](RoomEvents& listener) { listener.OnPlayerConnected(player); });
}

void RoomsLink::OnPlayerDisconnected(const rooms::Player& player) {
    Announce([&](RoomEvents& listener) { listener.OnPlayerDisconnected(player); });
}

void RoomsLink::OnMasterClientSwitched() {
    // Only the room's objects change hands with the master; players' objects keep their owner.
    // This comes before the announcement, so that listeners already see the new IsMine.
    for (const auto& [viewId, view] : views_) {
        if (view && view->IsRoomObject()) UpdateOwner(*view);
    }
    Announce(&RoomEvents::OnMasterClientSwitched);
}

void RoomsLink::Depart(const std::function<void(RoomEvents&)>& event) {
    // Listeners hear of the end while the views are still linked and their objects still exist.
    Announce(event);
    // Starts from the first entry each time instead of holding an iterator, since destroying one
    // object may release others.
    while (!views_.empty()) {
        NetView* view = Release(views_.begin()->first);
        // Kept objects stay in the scene without a link, so their calls go nowhere.
        // `outlivesWithdrawal` does not count here: without `keepObjects` such copies are
        // destroyed too.
        if (view && !keepsObjects_) view->Object().Destroy();
    }
}

}  // namespace tw
