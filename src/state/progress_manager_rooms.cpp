// The lobby, a park's shared room, and the loss of the connection.

#include <algorithm>

#include <fmt/core.h>

#include "bots/battle_manager.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/runtime.hpp"
#include "online/connect.hpp"
#include "online/connect_tables.hpp"
#include "online/rooms/net_view.hpp"
#include "online/rooms/rooms_link.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "state/progress_manager.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

constexpr const char* kGameVersion = "1.95";
// Counts people only; the computer skaters of a battle are in roomPlayerCount. FindOpenRoom tests
// the limit that CreateRoom sets.
constexpr int kPlayersInRoom = 5;
constexpr int kRandomNameLength = 10;
constexpr float kReconnectSeconds = 1;

// With the closing underscore, a search for the park of "ab" does not hit a room of "abc".
std::string SharedRoomPrefix() {
    return "free_" + DB::instance().CurrentParkOwnerName + "_";
}

// 1 is yes and -1 is no. 0 is left for a player who has not answered, whom
// OnReceivedRoomListUpdate then asks.
void AllowMultiplayer(bool isAllowed) {
    DB::instance().IsAllowMO = isAllowed ? 1 : -1;
    Prefs().SetInt("Multiplayer", DB::instance().IsAllowMO);
}

}  // namespace

void ProgressManager::connectRoomsService() {
    // Raised before anything is sent, because OnReceivedRoomListUpdate drops a list that nobody
    // awaits.
    nowConnectingToLobby = true;
    RoomsLink::Client().LookFor(PlacesLookedFor());
    RoomsLink::Client().Connect(kGameVersion);
}

std::vector<std::string> ProgressManager::PlacesLookedFor() {
    const DB& db = DB::instance();
    // A battle room's place is its group and park, and any of them may be joined.
    std::vector<std::string> places;
    // Has to give the same text as OwnRoomPrefix and ParkMark together, since that is how battle
    // rooms are named.
    for (int park = 0; park < std::ssize(db.jsonBattle.parks); ++park)
        places.push_back(fmt::format("{}p{}_", OwnRoomPrefix(), park));
    if (!db.CurrentParkOwnerName.empty()) places.push_back(SharedRoomPrefix());
    if (db.connect && db.connect->connectTables) {
        // Featured parks come last and fill only what is left below the limit; the battles and the
        // current park are added without that test. A featured park that is also the current one
        // is not listed twice.
        for (const CloudParkPick& park : db.connect->connectTables->FeaturedParks()) {
            std::string place = "free_" + park.OwnerName + "_";
            if (places.size() < rooms::kMaxPlacesLookedFor && !park.OwnerName.empty() &&
                std::ranges::find(places, place) == places.end()) {
                places.push_back(std::move(place));
            }
        }
    }
    return places;
}

// Gets a fresh list in one of three ways. An idle client connects at once; one in a room leaves it
// and awaits the list; in any other state the connection is dropped and made anew a second later.
void ProgressManager::ToLobbyOnOthreParks(bool isf) {
    uiController->dialog->PutDialogLoading();
    isOnFirstOtherList = isf;

    rooms::RoomClient& client = RoomsLink::Client();
    // A reconnection still waiting from an earlier call would otherwise start a second one on top
    // of this.
    CancelCall("connectRoomsService");
    if (client.State() == rooms::ClientState::Idle) return connectRoomsService();
    if (client.InRoom()) {
        nowConnectingToLobby = true;
        client.LookFor(PlacesLookedFor());
        client.LeaveRoom();
        return;
    }
    client.Disconnect();
    CallLater("connectRoomsService", kReconnectSeconds, [this] { connectRoomsService(); });
}

void ProgressManager::OnJoinedLobby() {
    rooms::RoomClient& client = RoomsLink::Client();
    if (client.PlayerName().empty()) client.SetPlayerName(DB::instance().UserID);
}

void ProgressManager::OnReceivedRoomListUpdate() {
    // Taking the flag down here lets each request act on one list only. Later updates are logged
    // and ignored, so they cannot pull the player into another room.
    if (!std::exchange(nowConnectingToLobby, false))
        return log::Info("Stop unintended OnReceivedRoomListUpdate()");

    // Cleared before the early returns below, so that a wish for the park browser does not cling
    // to a later list.
    const bool opensParkList = std::exchange(isOnFirstOtherList, false);
    const rooms::RoomClient& client = RoomsLink::Client();
    if (client.InRoom()) return;

    log::Info("{} players online", client.PlayersOnline());
    DB& db = DB::instance();
    db.TempRoomInfoes.clear();
    for (const rooms::RoomListing& room : client.RoomList())
        db.TempRoomInfoes.emplace_back(room.name, room.playerCount, room.open);

    // Battles come before the multiplayer setting, which therefore governs shared parks only.
    if (db.IsBattle()) return JoinBattleRoom();
    if (db.IsAllowMO == 0) return AskAboutMultiplayer();
    if (db.IsAllowMO != 1) return;
    if (!opensParkList) return ToRoomOnOtherParks();
    uiController->dialog->RemoveDialogLoading();
    uiController->SetParkList();
}

// Both answers are stored and both open the park browser, but a refusal drops the connection
// first.
void ProgressManager::AskAboutMultiplayer() {
    const auto answer = [this](bool isAllowed) {
        return WhileAlive([this, isAllowed] {
            AllowMultiplayer(isAllowed);
            if (!isAllowed) RoomsLink::Client().Disconnect();
            uiController->SetParkList();
        });
    };
    uiController->ConfirmMO(answer(true), answer(false));
}

// The first match in list order wins; a room with 4 players still qualifies, one with 5 does not.
// The pointer leads into TempRoomInfoes and is good only until the next list clears it.
const RoomInfoTemp* ProgressManager::FindOpenRoom(std::string_view prefix) {
    for (const RoomInfoTemp& room : DB::instance().TempRoomInfoes) {
        if (room.RoomName.starts_with(prefix) && room.IsOpen && room.CountPlayers < kPlayersInRoom)
            return &room;
    }
    return nullptr;
}

// The prefix is what FindOpenRoom searches by, and the random tail tells apart several rooms of
// one place.
void ProgressManager::CreateRoom(const std::string& prefix) {
    RoomsLink::Client().CreateRoom(prefix + Connect::GenRandomString(kRandomNameLength, false),
                                   {.maxPlayers = kPlayersInRoom, .keepObjects = DB::instance().IsBattle()});
}

void ProgressManager::ToRoomOnOtherParks() {
    const std::string& owner = DB::instance().CurrentParkOwnerName;
    log::Info("go room: {}", owner);
    const RoomInfoTemp* room = FindOpenRoom(SharedRoomPrefix());
    // JoinRoom returning true means only that the request went out. A refusal comes later, through
    // OnJoinRoomFailed, and ends in MakeNewRoom as well.
    if (room && RoomsLink::Client().JoinRoom(room->RoomName)) return;
    log::Info("room is null : {}", owner);
    MakeNewRoom();
}

void ProgressManager::MakeNewRoom() {
    log::Info("MakeNewRoom");
    if (!DB::instance().IsBattle()) return CreateRoom(SharedRoomPrefix());
    // A battle's room is not made right here: MakeBattleRoom runs as one callback of
    // AutoGetBotPlayers, and the other callback leads home.
    connect->AutoGetBotPlayers([this] { MakeBattleRoom(); }, [this] { forceLeft(); });
}

// The list can be out of date by the time of joining, for instance when others took the last
// place. The player then gets a new room instead of an error.
void ProgressManager::OnJoinRoomFailed(rooms::Refusal /*reason*/) {
    log::Info("OnJoinRoomFailed");
    MakeNewRoom();
}

void ProgressManager::OnCreateRoomFailed(rooms::Refusal /*reason*/) {
    log::Info("OnCreateRoomFailed");
    // A battle cannot go on without its room, whereas a visit to a park continues alone after a
    // notice.
    if (DB::instance().IsBattle()) return forceLeft();
    uiController->dialog->PutDialogOk(Tr("マルチプレイの通信に失敗しました。シングルモードで入室しました。",
                                         "Multiplayer communication failed. You entered in single mode."));
}

void ProgressManager::OnJoinedRoom() {
    log::Info("JoinRoom");
    // For a battle the skater is made later, in OnJoinedRoomBattle, once the park has been set up.
    if (DB::instance().IsBattle()) return DeployBattlePark();

    // The skater made for this device alone has to go before its successor in the room is made,
    // because RemoveAllSkaters empties the list and clears `skater`.
    RemoveAllSkaters();
    CreateSkaterInRoom(kZero);
    GiveSkaterScreens();
    skater->SetMySkater();
    skater->MenuToSkate();
    skater->SetPosOther();
    skater->skeui->ResetPlayerList(true);
    cameraController->Init(*skater);
    uiController->SetS(*skater);
    uiController->dialog->RemoveDialogLoading();
}

// Puts a skater of this device alone where the room's skater stood. The position has to be read
// first, since RemoveAllSkaters clears `skater`.
void ProgressManager::OnLeftRoom() {
    // The room takes its skaters along, and the menus cannot do without one.
    const Vec3 position = skater ? skater->Object().Position() : kZero;
    RemoveAllSkaters();
    CreateSkater(position, false);
}

void ProgressManager::OnPlayerDisconnected(const rooms::Player& p) {
    DB& db = DB::instance();
    log::Info("OnPlayerDisconnected() count: {}", db.Skaters.size());
    log::Info("OnPlayerDisconnected() p.ID: {}", p.number);
    const int removed = RemoveSkatersOf(p.number);

    if (!db.IsBattle()) return uiController->uiSkate->ResetPlayerList(true);
    // Only the master corrects the count, or each remaining device would take the same player off
    // again.
    if (removed > 0 && RoomsLink::Client().IsMaster()) AddPlayerCount(-removed);
    if (!battleManager->IsFinished) battleManager->RelistBeforeBattle();
}

void ProgressManager::OnFailedToConnectToRooms(rooms::DisconnectCause /*cause*/) {
    log::Info("OnFailedToConnectToRooms");
    if (DB::instance().IsBattle()) return forceLeft();
    StopWaitingForLobby();
}

// With the flag down, a list that still arrives is ignored. The park browser opens all the same if
// it was asked for, only without fresh rooms.
void ProgressManager::StopWaitingForLobby() {
    nowConnectingToLobby = false;
    uiController->dialog->RemoveDialogLoading();
    if (std::exchange(isOnFirstOtherList, false)) uiController->SetParkList();
}

void ProgressManager::OnDisconnectedFromRooms(rooms::DisconnectCause cause) {
    DB& db = DB::instance();
    const bool isReachable = Device::Current().IsReachable();
    log::Info("OnDisconnectedFromRooms: {} in {} : {}", DB::NameOf(db.gameMode), GetScene().Name(),
              isReachable ? "Reachable" : "NotReachable");
    const bool isLost = cause != rooms::DisconnectCause::Asked;

    // In a battle, an unreachable network ends it through EndBattle, even when it is already
    // finished. A lost connection on a working network sends the player home only while the
    // contest is running, and a disconnection that was asked for changes nothing.
    if (battleManager) {
        if (!isReachable) return battleManager->EndBattle();
        // A contest that is over needs no server for its result.
        if (isLost && !battleManager->IsFinished) forceLeft();
        return;
    }
    if (isLost) StopWaitingForLobby();
    if (!isReachable) return uiController->DisconnectMultiplay();
    RestoreSkaterSoon();
}

void ProgressManager::LeftRooms() {
    AbandonRooms();
    RemoveAllSkaters();
}

void ProgressManager::AbandonRooms() {
    // Without this, a reconnection still waiting from ToLobbyOnOthreParks would connect again
    // after the room was given up.
    CancelCall("connectRoomsService");
    nowConnectingToLobby = isOnFirstOtherList = false;
    RoomsLink::Client().Disconnect();
}

}  // namespace tw
