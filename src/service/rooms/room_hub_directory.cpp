// The rooms of all the processes that share a directory: this hub publishes its own, lists everyone's,
// and sends a game to the process that holds the room that it asks for.

#include <algorithm>

#include <fmt/core.h>
#include <unistd.h>

#include "service/rooms/room_hub.hpp"

namespace tw::rooms {
namespace {

constexpr std::int64_t kPublishIntervalMs = 250;
/// A database that is slow to weigh a new room must not keep the player waiting: it is made here.
constexpr std::int64_t kClaimPatienceMs = 2000;
/// What fits a lobby's notice, however many processes there are.
constexpr std::size_t kMaxListedRooms = 8192;

/// The other process that lists a room of that name, if one does.
const ProcessRecord* Holder(const std::vector<ProcessRecord>& others, const std::string& gameVersion,
                            std::string_view name) {
    for (const ProcessRecord& other : others) {
        for (const SharedRoom& room : other.rooms) {
            if (room.listing.name == name && room.gameVersion == gameVersion) return &other;
        }
    }
    return nullptr;
}

}  // namespace

std::string ListeningAddress(const std::string& host, std::uint16_t port) {
    if (!host.empty() && host != "0.0.0.0") return fmt::format("{}:{}", host, port);
    char name[256] = {};
    const bool named = gethostname(name, sizeof name - 1) == 0 && name[0] != '\0';
    return fmt::format("{}:{}", named ? name : "127.0.0.1", port);
}

bool RoomHub::ShareRooms() {
    const bool answered = !claims_.empty() && TakeAnswers();
    if (nowMs_ - publishedMs_ < kPublishIntervalMs) return answered;
    publishedMs_ = nowMs_;

    ProcessRecord own{.address = address_};
    for (const auto& [peer, client] : clients_) {
        if (client.gameVersion) ++own.playersOnline[*client.gameVersion];
    }
    for (const auto& [id, room] : rooms_) {
        own.rooms.push_back(Shared(room));
    }
    directory_->Publish(std::move(own));
    return answered;
}

void RoomHub::Claim(Client& client, CreateRoom& create) {
    // A name stays unique however many processes list it.
    if (Holder(*directory_->Others(), *client.gameVersion, create.name)) {
        return Tell(client, Refused{Refusal::NameTaken});
    }
    const std::uint64_t ticket = ++lastClaim_;
    client.claiming = true;
    directory_->Ask({ticket, *client.gameVersion, create.name});
    claims_[ticket] = {client.peer, std::move(create), nowMs_};
}

bool RoomHub::TakeAnswers() {
    std::vector<ClaimAnswer> answers = directory_->TakeAnswers();
    for (const auto& [ticket, claim] : claims_) {
        if (nowMs_ - claim.askedMs > kClaimPatienceMs) answers.push_back({.ticket = ticket});
    }
    for (ClaimAnswer& answer : answers) {
        const auto claim = claims_.find(answer.ticket);
        if (claim == claims_.end()) continue;  // Decided already.
        const PeerId peer = claim->second.peer;
        CreateRoom create = std::move(claim->second.create);
        std::vector<std::pair<PeerId, JoinRoom>> joiners = std::move(claim->second.joiners);
        claims_.erase(claim);
        if (const auto found = clients_.find(peer); found != clients_.end()) {
            Client& client = found->second;
            client.claiming = false;
            if (answer.room) {
                Tell(client, Elsewhere{*answer.room, answer.address});
            } else if (FindRoom(client, create.name)) {
                Tell(client, Refused{Refusal::NameTaken});
            } else if (rooms_.size() >= settings_.maxRooms) {
                Tell(client, Refused{Refusal::ServerFull});
            } else {
                Make(client, create);
            }
        }
        // Into the room now made, or on to where the place's room is; when none was made (its maker
        // left while it waited) they hear that it is not here, and make their own.
        for (auto& [joinerPeer, join] : joiners) {
            const auto joiner = clients_.find(joinerPeer);
            if (joiner == clients_.end()) continue;
            joiner->second.claiming = false;
            if (answer.room) {
                Tell(joiner->second, Elsewhere{*answer.room, answer.address});
            } else {
                Join(joiner->second, join);
            }
        }
    }
    return !answers.empty();
}

bool RoomHub::AwaitClaim(Client& client, JoinRoom& join) {
    if (FindRoom(client, join.name)) return false;
    for (auto& [ticket, claim] : claims_) {
        if (claim.create.name != join.name || !clients_.contains(claim.peer) ||
            clients_.at(claim.peer).gameVersion != client.gameVersion) {
            continue;
        }
        client.claiming = true;
        claim.joiners.emplace_back(client.peer, std::move(join));
        return true;
    }
    return false;
}

SharedRoom RoomHub::Shared(const Room& room) {
    const RoomState& state = room.state;
    return {room.gameVersion,
            {state.name, static_cast<int>(state.players.size()), state.options.maxPlayers, state.open},
            room.createdMs};
}

void RoomHub::SendElsewhere(const Client& client, std::string_view name) {
    const auto others = directory_->Others();
    if (const ProcessRecord* holder = Holder(*others, *client.gameVersion, name)) {
        return Tell(client, Elsewhere{std::string(name), holder->address});
    }
    Tell(client, Refused{Refusal::NoSuchRoom});
}

Lobby RoomHub::SharedLobby(const std::string& gameVersion) {
    Lobby lobby;
    std::vector<SharedRoom> listed;
    for (const auto& [peer, other] : clients_) lobby.playersOnline += other.gameVersion == gameVersion;
    for (const auto& [id, room] : rooms_) {
        if (room.gameVersion == gameVersion) listed.push_back(Shared(room));
    }
    // Held here, since the directory may swap in a newer copy at any moment.
    const auto others = directory_->Others();
    for (const ProcessRecord& other : *others) {
        if (const auto players = other.playersOnline.find(gameVersion);
            players != other.playersOnline.end()) {
            lobby.playersOnline += players->second;
        }
        for (const SharedRoom& room : other.rooms) {
            if (room.gameVersion == gameVersion) listed.push_back(room);
        }
    }
    // Every process lists them in the same order, so that games everywhere pick the same room.
    std::ranges::stable_sort(listed, {}, &SharedRoom::createdMs);
    if (listed.size() > kMaxListedRooms) listed.resize(kMaxListedRooms);
    for (SharedRoom& room : listed) lobby.rooms.push_back(std::move(room.listing));
    return lobby;
}

}  // namespace tw::rooms
