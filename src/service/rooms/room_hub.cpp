/*
 * Runs the rooms one pass at a time: Serve collects the transport's events, hands packets to
 * Receive, and then does the work that falls due by the clock. Requests other than the hello reach
 * their Take overloads only once the hello is proven. Entry into a room goes through MakeOrJoin or
 * Join to Enter, and with a directory it may first wait in pending_ for an answer. Handlers end a
 * connection by setting client.banished, which Receive acts on.
 */
#include "service/rooms/room_hub.hpp"

#include <algorithm>
#include <utility>

namespace tw::rooms {
namespace {

// Keeps every view number within 32 bits.
constexpr int kMaxJoinsPerRoom = 1'000'000;

constexpr std::int64_t kSweepIntervalMs = 60'000;

}  // namespace

RoomHub::RoomHub(const std::string& host, std::uint16_t port, const ServerSettings& settings)
    : settings_(settings),
      transport_({.listenAddress = host,
                  .listenPort = port,
                  .maxPeers = settings.maxPlayers,
                  .maxPeersPerAddress = settings.maxPlayersPerAddress,
                  .maxIncomingBytes = kMaxRequestBytes,
                  .timeout = settings.timeout,
                  .maxHandshakesPerBlock = settings.maxSilentPerBlock}),
      directory_(settings.directory),
      address_(settings.address.empty() ? ListeningAddress(host, transport_.Port()) : settings.address) {}

void RoomHub::Serve(std::chrono::milliseconds wait) {
    const std::vector<TransportEvent> events = transport_.Service(wait);
    // Read once, after the wait, so that the whole pass measures limits and patience from the same
    // moment.
    nowMs_ = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    for (const TransportEvent& event : events) {
        switch (event.kind) {
            case TransportEvent::Kind::Connected:
                if (door_.Open(event.peer, event.detail, nowMs_)) clients_[event.peer] = {.peer = event.peer};
                break;
            case TransportEvent::Kind::Received: Receive(event.peer, event.packet); break;
            case TransportEvent::Kind::Oversized: Banish(event.peer, Farewell::Oversized); break;
            case TransportEvent::Kind::Closed:
            case TransportEvent::Kind::TimedOut: Remove(event.peer); break;
        }
    }
    const bool proofs = TakeProofs();
    for (const PeerId peer : door_.Silent(nowMs_)) Banish(peer, Farewell::NoHello);
    EndCrowdedLobbies();
    // ShareRooms stands first because || would skip it whenever proofs is true, and it has to run
    // on each pass. It follows TakeProofs so that lobbies queued by hellos proven just now are
    // looked up at once.
    const bool answered = (directory_ && ShareRooms()) || proofs;
    if (!events.empty() || answered) transport_.Flush();
    SweepLimiters();
}

void RoomHub::Receive(PeerId peer, const Packet& packet) {
    const auto found = clients_.find(peer);
    // The events were collected before the first was handled, so a peer banished by an earlier
    // packet of the batch can still have packets here.
    if (found == clients_.end()) return;
    Client& client = found->second;
    if (door_.IsProving(peer)) {
        if (!door_.Hold(peer, packet)) Banish(peer, Farewell::Misbehaved);
        return;
    }

    auto request = DecodeRequest(packet);
    // A packet that cannot be decoded and is not oversized is ignored when it comes from a proven
    // client, but ends the connection of one whose hello is not yet proven.
    if (!request && IsOversizedRequest(packet)) {
        client.banished = Farewell::Oversized;
    } else if (!client.gameVersion && !(request && std::holds_alternative<Hello>(*request))) {
        client.banished = Farewell::Unproven;
    } else if (request) {
        std::visit([&](auto& message) { Take(client, message); }, *request);
    }
    // Banish erases the client that `client` refers to, so handlers only set the flag and the
    // removal waits until they have returned.
    if (client.banished != Farewell::None) Banish(peer, client.banished);
}

void RoomHub::Banish(PeerId peer, Farewell farewell) {
    transport_.Drop(peer, static_cast<std::uint32_t>(farewell));
    Remove(peer);
}

void RoomHub::Remove(PeerId peer) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    door_.Close(peer);
    // Leave needs the client still whole, to tell the others its number and take it out of the
    // room, so the erase comes last. Entries of pending_ that name the peer stay, and the peer is
    // passed over when their answer comes.
    Leave(found->second);
    clients_.erase(found);
}

bool RoomHub::TakeProofs() {
    bool told = false;
    for (RoomDoor::Verdict& verdict : door_.TakeVerdicts()) {
        const PeerId peer = verdict.peer;
        if (!verdict.proven) {
            Banish(peer, Farewell::Unproven);
            continue;
        }
        Client& client = clients_.at(peer);
        // The version must be set before the held packets are replayed, since Receive banishes a
        // client without one for anything but a hello.
        client.gameVersion = std::move(verdict.proven->gameVersion);
        client.userId = std::move(verdict.proven->userId);
        client.inLobbySinceMs = nowMs_;
        SendLobby(client);
        told = true;
        for (const Packet& packet : verdict.held) {
            if (!clients_.contains(peer)) break;  // Banished by what it sent before.
            Receive(peer, packet);
        }
    }
    return told;
}

void RoomHub::EndCrowdedLobbies() {
    if (!door_.CrowdsDue(nowMs_)) return;
    std::vector<RoomDoor::Idler> lobby;
    for (const auto& [peer, client] : clients_) {
        if (client.gameVersion && !client.room && !client.awaiting)
            lobby.push_back({peer, client.inLobbySinceMs});
    }
    // Banish erases from clients_, so it cannot run inside the loop over that map above.
    for (const PeerId peer : door_.Crowded(nowMs_, lobby)) Banish(peer, Farewell::Crowded);
}

bool RoomHub::Admit(service::RateLimiter& limiter, const Client& client) {
    return limiter.Admit(std::to_string(client.peer), nowMs_);
}

void RoomHub::SweepLimiters() {
    if (nowMs_ - sweptMs_ < kSweepIntervalMs) return;
    sweptMs_ = nowMs_;
    for (service::RateLimiter* limiter : {&calls_, &streams_, &changes_, &entries_}) limiter->Sweep(nowMs_);
    door_.Sweep(nowMs_);
}

void RoomHub::Take(Client& client, Hello& hello) {
    if (client.gameVersion) {
        client.banished = Farewell::Misbehaved;
        return;
    }
    client.banished = door_.Ask(client.peer, std::move(hello), nowMs_);
}

void RoomHub::Take(Client& client, CreateRoom& create) {
    if (!MayEnter(client)) return;
    const int size = create.options.maxPlayers;
    if (!IsName(create.name) || create.playerName.size() > kMaxNameBytes || size < 1 ||
        size > kMaxPlayersPerRoom) {
        return Tell(client, Refused{Refusal::Invalid});
    }
    MakeOrJoin(client, create, nowMs_);
}

// Decide calls this again when a claim came to nothing, so the checks are repeated against the
// rooms there are by then.
void RoomHub::MakeOrJoin(Client& client, CreateRoom& create, std::int64_t askedMs) {
    if (FindRoom(client, create.name)) return Tell(client, Refused{Refusal::NameTaken});
    // Two devices that found no room for a place in the same moment, each making one, would each wait
    // alone: the later goes into the room that the earlier made.
    if (Room* room = JoinableRoomOfPlace(client, create.name)) {
        return Enter(client, *room, std::move(create.playerName));
    }
    // The same when the earlier one's room is still being weighed against the other processes'.
    if (const std::uint64_t claim = directory_ ? ClaimOf(*client.gameVersion, create.name) : 0) {
        return Await(client, claim, std::move(create), askedMs);
    }
    if (rooms_.size() >= settings_.maxRooms) return Tell(client, Refused{Refusal::ServerFull});
    if (directory_ && !create.here) return Claim(client, create, askedMs);
    Make(client, create);
}

void RoomHub::Make(Client& client, CreateRoom& create) {
    const RoomId id = ++lastRoom_;
    // createdMs is wall-clock time because other processes compare it to find the oldest room, and
    // steady clocks of different machines share no starting point. Ids only grow, so the map's
    // order is the order of making.
    rooms_[id] = {
        .id = id,
        .gameVersion = *client.gameVersion,
        .state = {.name = std::move(create.name), .options = create.options},
        .createdMs = std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1)};
    Enter(client, rooms_[id], std::move(create.playerName));
}

void RoomHub::Take(Client& client, JoinRoom& join) {
    if (!MayEnter(client)) return;
    if (join.playerName.size() > kMaxNameBytes) return Tell(client, Refused{Refusal::Invalid});
    // A game sent here by another process that lost the place to this one may come before the room.
    if (directory_ && !FindRoom(client, join.name)) {
        const std::uint64_t claim = ClaimOf(*client.gameVersion, join.name);
        // ClaimOf matches any room of the place, so the name is compared too: a join waits only
        // for the very room it asked for.
        if (claim && pending_.at(claim).create.name == join.name)
            return Await(client, claim, std::move(join), nowMs_);
    }
    Join(client, join);
}

void RoomHub::Join(Client& client, JoinRoom& join) {
    Room* room = FindRoom(client, join.name);
    if (!room)
        return directory_ ? SendElsewhere(client, join.name) : Tell(client, Refused{Refusal::NoSuchRoom});
    // Numbers are not reused, so the limit counts joins over the room's whole life: after the
    // millionth it takes nobody more, even with one member left.
    if (!room->state.open || room->lastNumber >= kMaxJoinsPerRoom) {
        return Tell(client, Refused{Refusal::RoomClosed});
    }
    if (std::ssize(room->members) >= room->state.options.maxPlayers) {
        return Tell(client, Refused{Refusal::RoomFull});
    }
    Enter(client, *room, std::move(join.playerName));
}

void RoomHub::Take(Client& client, LeaveRoom&) {
    if (!client.room) return;
    Leave(client);
    client.inLobbySinceMs = nowMs_;
    SendLobby(client);
}

bool RoomHub::MayEnter(Client& client) {
    // Admit comes last, so a request made inside a room or while another waits ends the connection
    // without being counted against the limit.
    if (client.room || client.awaiting || !Admit(entries_, client)) client.banished = Farewell::Misbehaved;
    return client.banished == Farewell::None;
}

RoomHub::Room* RoomHub::FindRoom(const Client& client, std::string_view name) {
    for (auto& [id, room] : rooms_) {
        if (room.state.name == name && room.gameVersion == client.gameVersion) return &room;
    }
    return nullptr;
}

RoomHub::Room* RoomHub::JoinableRoomOfPlace(const Client& client, std::string_view name) {
    const std::string place = PlaceOf(name);
    if (place.size() == name.size()) return nullptr;  // A name without a tail is a place of its own.
    for (auto& [id, room] : rooms_) {
        // The map runs from the oldest room, so latecomers gather in the oldest one that has space
        // instead of spreading out.
        if (room.gameVersion == client.gameVersion && PlaceOf(room.state.name) == place && room.state.open &&
            room.lastNumber < kMaxJoinsPerRoom && std::ssize(room.members) < room.state.options.maxPlayers) {
            return &room;
        }
    }
    return nullptr;
}

void RoomHub::SendLobby(const Client& client) {
    // The lookup is left to ShareRooms, later in the pass, because the places that the client
    // looks for may come in a packet held behind its hello.
    if (directory_) return lobbiesDue_.push_back(client.peer);
    Tell(client, LocalLobby(client));
}

Lobby RoomHub::LocalLobby(const Client& client) const {
    Lobby lobby;
    for (const auto& [peer, other] : clients_) lobby.playersOnline += other.gameVersion == client.gameVersion;
    for (const auto& [id, room] : rooms_) {
        if (room.gameVersion != client.gameVersion) continue;
        const RoomState& state = room.state;
        lobby.rooms.push_back(
            {state.name, static_cast<int>(state.players.size()), state.options.maxPlayers, state.open});
    }
    return lobby;
}

void RoomHub::Enter(Client& client, Room& room, std::string playerName) {
    client.room = &room;
    // If 1 and 2 join and 2 leaves, the next one gets 3, so an old number never points to somebody
    // new.
    client.number = ++room.lastNumber;
    room.members.push_back(client.peer);
    room.state.players.push_back({client.number, std::move(playerName), client.userId});
    // The state already holds the newcomer, so it finds itself among the players.
    Tell(client, Joined{client.number, room.state});
    TellOthers(client, PlayerJoined{room.state.players.back()});
}

void RoomHub::Leave(Client& client) {
    Room* room = client.room;
    if (!room) return;
    // TellOthers follows client.room to its members, so the notice goes out before anything is
    // taken apart.
    TellOthers(client, PlayerLeft{client.number});
    std::erase(room->members, client.peer);
    room->state.RemovePlayer(client.number);
    client.room = nullptr;
    // The id is copied because the room that holds it is destroyed by this erase.
    if (room->members.empty()) rooms_.erase(RoomId{room->id});
}

void RoomHub::Tell(const Client& client, const Notice& notice) {
    transport_.Send(client.peer, EncodeNotice(notice), Delivery::Reliable);
}

void RoomHub::TellOthers(const Client& client, const Notice& notice, Delivery delivery) {
    const Packet packet = EncodeNotice(notice);
    for (const PeerId member : client.room->members) {
        if (member != client.peer) transport_.Send(member, packet, delivery);
    }
}

}  // namespace tw::rooms
