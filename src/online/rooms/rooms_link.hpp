#pragma once

#include <map>

#include "engine/math/math.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/system.hpp"
#include "net/rooms/room_client.hpp"

namespace tw {

class NetView;
class SceneObject;

struct RoomsLinkSettings {
    rooms::ClientSettings client;
    std::vector<std::string> templates;  ///< The resources that other devices may have made here.
    bool waitsForAnswers = false;        ///< Frames wait for the service, so that a run repeats.
};

/// The run's connection to the rooms service, and the objects that a room shares between devices.
///
/// Every created component of the current scene that also derives from rooms::RoomEvents hears the
/// room's events, in the frame's network phase. When the room is left or lost its objects are
/// destroyed, after the event, unless it was created with `keepObjects`.
class RoomsLink : public System, private rooms::RoomListener {
public:
    /// Made without settings, it finds no network.
    explicit RoomsLink(RoomsLinkSettings settings = {});

    static RoomsLink& Current();
    /// For the connection, the lobby, the room and its properties. Objects are made below.
    static rooms::RoomClient& Client() { return Current().client_; }

    /// Makes this player's object on every device, from a template whose root has a NetView.
    /// Throws outside a room.
    SceneObject& Instantiate(const std::string& templateName, Vec3 position, Quat rotation = {1, 0, 0, 0});
    /// The same for an object of the room, which passes from master to master. Throws on others.
    SceneObject& InstantiateForRoom(const std::string& templateName, Vec3 position,
                                    Quat rotation = {1, 0, 0, 0});

    void OnNetwork() override;
    void OnFrameEnd() override;
    bool IsAwaitingAnswer() const override { return client_.AnswerOutstanding(); }

private:
    friend class NetView;

    SceneObject& BuildOwn(int view, const std::string& templateName, Vec3 position, Quat rotation);
    SceneObject& Build(int view, const std::string& templateName, Vec3 position, Quat rotation);
    void UpdateOwner(NetView& view) const;
    NetView* Find(int view) const;
    /// The object is no longer part of the room. Returns it, if it still exists.
    NetView* Release(int view);
    void Depart(const std::function<void(rooms::RoomEvents&)>& event);
    void SendStreams();

    void OnFailedToConnectToRooms(rooms::DisconnectCause cause) override;
    void OnDisconnectedFromRooms(rooms::DisconnectCause cause) override;
    void OnJoinedLobby() override;
    void OnReceivedRoomListUpdate() override;
    void OnJoinedRoom() override;
    void OnCreateRoomFailed(rooms::Refusal reason) override;
    void OnJoinRoomFailed(rooms::Refusal reason) override;
    void OnLeftRoom() override;
    void OnPlayerConnected(const rooms::Player& player) override;
    void OnPlayerDisconnected(const rooms::Player& player) override;
    void OnMasterClientSwitched() override;
    void OnObjectCreated(const rooms::NetObject& object) override;
    void OnObjectDestroyed(int view) override;
    void OnCall(const rooms::Call& call) override;
    void OnStreamRecord(const rooms::StreamRecord& record) override;

    RoomsLinkSettings settings_;
    rooms::RoomClient client_;
    std::map<int, Handle<NetView>> views_;
    bool keepsObjects_ = false;
    double secondsToStream_ = 0;
};

}  // namespace tw
