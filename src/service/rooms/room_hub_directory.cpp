// The rooms of all the processes that share a directory: this hub publishes its own, lists the rooms
// that a game looks for wherever they are, and sends a game to the process that holds the room that
// it asks for.

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

#include <fmt/core.h>
#include <unistd.h>

#include "service/rooms/room_hub.hpp"

namespace tw::rooms {
namespace {

constexpr std::int64_t kPublishIntervalMs = 250;
/// A database that is slow to answer must not keep the player waiting: a room is made here, a lobby
/// lists this process's rooms alone, and a join of a room that is not here is refused.
constexpr std::int64_t kPatienceMs = 2000;

/// Whether a game that looks at a place would pick `a` before `b`: the open room with a free place
/// comes first, then the oldest.
bool PickedBefore(const SharedRoom& a, const SharedRoom& b) {
    const auto free = [](const SharedRoom& room) {
        return room.listing.playerCount < room.listing.maxPlayers;
    };
    if (free(a) != free(b)) return free(a);
    if (a.createdMs != b.createdMs) return a.createdMs < b.createdMs;
    return a.listing.name < b.listing.name;
}

}  // namespace

std::string ListeningAddress(const std::string& host, std::uint16_t port) {
    if (!host.empty() && host != "0.0.0.0") return fmt::format("{}:{}", host, port);
    char name[256] = {};
    const bool named = gethostname(name, sizeof name - 1) == 0 && name[0] != '\0';
    return fmt::format("{}:{}", named ? name : "127.0.0.1", port);
}

std::optional<bool> ProbeRooms(const std::string& address, std::chrono::milliseconds patience,
                               const std::function<bool(const std::string& nonce)>& isOwn) {
    const auto colon = address.rfind(':');
    if (colon == address.npos) return std::nullopt;
    int port = 0;
    const std::string_view digits = std::string_view(address).substr(colon + 1);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), port).ec != std::errc{} || port <= 0 ||
        port > 65535) {
        return std::nullopt;
    }
    try {
        Transport probe({.maxIncomingBytes = kMaxNoticeBytes, .timeout = patience});
        const PeerId server = probe.Connect(address.substr(0, colon), static_cast<std::uint16_t>(port));
        for (const auto end = std::chrono::steady_clock::now() + patience;
             std::chrono::steady_clock::now() < end;) {
            for (const TransportEvent& event : probe.Service(std::chrono::milliseconds(10))) {
                if (event.kind != TransportEvent::Kind::Received) continue;
                const std::optional<Notice> notice = DecodeNotice(event.packet);
                if (!notice || !std::holds_alternative<Challenge>(*notice)) continue;
                // Asked while the connection is open, since the rooms forget the nonce of a closed one.
                const bool own = isOwn(std::get<Challenge>(*notice).nonce);
                probe.Close(server);
                probe.Service(std::chrono::milliseconds(10));
                return own;
            }
        }
    } catch (const std::runtime_error&) {
    }
    return std::nullopt;
}

void RoomHub::Take(Client& client, LookFor& look) {
    const bool valid =
        look.places.size() <= kMaxPlacesLookedFor && std::ranges::all_of(look.places, [](auto& place) {
            return IsName(place) && place.back() == '_' && place.find('\n') == place.npos;
        });
    if (!valid) {
        client.banished = Farewell::Misbehaved;
        return;
    }
    client.places = std::move(look.places);
}

bool RoomHub::ShareRooms() {
    bool told = !pending_.empty() && TakeAnswers();
    for (const PeerId peer : std::exchange(lobbiesDue_, {})) LookUp(peer);
    if (nowMs_ - publishedMs_ < kPublishIntervalMs) return told;
    publishedMs_ = nowMs_;

    ProcessRecord own{.address = address_};
    for (const auto& [peer, client] : clients_) {
        if (client.gameVersion) ++own.playersOnline[*client.gameVersion];
    }
    for (const auto& [id, room] : rooms_) {
        own.rooms.push_back(Shared(room));
    }
    directory_->Publish(std::move(own));
    return told;
}

void RoomHub::LookUp(PeerId peer) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    const Client& client = found->second;
    // A client that says nothing of what it looks for hears of this process's rooms alone.
    if (client.places.empty()) return Tell(client, LocalLobby(client));
    const std::uint64_t ticket = ++lastClaim_;
    pending_[ticket] = {.wait = Pending::Wait::Looking, .peer = peer, .askedMs = nowMs_};
    directory_->Ask({.kind = Question::Kind::Look,
                     .ticket = ticket,
                     .gameVersion = *client.gameVersion,
                     .places = client.places});
}

void RoomHub::Claim(Client& client, CreateRoom& create, std::int64_t askedMs) {
    const std::uint64_t ticket = ++lastClaim_;
    client.awaiting = ticket;
    directory_->Ask({.kind = Question::Kind::Claim,
                     .ticket = ticket,
                     .gameVersion = *client.gameVersion,
                     .room = create.name});
    pending_[ticket] = {.wait = Pending::Wait::Claiming,
                        .peer = client.peer,
                        .askedMs = askedMs,
                        .gameVersion = *client.gameVersion,
                        .create = std::move(create)};
}

std::uint64_t RoomHub::ClaimOf(const std::string& gameVersion, std::string_view name) const {
    const std::string place = PlaceOf(name);
    if (place.size() == name.size()) return 0;  // A name without a tail is a place of its own.
    for (const auto& [ticket, pending] : pending_) {
        if (pending.wait == Pending::Wait::Claiming && pending.gameVersion == gameVersion &&
            PlaceOf(pending.create.name) == place) {
            return ticket;
        }
    }
    return 0;
}

void RoomHub::Await(Client& client, std::uint64_t ticket, EntryRequest entry, std::int64_t askedMs) {
    client.awaiting = ticket;
    pending_.at(ticket).behind.push_back({client.peer, askedMs, std::move(entry)});
}

bool RoomHub::TakeAnswers() {
    std::vector<Answer> answers = directory_->TakeAnswers();
    // A database that is slow to answer is given up on, as if it had said nothing.
    for (const auto& [ticket, pending] : pending_) {
        if (nowMs_ - pending.askedMs > kPatienceMs) answers.push_back({.ticket = ticket});
    }
    for (const Answer& answer : answers) Settle(answer);
    return !answers.empty();
}

void RoomHub::Settle(const Answer& answer) {
    const auto found = pending_.find(answer.ticket);
    if (found == pending_.end()) return;  // Decided already.
    Pending pending = std::move(found->second);
    pending_.erase(found);
    if (pending.wait == Pending::Wait::Claiming) return SettleClaim(answer, std::move(pending));

    const auto asker = clients_.find(pending.peer);
    if (asker == clients_.end()) return;
    Client& client = asker->second;
    if (pending.wait == Pending::Wait::Looking) return Tell(client, SharedLobby(client, answer.listed));
    if (client.awaiting != answer.ticket) return;
    client.awaiting = 0;
    if (answer.room) return Tell(client, Elsewhere{*answer.room, answer.address});
    Tell(client, Refused{Refusal::NoSuchRoom});
}

void RoomHub::SettleClaim(const Answer& answer, Pending claim) {
    const auto waiting = [&](PeerId peer) -> Client* {
        const auto found = clients_.find(peer);
        if (found == clients_.end() || found->second.awaiting != answer.ticket) return nullptr;
        found->second.awaiting = 0;
        return &found->second;
    };
    if (Client* maker = waiting(claim.peer)) Decide(*maker, claim.create, answer, true, claim.askedMs);
    // In the order they came, so that when no room was made here (its maker left while it was
    // weighed), the first of them claims the place again and the others wait for that.
    for (auto& [peer, askedMs, entry] : claim.behind) {
        Client* client = waiting(peer);
        if (!client) continue;
        if (auto* create = std::get_if<CreateRoom>(&entry)) {
            Decide(*client, *create, answer, false, askedMs);
            continue;
        }
        // Into the room now made, or on to where the place's room is; when none was made they hear
        // that it is not here, and make their own.
        auto& join = std::get<JoinRoom>(entry);
        if (answer.room) {
            Tell(*client, Elsewhere{*answer.room, answer.address});
        } else if (FindRoom(*client, join.name)) {
            Join(*client, join);
        } else {
            Tell(*client, Refused{Refusal::NoSuchRoom});
        }
    }
}

void RoomHub::Decide(Client& client, CreateRoom& create, const Answer& answer, bool claimedItself,
                     std::int64_t askedMs) {
    // Another process made a room of the place first. A game that could not get there makes its own.
    if (answer.room && !create.here) return Tell(client, Elsewhere{*answer.room, answer.address});
    if ((claimedItself && answer.nameTaken) || FindRoom(client, create.name)) {
        return Tell(client, Refused{Refusal::NameTaken});
    }
    // The room that this process made for the place while the game waited.
    if (Room* room = JoinableRoomOfPlace(client, create.name)) {
        return Enter(client, *room, std::move(create.playerName));
    }
    // Nothing was made of the claim that it waited behind: the place is to be claimed again, with the
    // patience that is left since the game asked, so that makers who leave one after another never
    // keep it waiting longer than a database that does not answer would.
    if (!claimedItself && !create.here) return MakeOrJoin(client, create, askedMs);
    if (rooms_.size() >= settings_.maxRooms) return Tell(client, Refused{Refusal::ServerFull});
    Make(client, create);
}

SharedRoom RoomHub::Shared(const Room& room) {
    const RoomState& state = room.state;
    return {room.gameVersion,
            {state.name, static_cast<int>(state.players.size()), state.options.maxPlayers, state.open},
            room.createdMs};
}

void RoomHub::SendElsewhere(Client& client, std::string_view name) {
    const std::uint64_t ticket = ++lastClaim_;
    client.awaiting = ticket;
    pending_[ticket] = {.wait = Pending::Wait::Locating, .peer = client.peer, .askedMs = nowMs_};
    directory_->Ask({.kind = Question::Kind::Where,
                     .ticket = ticket,
                     .gameVersion = *client.gameVersion,
                     .room = std::string(name)});
}

Lobby RoomHub::SharedLobby(const Client& client, std::vector<ListedRoom> elsewhere) {
    const std::string& gameVersion = *client.gameVersion;
    Lobby lobby{.playersOnline = directory_->PlayersElsewhere(gameVersion)};
    for (const auto& [peer, other] : clients_) lobby.playersOnline += other.gameVersion == gameVersion;

    // For each place, the room that a game looking at it picks, from here and from elsewhere.
    std::vector<SharedRoom> listed;
    for (const std::string& place : client.places) {
        std::optional<SharedRoom> best;
        const auto weigh = [&](const SharedRoom& room) {
            if (!room.listing.open || PlaceOf(room.listing.name) != place) return;
            if (!best || PickedBefore(room, *best)) best = room;
        };
        for (const auto& [id, room] : rooms_) {
            if (room.gameVersion == gameVersion) weigh(Shared(room));
        }
        for (const ListedRoom& other : elsewhere) weigh(other.room);
        const bool twice = best && std::ranges::any_of(listed, [&](const SharedRoom& room) {
                               return room.listing.name == best->listing.name;
                           });
        if (best && !twice) listed.push_back(std::move(*best));
    }
    // Every process lists them in the same order, so that games everywhere pick the same room.
    std::ranges::sort(listed, [](const SharedRoom& a, const SharedRoom& b) {
        return std::tie(a.createdMs, a.listing.name) < std::tie(b.createdMs, b.listing.name);
    });
    for (SharedRoom& room : listed) lobby.rooms.push_back(std::move(room.listing));
    return lobby;
}

}  // namespace tw::rooms
