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
            .answer = Answer(KeyOf(credential.userId, credential.secret), nonce)};
}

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
