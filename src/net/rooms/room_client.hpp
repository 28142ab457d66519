#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "net/rooms/room_listener.hpp"
#include "net/rooms/transport.hpp"
#include "net/rooms/wire.hpp"

namespace tw::rooms {

/// What proves the player to the service: the same as its HTTP side takes.
struct Credential {
    std::string userId;
    std::string secret;  ///< Never logged.
};

struct ClientSettings {
    std::string host;  ///< Empty when there is no service.
    std::uint16_t port = 0;
    std::chrono::milliseconds timeout{8000};  ///< A server that is silent for this long is gone.
    std::function<bool()> isReachable = [] { return true; };  ///< Whether the device has a network.
    /// Asked at each connection, since the player may be known only by then.
    std::function<Credential()> credential = [] { return Credential{}; };

    /// From the service's address, "HOST:PORT" or an http or https one: rooms share its port number.
    static ClientSettings ForAddress(std::string_view address);
};

enum class ClientState { Idle, Connecting, InLobby, Creating, Joining, Joined, Leaving };

std::string_view Name(ClientState state);

/// One device's connection to the rooms service. The listener hears of things only inside `Poll`,
/// and never of what this device did to the room itself, which takes effect here at once.
/// An operation that the state or the device's rights do not allow does nothing and returns false.
class RoomClient {
public:
    RoomClient(ClientSettings settings, RoomListener& listener);
    ~RoomClient();

    /// Sends, receives and tells the listener, waiting up to `wait` for something to arrive.
    void Poll(std::chrono::milliseconds wait = {});
    /// Puts what was sent since the last poll on its way now.
    void Flush();
    /// The server still owes an answer: to connecting, creating, joining, leaving or disconnecting.
    bool AnswerOutstanding() const;

    /// From Idle to the lobby of that game version.
    bool Connect(std::string gameVersion);
    /// Idle at once; the listener hears of it at the next poll. Does nothing when idle already.
    void Disconnect();

    ClientState State() const { return state_; }
    /// What the server gave as its reason when it last ended the connection.
    Farewell LastFarewell() const { return farewell_; }
    bool Connected() const { return state_ != ClientState::Idle && state_ != ClientState::Connecting; }
    bool InRoom() const { return state_ == ClientState::Joined; }
    bool JoiningRoom() const { return state_ == ClientState::Creating || state_ == ClientState::Joining; }

    /// Both as of the last entry into the lobby. The oldest room comes first.
    const std::vector<RoomListing>& RoomList() const { return lobby_.rooms; }
    int PlayersOnline() const { return lobby_.playersOnline; }

    /// What the others see of this player in the rooms that it joins from now on.
    /// The starts of room names (each ending with "_") that the next lobbies are to list, for a server
    /// that shares its rooms with others; at most kMaxPlacesLookedFor. Taken at the next connection
    /// or leave.
    void LookFor(std::vector<std::string> places) { places_ = std::move(places); }

    const std::string& PlayerName() const { return playerName_; }
    void SetPlayerName(std::string name) { playerName_ = std::move(name); }

    bool CreateRoom(std::string name, RoomOptions options = {});
    bool JoinRoom(std::string name);
    /// Returns to the lobby, with a fresh room list.
    bool LeaveRoom();

    /// Empty outside a room.
    const RoomState& Room() const { return room_; }
    /// 0 outside a room.
    int PlayerNumber() const { return playerNumber_; }
    bool IsMaster() const { return InRoom() && room_.Master() == playerNumber_; }
    bool Owns(int view) const { return InRoom() && room_.OwnerOf(view) == playerNumber_; }

    /// The master's: lets nobody else join, for good.
    bool CloseRoom();
    /// The master's: sets these and leaves the others as they are.
    bool SetProperties(std::vector<Property> properties);

    /// Creates an object of this player on the other devices, and returns its view number or 0.
    int CreateObject(std::string templateName, Float3 position, Float4 rotation);
    /// The master's: the same for an object of the room, which passes from master to master.
    int CreateRoomObject(std::string templateName, Float3 position, Float4 rotation);
    /// The owner's.
    bool DestroyObject(int view);

    /// Reliably and in order to all others now in the room. Any object may be called on. A call
    /// larger than the server takes is not sent.
    bool SendCall(int view, std::string name, Values arguments = {});
    /// The state of this device's objects, unreliably; a record that comes too late is dropped.
    void SendStream(std::vector<StreamRecord> records);

private:
    /// A connection's end that the listener has yet to hear of.
    struct Ending {
        DisconnectCause cause;
        bool failedToConnect;
    };

    void Send(const Request& request);
    int Create(int creator, NetObject object);
    bool HasCompany() const { return room_.players.size() > 1; }
    void ForgetRoom(ClientState next);
    void Abandon(DisconnectCause cause);
    void End(DisconnectCause cause);
    void ReportEndings();

    void Handle(const TransportEvent& event);
    void Take(Lobby& lobby);
    void Take(Joined& joined);
    void Take(Refused& refused);
    void Take(PlayerJoined& joined);
    void Take(PlayerLeft& left);
    void Take(rooms::CloseRoom&);
    void Take(rooms::SetProperties& change);
    void Take(NetObject& object);
    void Take(rooms::DestroyObject& destroyed);
    void Take(Call& call);
    void Take(Stream& stream);

    // Reaching a room that another server holds (room_client_moves.cpp).
    struct Move {
        std::string room;
        /// The device asked for a new room: if that one cannot be joined, it is made where the connection is.
        bool create = false;
        int hops = 0;
        /// The move failed (the other server could not be reached in time, refused the hello, or
        /// passed the device on too often), so back to the first, which makes the room itself.
        bool returning = false;
        /// The other server must have connected and challenged the device by then.
        std::chrono::steady_clock::time_point challengedBy;
    };
    void Take(Elsewhere& elsewhere);
    /// Says hello, once for each connection.
    void Take(Challenge& challenge);
    void GiveUpMove();
    /// Takes the device home when the other server has been silent past its deadline.
    void HurryMove();
    void Arrive(Lobby& lobby);
    bool ReturnHome();
    bool ConnectTo(const std::string& host, std::uint16_t port);
    bool Retry(Refused& refused);

    ClientSettings settings_;
    RoomListener& listener_;
    std::unique_ptr<Transport> transport_;  ///< Made by the first connection.
    PeerId server_ = 0;
    bool linked_ = false;   ///< The server has accepted the connection.
    bool greeted_ = false;  ///< This connection's hello has been said.
    ClientState state_ = ClientState::Idle;
    std::deque<Ending> endings_;
    Farewell farewell_ = Farewell::None;

    std::string gameVersion_;
    std::string playerName_;
    std::vector<std::string> places_;
    Lobby lobby_;
    RoomState room_;
    int playerNumber_ = 0;
    std::optional<rooms::CreateRoom> asked_;  ///< The last room that this device asked to make.
    std::optional<Move> move_;
    std::string address_;  ///< Where the last move went.
    /// Where a move lately failed, and when: the device is not sent there again for a while.
    std::string failedAddress_;
    std::chrono::steady_clock::time_point failedAt_;
};

}  // namespace tw::rooms
