#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"
#include "net/rooms/room_listener.hpp"

namespace tw {

class BattleManager;
class CameraController;
class Connect;
class ParkEditor;
class Skater;
class UIController;
struct RoomInfoTemp;

/// Starts a park scene: logs the player in if this is the run's first, deploys the park, and makes and
/// removes the skaters for as long as the scene lasts. It is also the game's side of the rooms.
class ProgressManager final : public Component, public rooms::RoomEvents {
public:
    // Set by the scene.
    Handle<UIController> uiController;
    Handle<ParkEditor> parkEditor;
    Handle<CameraController> cameraController;
    Handle<SceneObject> goCanvasSkate;  ///< Carries the in-run and the replay screen.
    Handle<SceneObject> goCanvasJoy;
    Handle<SceneObject> goBLoa;  ///< Switched off in the amusement park.
    bool DELETEDATA = false;     ///< A developer's switch: wipes all stored data instead of starting.

    Handle<Connect> connect;
    Handle<BattleManager> battleManager;
    Handle<Skater> skater;  ///< The player's own.

    void OnCreate() override;
    void OnPause(bool isPause) override;
    /// Tells the player, once, when the game cannot be saved.
    void OnFrame() override;

    bool IsLoggingIn() const { return isLoggingIn_; }

    /// Sets the scene up for the game mode.
    void gameAwake();

    /// Makes the player's skater, on this device only.
    void CreateSkater(Vec3 pos, bool isFirst);
    /// Adds a computer skater if the game mode has room for one. With `isyet` it is rolling already.
    void PutBot(bool isyet);
    void RemoveAllSkaters();

    /// Goes home out of a battle that went wrong.
    void forceLeft();

    // --- The lobby and shared rooms (progress_manager_rooms.cpp)

    void connectRoomsService();
    /// Fetches the room list. With `isf` that opens the park browser, and otherwise the park's room.
    void ToLobbyOnOthreParks(bool isf);
    void ToRoomOnOtherParks();
    void MakeNewRoom();
    /// Disconnects and removes every skater.
    void LeftRooms();
    /// Gives up a room that has been asked for and not yet reached, and the lobby on the way to it.
    void AbandonRooms();

    void OnJoinedLobby() override;
    void OnReceivedRoomListUpdate() override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnJoinRoomFailed(rooms::Refusal reason) override;
    void OnCreateRoomFailed(rooms::Refusal reason) override;
    void OnPlayerDisconnected(const rooms::Player& p) override;
    void OnFailedToConnectToRooms(rooms::DisconnectCause cause) override;
    void OnDisconnectedFromRooms(rooms::DisconnectCause cause) override;

    // --- A battle's room (progress_manager_battle.cpp)

    /// The master's: changes the count of skaters, and closes the room when it is nearly full.
    void AddPlayerCount(int n);

    void OnMasterClientSwitched() override;

    /// Rebuilds the own skater when a lost room has taken it along; otherwise does nothing. It runs a
    /// second after the loss, or sooner when the menus need the skater.
    void invokeDisconnect();

private:
    void LogIn();
    void AwakeSolo();
    void RestoreSkaterSoon();

    // progress_manager_skaters.cpp
    void CreateSkaterInRoom(Vec3 position);
    void GiveSkaterScreens();
    void MakeBot(bool isRolling);
    /// Returns how many of them were listed.
    int RemoveSkatersOf(int player);
    void DestroySkatersIf(const std::function<bool(Skater&)>& isDoomed);

    // progress_manager_rooms.cpp
    void AskAboutMultiplayer();
    static const RoomInfoTemp* FindOpenRoom(std::string_view prefix);
    static void CreateRoom(const std::string& prefix);
    void StopWaitingForLobby();
    /// What the next lobby is to list: this park's shared room, the featured parks' and the battles
    /// of this player's group.
    static std::vector<std::string> PlacesLookedFor();

    // progress_manager_battle.cpp
    static std::string OwnRoomPrefix();
    void AwakeBattle();
    void JoinBattleRoom();
    void MakeBattleRoom();
    void DeployBattlePark();
    void OnJoinedRoomBattle();
    void PutEarlyOpponents();
    void EnterBattle();
    void TakeOverBooks();

    bool isLoggingIn_ = false;
    bool nowConnectingToLobby = false;  ///< A room list is awaited.
    bool isOnFirstOtherList = false;    ///< It only opens the park browser.
    int roomPlayerCount = 0;            ///< A battle's players and computer skaters.
    int numParkBattle = -1;
};

}  // namespace tw
