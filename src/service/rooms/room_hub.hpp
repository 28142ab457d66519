#pragma once

#include <map>
#include <variant>

#include "net/rooms/transport.hpp"
#include "net/rooms/wire.hpp"
#include "service/rooms/room_directory.hpp"
#include "service/rooms/room_door.hpp"
#include "service/rooms/room_server_settings.hpp"

namespace tw::rooms {

/// What a game asked of the lobby to get into a room.
using EntryRequest = std::variant<CreateRoom, JoinRoom>;

/// Work of a game that waits for the directory's answer.
struct Pending {
    enum class Wait {
        Claiming,  ///< The place of a room about to be made, weighed against the other processes' claims.
        Looking,   ///< The rooms that a lobby lists.
        Locating,  ///< Which process holds a room that is not here.
    };
    Wait wait = Wait::Looking;
    PeerId peer = 0;
    std::int64_t askedMs = 0;
    std::string gameVersion;
    CreateRoom create;  ///< Claiming: the room that `peer` asked to make.
    struct Waiter {
        PeerId peer = 0;
        std::int64_t askedMs = 0;
        EntryRequest entry;
    };
    /// Claiming: games that asked meanwhile to make a room of the place, or to join the room that is
    /// being made (sent here by another process that lost the place), in the order they came.
    std::vector<Waiter> behind;
};

/// A RoomServer's clients and rooms, and the rules for who may do what to them.
class RoomHub {
public:
    RoomHub(const std::string& host, std::uint16_t port, const ServerSettings& settings);

    void Serve(std::chrono::milliseconds wait);

    std::uint16_t Port() const { return transport_.Port(); }
    int PlayerCount() const { return static_cast<int>(clients_.size()); }
    int RoomCount() const { return static_cast<int>(rooms_.size()); }
    /// Whether these rooms challenged a connection that is still open with `nonce`. From any thread.
    bool Challenged(const std::string& nonce) const { return door_.Challenged(nonce); }

private:
    using RoomId = std::uint64_t;

    struct Room {
        RoomId id = 0;
        std::string gameVersion;
        RoomState state;
        std::vector<PeerId> members;
        int lastNumber = 0;
        std::int64_t createdMs = 0;  ///< Since 1970.
    };

    struct Client {
        PeerId peer = 0;
        std::optional<std::string> gameVersion;  ///< Known once its hello is proven.
        std::string userId;                      ///< Proven by its hello.
        Room* room = nullptr;
        int number = 0;
        Farewell banished = Farewell::None;  ///< Set by a request that ends the connection.
        /// The ticket of the directory's answer that its way into a room waits for (see Pending); 0 for none.
        std::uint64_t awaiting = 0;
        std::int64_t inLobbySinceMs = 0;
        std::vector<std::string> places;  ///< What its lobbies list, where the rooms are shared.
    };

    void Receive(PeerId peer, const Packet& packet);
    void Banish(PeerId peer, Farewell farewell);
    void Remove(PeerId peer);
    /// A block's players beyond its share of the lobby, who have waited there long, make room.
    void EndCrowdedLobbies();
    /// Returns whether it told a client something.
    bool TakeProofs();
    bool Admit(service::RateLimiter& limiter, const Client& client);
    void SweepLimiters();

    // The lobby.
    void Take(Client& client, Hello& hello);
    void Take(Client& client, CreateRoom& create);
    /// Into the room of the place that is here or about to be, or a new one. `askedMs` is when the
    /// game asked, which its claim's patience counts from.
    void MakeOrJoin(Client& client, CreateRoom& create, std::int64_t askedMs);
    void Take(Client& client, JoinRoom& join);
    void Join(Client& client, JoinRoom& join);
    void Take(Client& client, LeaveRoom&);
    void Take(Client& client, LookFor& look);
    bool MayEnter(Client& client);
    void Make(Client& client, CreateRoom& create);
    Room* FindRoom(const Client& client, std::string_view name);
    /// One that the client could join, of the place that the name belongs to (PlaceOf).
    Room* JoinableRoomOfPlace(const Client& client, std::string_view name);
    void SendLobby(const Client& client);
    Lobby LocalLobby(const Client& client) const;
    void Enter(Client& client, Room& room, std::string playerName);
    void Leave(Client& client);

    // Inside a room.
    void Take(Client& client, CloseRoom& close);
    void Take(Client& client, SetProperties& change);
    void Take(Client& client, NetObject& object);
    void Take(Client& client, DestroyObject& destroy);
    void Take(Client& client, Call& call);
    void Take(Client& client, Stream& stream);
    bool MayChange(Client& client);

    // The rooms of other processes (room_hub_directory.cpp).
    /// Returns whether it told a client something.
    bool ShareRooms();
    void Claim(Client& client, CreateRoom& create, std::int64_t askedMs);
    /// The ticket of the claim that this process is weighing for the place of the room `name`, or 0.
    std::uint64_t ClaimOf(const std::string& gameVersion, std::string_view name) const;
    /// The game, which asked at `askedMs`, waits for that claim to be settled, and goes where its room
    /// is then.
    void Await(Client& client, std::uint64_t ticket, EntryRequest entry, std::int64_t askedMs);
    bool TakeAnswers();
    void Settle(const Answer& answer);
    void SettleClaim(const Answer& answer, Pending claim);
    /// Where a game that asked to make a room of a place goes once this process's claim of the place
    /// is settled: `answer` is that claim's, which `client` made itself or waited behind since `askedMs`.
    void Decide(Client& client, CreateRoom& create, const Answer& answer, bool claimedItself,
                std::int64_t askedMs);
    /// Asks which process holds the room, and sends the game there.
    void SendElsewhere(Client& client, std::string_view name);
    void LookUp(PeerId peer);
    Lobby SharedLobby(const Client& client, std::vector<ListedRoom> elsewhere);
    static SharedRoom Shared(const Room& room);

    void Tell(const Client& client, const Notice& notice);
    void TellOthers(const Client& client, const Notice& notice, Delivery delivery = Delivery::Reliable);

    ServerSettings settings_;
    Transport transport_;
    std::int64_t nowMs_ = 0;
    std::int64_t sweptMs_ = 0;
    service::RateLimiter calls_{settings_.rates.calls};
    service::RateLimiter streams_{settings_.rates.streams};
    service::RateLimiter changes_{settings_.rates.changes};
    service::RateLimiter entries_{settings_.rates.entries};
    RoomDoor door_{transport_, settings_};
    std::map<PeerId, Client> clients_;  ///< Every open connection.
    std::map<RoomId, Room> rooms_;      ///< The oldest first.
    RoomId lastRoom_ = 0;

    std::shared_ptr<RoomDirectory> directory_;  ///< Null when the rooms are this process's alone.
    std::string address_;
    std::map<std::uint64_t, Pending> pending_;  ///< By ticket.
    std::vector<PeerId> lobbiesDue_;  ///< Sent once what they look for has come along with the hello.
    std::uint64_t lastClaim_ = 0;
    std::int64_t publishedMs_ = 0;
};

}  // namespace tw::rooms
