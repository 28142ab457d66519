/*
 * Names refusals and keeps a room's players, properties and objects in plain vectors that are
 * searched from the front. Ownership is not stored: it is worked out on each call from the view
 * number and the player list, so it moves by itself when the master leaves.
 */
#include "net/rooms/room_types.hpp"

#include <algorithm>

namespace tw::rooms {

std::string_view Name(Refusal refusal) {
    switch (refusal) {
        case Refusal::Invalid: return "Invalid";
        case Refusal::NameTaken: return "NameTaken";
        case Refusal::ServerFull: return "ServerFull";
        case Refusal::NoSuchRoom: return "NoSuchRoom";
        case Refusal::RoomClosed: return "RoomClosed";
        case Refusal::RoomFull: return "RoomFull";
    }
    return "Unknown";
}

int RoomState::Master() const {
    return players.empty() ? 0 : players.front().number;
}

int RoomState::OwnerOf(int view) const {
    if (std::ranges::find(objects, view, &NetObject::view) == objects.end()) return 0;
    // View 3002 has creator 3, who owns it; view 7 has creator 0, the room, so it falls to the
    // master.
    return CreatorOf(view) == kRoomAsCreator ? Master() : CreatorOf(view);
}

const Player* RoomState::FindPlayer(int number) const {
    const auto found = std::ranges::find(players, number, &Player::number);
    return found == players.end() ? nullptr : &*found;
}

const Value* RoomState::FindProperty(std::string_view propertyName) const {
    const auto found = std::ranges::find(properties, propertyName, &Property::name);
    return found == properties.end() ? nullptr : &found->value;
}

void RoomState::SetProperty(const Property& property) {
    const auto found = std::ranges::find(properties, property.name, &Property::name);
    if (found == properties.end()) {
        properties.push_back(property);
    } else {
        found->value = property.value;
    }
}

void RoomState::RemoveObject(int view) {
    std::erase_if(objects, [&](const NetObject& object) { return object.view == view; });
}

std::vector<int> RoomState::RemovePlayer(int number) {
    std::erase_if(players, [&](const Player& player) { return player.number == number; });
    // The views are collected first because RemoveObject erases from the list being walked. A
    // number of 0 would match the room's own objects.
    std::vector<int> views;
    for (const NetObject& object : objects) {
        if (CreatorOf(object.view) == number) views.push_back(object.view);
    }
    for (const int view : views) RemoveObject(view);
    return views;
}

}  // namespace tw::rooms
