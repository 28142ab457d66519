// What the members of a room send to each other: checked against the sender's rights, then passed on.

#include <algorithm>

#include "service/rooms/room_hub.hpp"

namespace tw::rooms {
namespace {

bool MayCreate(const RoomState& room, int player, int view) {
    const int creator = CreatorOf(view);
    const int serial = view % kViewsPerPlayer;
    // The serial is the view's place within its creator's block. Serial 0 is refused, and the
    // upper limit bounds how many objects one creator can have at a time, since a view that has an
    // owner cannot be taken again.
    const bool entitled = creator == player || (creator == kRoomAsCreator && player == room.Master());
    return entitled && serial >= 1 && serial <= kMaxObjectsPerCreator && room.OwnerOf(view) == 0;
}

bool HasPlaceFor(const RoomState& room, const Property& property) {
    // A full list still takes new values for the names it already has.
    return IsName(property.name) &&
           (room.FindProperty(property.name) || room.properties.size() < kMaxProperties);
}

}  // namespace

bool RoomHub::MayChange(Client& client) {
    if (!client.room) return false;
    // A player alone in a room has nobody to tell, so its changes are not counted. Going over this
    // limit ends the connection, while calls and streams over theirs are just dropped.
    if (client.room->members.size() > 1 && !Admit(changes_, client)) client.banished = Farewell::Misbehaved;
    return client.banished == Farewell::None;
}

void RoomHub::Take(Client& client, CloseRoom& close) {
    if (!MayChange(client) || client.room->state.Master() != client.number) return;
    client.room->state.open = false;
    TellOthers(client, close);
}

void RoomHub::Take(Client& client, SetProperties& change) {
    if (!MayChange(client) || client.room->state.Master() != client.number) return;
    SetProperties accepted;
    for (Property& property : change.properties) {
        // Checked inside the loop because a stored property may take the last place: with one left
        // and two new names, just the first is accepted.
        if (!HasPlaceFor(client.room->state, property)) continue;
        client.room->state.SetProperty(property);
        accepted.properties.push_back(std::move(property));
    }
    TellOthers(client, std::move(accepted));
}

void RoomHub::Take(Client& client, NetObject& object) {
    if (!MayChange(client) || !IsName(object.templateName)) return;
    if (!MayCreate(client.room->state, client.number, object.view)) return;
    // The room keeps its own copy, made before the object is moved into the notice below.
    client.room->state.objects.push_back(object);
    TellOthers(client, std::move(object));
}

void RoomHub::Take(Client& client, DestroyObject& destroy) {
    if (!MayChange(client) || client.room->state.OwnerOf(destroy.view) != client.number) return;
    client.room->state.RemoveObject(destroy.view);
    TellOthers(client, destroy);
}

void RoomHub::Take(Client& client, Call& call) {
    if (!client.room || client.room->members.size() < 2 || !Admit(calls_, client)) return;
    if (!IsName(call.name) || client.room->state.OwnerOf(call.view) == 0) return;
    // A member may call on a view that another one owns, so the caller's number is set here and
    // replaces whatever the packet said.
    call.sender = client.number;
    TellOthers(client, std::move(call));
}

void RoomHub::Take(Client& client, Stream& stream) {
    if (!client.room || client.room->members.size() < 2 || !Admit(streams_, client)) return;
    // Records of views that the sender does not own are taken out one by one, and the rest of the
    // stream still goes on.
    std::erase_if(stream.records, [&](const StreamRecord& record) {
        return client.room->state.OwnerOf(record.view) != client.number;
    });
    if (!stream.records.empty()) TellOthers(client, std::move(stream), Delivery::Latest);
}

}  // namespace tw::rooms
