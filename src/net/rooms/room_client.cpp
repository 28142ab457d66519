/*
 * Runs one device's side of the rooms connection as a state machine: requests check `state_`,
 * change it or the local `room_` at once, and go out through `transport_`. `Poll` drives the rest,
 * passing events of the current `server_` to `Handle`, which advances the state and calls the
 * listener. A connection that is over goes through `End`, which only queues the news;
 * `ReportEndings` delivers it from inside `Poll`. A state other than Idle implies that
 * `transport_` exists, and `Send` and `Abandon` rely on this.
 */
#include "net/rooms/room_client.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/text.hpp"

namespace tw::rooms {
namespace {

// The one in use, and earlier ones that are still saying goodbye.
constexpr int kMaxConnections = 16;

}  // namespace

std::string_view Name(ClientState state) {
    // Indexed by the enumerator's value, so the names must stay in the enum's order and grow with
    // it.
    constexpr std::string_view kNames[] = {"Idle",    "Connecting", "InLobby", "Creating",
                                           "Joining", "Joined",     "Leaving"};
    return kNames[static_cast<int>(state)];
}

std::string_view Name(DisconnectCause cause) {
    constexpr std::string_view kNames[] = {"Asked", "Unreachable", "TimedOut", "ClosedByServer"};
    return kNames[static_cast<int>(cause)];
}

// Yields an empty host when the port is unusable, and `Connect` then fails as Unreachable.
// "HOST:70000/x" loses its path, 70000 exceeds 65535, and the default settings come back; text
// that is no number becomes 0 and fares the same.
ClientSettings ClientSettings::ForAddress(std::string_view address) {
    // Chosen before the scheme is cut off, since the scheme decides it: 443 for https, 80 for http
    // or none.
    const int usualPort = address.starts_with("https://") ? 443 : 80;
    if (const auto scheme = address.find("://"); scheme != address.npos) address.remove_prefix(scheme + 3);
    address = address.substr(0, address.find('/'));
    const auto colon = address.rfind(':');
    const int port =
        colon == address.npos ? usualPort : text::ParseInt(address.substr(colon + 1)).value_or(0);
    if (port <= 0 || port > UINT16_MAX) return {};
    return {.host = std::string(address.substr(0, colon)), .port = static_cast<std::uint16_t>(port)};
}

RoomClient::RoomClient(ClientSettings settings, RoomListener& listener)
    : settings_(std::move(settings)), listener_(listener) {}

// Calls no listener, so endings still queued here go unheard.
RoomClient::~RoomClient() = default;

void RoomClient::Poll(std::chrono::milliseconds wait) {
    if (state_ != ClientState::Idle && !settings_.isReachable()) Abandon(DisconnectCause::Unreachable);
    ReportEndings();
    // Comes after the endings, since a `Connect` that failed at once may have left one without any
    // peer. With no peers it returns without waiting.
    if (!transport_ || transport_->PeerCount() == 0) return;
    for (const TransportEvent& event : transport_->Service(wait)) {
        // Compared afresh for each event: a handler may end the connection or move to another
        // server, and what remains in the batch from the old peer must then be ignored.
        if (event.peer == server_) Handle(event);
    }
    // After the events, so that a challenge that arrived in this very poll still counts against
    // the deadline.
    HurryMove();
    ReportEndings();
    Flush();
}

void RoomClient::Flush() {
    if (transport_) transport_->Flush();
}

bool RoomClient::AnswerOutstanding() const {
    // The current connection is itself a peer, so only peers beyond it are closing ones: with
    // `server_` set, a count of 2 means one goodbye is still under way.
    const std::size_t inUse = server_ == 0 ? 0 : 1;
    const bool sayingGoodbye = transport_ && transport_->PeerCount() > inUse;
    return sayingGoodbye || JoiningRoom() || state_ == ClientState::Connecting ||
           state_ == ClientState::Leaving;
}

// True means only that the attempt was taken up. A failure, even an immediate one, reaches the
// listener at the next poll.
bool RoomClient::Connect(std::string gameVersion) {
    if (state_ != ClientState::Idle) return false;
    // Set before anything can fail, because `End` reads it to tell a failed connection from a lost
    // one.
    state_ = ClientState::Connecting;
    farewell_ = Farewell::None;
    gameVersion_ = std::move(gameVersion);
    if (settings_.host.empty() || !settings_.isReachable()) {
        End(DisconnectCause::Unreachable);
        return true;
    }
    try {
        // A port that nothing uses any more gets a successor: an abandoned attempt may still reach a
        // server that was stalled, whose answer to it would otherwise end this one.
        if (!transport_ || transport_->PeerCount() == 0) {
            transport_ = std::make_unique<Transport>(TransportSettings{.maxPeers = kMaxConnections,
                                                                       .maxIncomingBytes = kMaxNoticeBytes,
                                                                       .timeout = settings_.timeout});
        }
        server_ = transport_->Connect(settings_.host, settings_.port);
    } catch (const std::runtime_error&) {
        End(DisconnectCause::Unreachable);
    }
    return true;
}

void RoomClient::Disconnect() {
    if (state_ == ClientState::Idle) return;
    // Before the server has accepted the connection there is nobody to take leave of, so the
    // attempt is just dropped.
    if (!linked_) return Abandon(DisconnectCause::Asked);
    transport_->Close(server_);
    // Sends the goodbye now, as the caller may not poll again soon.
    Flush();
    End(DisconnectCause::Asked);
}

bool RoomClient::CreateRoom(std::string name, RoomOptions options) {
    if (state_ != ClientState::InLobby) return false;
    state_ = ClientState::Creating;
    // Kept after sending: if the server points to a room elsewhere that then cannot be joined, the
    // same request is sent again from here.
    asked_ = rooms::CreateRoom{std::move(name), options, playerName_};
    Send(*asked_);
    return true;
}

bool RoomClient::JoinRoom(std::string name) {
    if (state_ != ClientState::InLobby) return false;
    state_ = ClientState::Joining;
    Send(rooms::JoinRoom{std::move(name), playerName_});
    return true;
}

bool RoomClient::LeaveRoom() {
    if (!InRoom()) return false;
    // The room is gone locally before the server answers, so notices about it that are still on
    // their way find no room and are ignored.
    ForgetRoom(ClientState::Leaving);
    // Must precede the leave request, whose answer is the lobby that these places apply to.
    if (!places_.empty()) Send(rooms::LookFor{places_});
    Send(rooms::LeaveRoom{});
    return true;
}

bool RoomClient::CloseRoom() {
    if (!IsMaster()) return false;
    room_.open = false;
    Send(rooms::CloseRoom{});
    return true;
}

bool RoomClient::SetProperties(std::vector<Property> properties) {
    if (!IsMaster()) return false;
    // Applied here before the list is moved into the request.
    for (const Property& property : properties) room_.SetProperty(property);
    Send(rooms::SetProperties{std::move(properties)});
    return true;
}

int RoomClient::CreateObject(std::string templateName, Float3 position, Float4 rotation) {
    return InRoom() ? Create(playerNumber_, {0, std::move(templateName), position, rotation}) : 0;
}

int RoomClient::CreateRoomObject(std::string templateName, Float3 position, Float4 rotation) {
    return IsMaster() ? Create(kRoomAsCreator, {0, std::move(templateName), position, rotation}) : 0;
}

bool RoomClient::DestroyObject(int view) {
    if (!Owns(view)) return false;
    room_.RemoveObject(view);
    Send(rooms::DestroyObject{view});
    return true;
}

bool RoomClient::SendCall(int view, std::string name, Values arguments) {
    // An unknown view has owner 0. Outside a room `room_` is empty, so this check covers that case
    // too.
    if (room_.OwnerOf(view) == 0) return false;
    const Packet packet = EncodeRequest(Call{view, std::move(name), std::move(arguments)});
    if (packet.size() > kMaxCallBytes) return false;
    // Alone in the room, the call still counts as made but nothing is sent; the size check comes
    // first, so an oversized call fails either way.
    if (HasCompany()) transport_->Send(server_, packet, Delivery::Reliable);
    return true;
}

void RoomClient::SendStream(std::vector<StreamRecord> records) {
    if (!HasCompany() || records.empty()) return;
    transport_->Send(server_, EncodeRequest(Stream{std::move(records)}), Delivery::Latest);
}

void RoomClient::Send(const Request& request) {
    transport_->Send(server_, EncodeRequest(request), Delivery::Reliable);
}

// Takes the creator's lowest free serial, so numbers of destroyed objects are used again. Player
// 2's first object gets 2 * kViewsPerPlayer + 1. Returns 0, sending nothing, when all serials are
// taken.
int RoomClient::Create(int creator, NetObject object) {
    for (int serial = 1; serial <= kMaxObjectsPerCreator; ++serial) {
        object.view = creator * kViewsPerPlayer + serial;
        if (room_.OwnerOf(object.view) != 0) continue;
        room_.objects.push_back(object);
        Send(object);
        return object.view;
    }
    return 0;
}

void RoomClient::ForgetRoom(ClientState next) {
    state_ = next;
    room_ = {};
    playerNumber_ = 0;
}

void RoomClient::Abandon(DisconnectCause cause) {
    transport_->Drop(server_);
    End(cause);
}

void RoomClient::End(DisconnectCause cause) {
    // Must read `state_` before `ForgetRoom` makes it Idle. Losing the server while Connecting is
    // a failure to connect, but the game's own `Disconnect` in that state is reported as a
    // disconnection.
    endings_.push_back({cause, state_ == ClientState::Connecting && cause != DisconnectCause::Asked});
    server_ = 0;
    linked_ = false;
    move_.reset();
    ForgetRoom(ClientState::Idle);
}

void RoomClient::ReportEndings() {
    // Only those that are known now: a listener that retries and fails again waits for its turn.
    for (auto count = endings_.size(); count > 0; --count) {
        const Ending ending = endings_.front();
        // Removed before the listener is called, since it may queue further endings through
        // `Connect` or `Disconnect`.
        endings_.pop_front();
        if (ending.failedToConnect) {
            listener_.OnFailedToConnectToRooms(ending.cause);
        } else {
            listener_.OnDisconnectedFromRooms(ending.cause);
        }
    }
}

}  // namespace tw::rooms
