#pragma once

#include <deque>
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "net/rooms/room_client.hpp"
#include "net/rooms/room_proof.hpp"
#include "service/rooms/room_server.hpp"

namespace tw::rooms {

using namespace std::chrono_literals;

/// Long enough for any answer on a loaded machine.
inline constexpr std::chrono::milliseconds kPatience = 60s;

/// A client that writes down what it hears.
struct Device : RoomListener {
    explicit Device(ClientSettings settings) : client(std::move(settings), *this) {}

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        heard.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    void OnFailedToConnectToRooms(DisconnectCause cause) override { Note("no connection {}", Name(cause)); }
    void OnDisconnectedFromRooms(DisconnectCause cause) override { Note("disconnected {}", Name(cause)); }
    void OnJoinedLobby() override { Note("lobby"); }
    void OnReceivedRoomListUpdate() override { Note("list"); }
    void OnJoinedRoom() override { Note("joined"); }
    void OnCreateRoomFailed(Refusal reason) override { Note("not created {}", Name(reason)); }
    void OnJoinRoomFailed(Refusal reason) override { Note("not joined {}", Name(reason)); }
    void OnLeftRoom() override { Note("left"); }
    void OnPlayerConnected(const Player& player) override { Note("came {}", player.number); }
    void OnPlayerDisconnected(const Player& player) override { Note("went {}", player.number); }
    void OnMasterClientSwitched() override { Note("master {}", client.Room().Master()); }
    void OnObjectCreated(const NetObject& object) override { Note("created {}", object.view); }
    void OnObjectDestroyed(int view) override { Note("destroyed {}", view); }
    void OnCall(const Call& call) override { calls.push_back(call); }
    void OnStreamRecord(const StreamRecord& record) override { records.push_back(record); }

    RoomClient client;
    std::vector<std::string> heard;
    std::vector<Call> calls;
    std::vector<StreamRecord> records;
};

/// Stands in for the service's identities: a player's secret is its id backwards.
inline Credential CredentialOf(std::string userId) {
    std::string secret(userId.rbegin(), userId.rend());
    return {std::move(userId), std::move(secret)};
}

/// The identities of CredentialOf.
inline std::optional<std::string> KeyOfId(std::string_view userId) {
    if (userId.empty()) return std::nullopt;
    const Credential credential = CredentialOf(std::string(userId));
    return KeyOf(credential.userId, credential.secret);
}

/// The nonce that the server challenged a connection with, if these events hold it.
inline std::string ChallengeIn(const std::vector<TransportEvent>& events) {
    for (const TransportEvent& event : events) {
        const auto notice = DecodeNotice(event.packet);
        if (notice && std::holds_alternative<Challenge>(*notice)) return std::get<Challenge>(*notice).nonce;
    }
    return {};
}

/// The hello that the game says for this credential on the connection challenged with `nonce`.
inline Hello HelloFor(const Credential& credential, const std::string& nonce) {
    return {.gameVersion = "1.95",
            .userId = credential.userId,
            .answer = AnswerOf(KeyOf(credential.userId, credential.secret), nonce)};
}

/// A connection that speaks only when told to, from any loopback address.
struct Bare {
    Bare(const std::string& from, std::uint16_t port)
        : transport({.listenAddress = from, .maxIncomingBytes = kMaxNoticeBytes, .timeout = kPatience}),
          peer(transport.Connect("127.0.0.1", port)) {}

    /// Services until the server has said something of the connection.
    void Await(TransportEvent::Kind kind) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (
            !std::ranges::any_of(events, [&](const TransportEvent& event) { return event.kind == kind; })) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("it never happened");
            for (TransportEvent& event : transport.Service(1ms)) events.push_back(std::move(event));
        }
    }

    /// How the server ended the connection, once it has.
    Farewell Ending() {
        Await(TransportEvent::Kind::Closed);
        return static_cast<Farewell>(
            std::ranges::find(events, TransportEvent::Kind::Closed, &TransportEvent::kind)->detail);
    }

    void Send(const Request& request) { transport.Send(peer, EncodeRequest(request), Delivery::Reliable); }

    /// What the server challenged this connection with; empty if it ended the connection instead.
    std::string Nonce() {
        Await(TransportEvent::Kind::Connected);
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (ChallengeIn(events).empty() && std::ranges::find(events, TransportEvent::Kind::Closed,
                                                                &TransportEvent::kind) == events.end()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no challenge");
            for (TransportEvent& event : transport.Service(1ms)) events.push_back(std::move(event));
        }
        return ChallengeIn(events);
    }

    /// Says hello as the game would with this credential.
    void SayHello(const std::string& userId, const std::string& secret) {
        Send(HelloFor({userId, secret}, Nonce()));
    }

    /// Services until the server has let the connection into the lobby.
    void AwaitLobby() {
        const std::optional<Farewell> ending = LobbyOrEnding();
        if (ending) throw std::runtime_error(fmt::format("ended {} before the lobby", Name(*ending)));
    }

    /// Services until the server lets the connection into the lobby, or ends it and says why.
    std::optional<Farewell> LobbyOrEnding() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            for (const TransportEvent& event : events) {
                if (event.kind == TransportEvent::Kind::Closed) return static_cast<Farewell>(event.detail);
                const auto notice = DecodeNotice(event.packet);
                if (notice && std::holds_alternative<Lobby>(*notice)) return std::nullopt;
            }
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no lobby");
            for (TransportEvent& event : transport.Service(1ms)) events.push_back(std::move(event));
        }
    }

    /// Whether the server has ended the connection by now.
    bool Ended() {
        for (TransportEvent& event : transport.Service(0ms)) events.push_back(std::move(event));
        return std::ranges::any_of(events, [](const TransportEvent& event) {
            return event.kind == TransportEvent::Kind::Closed || event.kind == TransportEvent::Kind::TimedOut;
        });
    }

    Transport transport;
    PeerId peer;
    std::vector<TransportEvent> events;
};

/// A real server on its own thread, and any number of devices.
class RoomsTest : public testing::Test {
protected:
    void SetUp() override { Restart({.timeout = kPatience}); }

    /// Without identities of its own, the server knows those of CredentialOf.
    void Restart(ServerSettings settings) {
        if (!settings.identities) settings.identities = KeyOfId;
        server = std::make_unique<RoomServer>("127.0.0.1", 0, settings);
        server->Start();
    }

    void PollAll() {
        for (Device& device : devices) device.client.Poll();
        std::this_thread::sleep_for(1ms);
    }

    /// Polls every device until `done`.
    void Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("it never happened");
            PollAll();
        }
    }

    void AwaitAnswer(Device& device) {
        Until([&] { return !device.client.AnswerOutstanding(); });
    }

    void AwaitNews(Device& device, const std::string& news) {
        Until([&] { return std::ranges::count(device.heard, news) > 0; });
    }

    /// Device n plays as "player" + n.
    Device& Add(std::uint16_t port, std::chrono::milliseconds timeout = kPatience) {
        const Credential credential = CredentialOf(fmt::format("player{}", devices.size()));
        return devices.emplace_back(ClientSettings{"127.0.0.1", port, timeout, [] { return true; },
                                                   [credential] { return credential; }});
    }

    Device& InLobby(std::uint16_t port = 0, const std::string& version = "1.95") {
        Device& device = Add(port != 0 ? port : server->Port());
        device.client.Connect(version);
        AwaitAnswer(device);
        return device;
    }

    Device& Creates(RoomOptions options = {}, std::uint16_t port = 0) {
        Device& device = InLobby(port);
        device.client.CreateRoom("room", options);
        AwaitAnswer(device);
        return device;
    }

    /// Returns once the whole room knows.
    Device& Joins(std::uint16_t port = 0) {
        Device& device = InLobby(port);
        device.client.JoinRoom("room");
        AwaitAnswer(device);
        for (Device& other : devices) {
            if (&other == &device || !other.client.InRoom() || !device.client.InRoom()) continue;
            AwaitNews(other, fmt::format("came {}", device.client.PlayerNumber()));
        }
        return device;
    }

    static int Spawn(Device& device) { return device.client.CreateObject("Skater", {}, {0, 0, 0, 1}); }
    static int SpawnForRoom(Device& device) {
        return device.client.CreateRoomObject("Skater", {}, {0, 0, 0, 1});
    }

    std::unique_ptr<RoomServer> server;
    std::deque<Device> devices;
};

}  // namespace tw::rooms
