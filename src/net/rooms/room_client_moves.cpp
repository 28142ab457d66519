// Servers that share a directory send a device to the one that holds the room that it asked for. The
// connection moves there, says hello as it did to the first, and asks again; the listener hears only
// of the room being joined, or not.

#include <stdexcept>
#include <utility>

#include "net/rooms/room_client.hpp"

namespace tw::rooms {
namespace {

/// Servers whose directories disagree for a moment must not pass a device round for ever.
constexpr int kMaxHops = 3;
/// Long enough for the directory to drop a server that cannot be reached.
constexpr auto kFailedMoveMemory = std::chrono::seconds(30);
/// A live server connects and challenges at once. One that was killed or stands still stays listed
/// for a few seconds yet, and the device goes home well before it would take that server for gone.
constexpr auto kChallengePatience = std::chrono::milliseconds(1500);

}  // namespace

void RoomClient::Take(Elsewhere& elsewhere) {
    if (!JoiningRoom()) return;
    const bool create = state_ == ClientState::Creating || (move_ && move_->create);
    const bool away = move_.has_value();
    move_ = Move{.room = std::move(elsewhere.room), .create = create, .hops = move_ ? move_->hops + 1 : 1};
    const ClientSettings there = ClientSettings::ForAddress(elsewhere.address);
    const bool failedThere = elsewhere.address == failedAddress_ &&
                             std::chrono::steady_clock::now() - failedAt_ < kFailedMoveMemory;
    if (move_->hops > kMaxHops || there.host.empty() || failedThere) {
        failedAddress_ = elsewhere.address;
        failedAt_ = std::chrono::steady_clock::now();
        move_->returning = true;
        // Already home: it makes its room here, or hears that the room could not be joined.
        if (!away) return Arrive(lobby_);
        transport_->Drop(server_);
        state_ = ClientState::Joining;
        if (!ConnectTo(settings_.host, settings_.port)) End(DisconnectCause::Unreachable);
        return;
    }

    transport_->Close(server_);
    state_ = ClientState::Joining;
    address_ = elsewhere.address;
    move_->challengedBy = std::chrono::steady_clock::now() + kChallengePatience;
    if (!ConnectTo(there.host, there.port) && !ReturnHome()) End(DisconnectCause::Unreachable);
}

bool RoomClient::ConnectTo(const std::string& host, std::uint16_t port) {
    linked_ = false;
    try {
        server_ = transport_->Connect(host, port);
        return true;
    } catch (const std::runtime_error&) {
        server_ = 0;
        return false;
    }
}

bool RoomClient::ReturnHome() {
    // Only a move that has not reached its room: a server that goes while it has us is lost as any other.
    if (!move_ || std::exchange(move_->returning, true)) return false;
    failedAddress_ = address_;
    failedAt_ = std::chrono::steady_clock::now();
    transport_->Drop(server_);
    return ConnectTo(settings_.host, settings_.port);
}

void RoomClient::HurryMove() {
    const bool challenged = linked_ && greeted_;
    if (!move_ || move_->returning || challenged || std::chrono::steady_clock::now() < move_->challengedBy)
        return;
    if (!ReturnHome()) End(DisconnectCause::Unreachable);
}

void RoomClient::GiveUpMove() {
    const bool create = move_->create;
    move_.reset();
    state_ = ClientState::InLobby;
    if (create) {
        listener_.OnCreateRoomFailed(Refusal::NoSuchRoom);
    } else {
        listener_.OnJoinRoomFailed(Refusal::NoSuchRoom);
    }
}

void RoomClient::Arrive(Lobby& lobby) {
    if (&lobby != &lobby_) lobby_ = std::move(lobby);
    if (!move_->returning) return Send(rooms::JoinRoom{move_->room, playerName_});
    // The join fails as a join of a room that has gone does, and the game makes one of its own.
    if (!move_->create) return GiveUpMove();
    move_.reset();
    state_ = ClientState::Creating;
    asked_->here = true;
    Send(*asked_);
}

bool RoomClient::Retry(Refused& /*refused*/) {
    if (!move_ || !move_->create || state_ != ClientState::Joining) {
        move_.reset();
        return false;
    }
    // The room that was made first has filled or gone: the new one is made here instead.
    state_ = ClientState::Creating;
    Send(*asked_);
    return true;
}

}  // namespace tw::rooms
