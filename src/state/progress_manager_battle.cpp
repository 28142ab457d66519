// A battle's room: finding one, entering it, keeping its books, and taking it over.

#include <algorithm>

#include "bots/battle_manager.hpp"
#include "bots/skater_ai.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/text.hpp"
#include "engine/scene/scene.hpp"
#include "online/rooms/net_view.hpp"
#include "online/rooms/rooms_link.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "state/progress_manager.hpp"
#include "ui/ui_controller.hpp"

namespace tw {
namespace {

constexpr const char* kStockProperty = "BotStock";
constexpr const char* kCountProperty = "playerCountIncludeBot";

/// A room that counts more is closed, which leaves one place for whoever is just joining.
constexpr int kMostInOpenRoom = 8;
constexpr float kSetUpSeconds = 0.1f;
constexpr float kCameraHoldSeconds = 1;

// The closing underscore ends the number, so the mark of park 1, "p1_", is not found inside that
// of park 12, "p12_".
std::string ParkMark(int park) {
    return fmt::format("p{}_", park);
}

/// -1 when the name tells none.
int ParkOfRoom(const std::string& name) {
    // Reads back what MakeBattleRoom wrote: "battle_DE_p3_" followed by random characters gives 3,
    // if there are that many parks.
    for (int park = 0; park < DB::instance().jsonBattle.parks.size(); ++park) {
        if (text::Contains(name, "_" + ParkMark(park))) return park;
    }
    return -1;
}

/// 0 to 8, with the weights 10 down to 2.
int DrawEarlyOpponents() {
    // The weights 10, 9, 8 and so on down to 2 add up to 54. Each turn takes one weight off the
    // lot until the lot is smaller than the next. A lot of 25 becomes 15, then 6, which is below
    // 8, so the count is 2; a lot of 53 gives 8. Change one constant and the other has to follow.
    constexpr int kFirstWeight = 10, kSumOfWeights = 54;
    int count = 0;
    for (int lot = Rng().Range(0, kSumOfWeights); lot >= kFirstWeight - count; ++count)
        lot -= kFirstWeight - count;
    return count;
}

template <class T>
const T* RoomProperty(const char* name) {
    // std::get_if gives null for a null pointer as well as for a value of another type, so callers
    // have a single case to test.
    return std::get_if<T>(RoomsLink::Client().Room().FindProperty(name));
}

void ReadStock() {
    if (const auto* stock = RoomProperty<std::string>(kStockProperty))
        DB::instance().SetBotStockByStr(*stock);
}

}  // namespace

/// Players of one group meet each other.
std::string ProgressManager::OwnRoomPrefix() {
    // The class is looked for within the group's letters, so both "D" and "E" lead to
    // "battle_DE_". A class found in no group plays under "battle_N_".
    const std::string myClass = DB::instance().GetClass(DB::instance().CurrentRankHistory);
    for (const std::string_view group : {"FG", "DE", "BC", "SA"}) {
        if (text::Contains(group, myClass)) return fmt::format("battle_{}_", group);
    }
    return "battle_N_";
}

void ProgressManager::AwakeBattle() {
    const rooms::ClientState state = RoomsLink::Client().State();
    log::Info("AwakeBattle() : {}", Name(state));
    battleManager = Object().Get<BattleManager>();
    // A battle starts only from an idle client. In any other state the player is sent home.
    state == rooms::ClientState::Idle ? connectRoomsService() : forceLeft();
}

void ProgressManager::JoinBattleRoom() {
    const RoomInfoTemp* room = FindOpenRoom(OwnRoomPrefix());
    // Without a room the park is -1, and the test below then stops before it touches the null
    // pointer. A room whose name tells no park is passed over in the same way.
    numParkBattle = room ? ParkOfRoom(room->RoomName) : -1;
    if (numParkBattle < 0 || !RoomsLink::Client().JoinRoom(room->RoomName)) MakeNewRoom();
}

void ProgressManager::MakeBattleRoom() {
    const DB& db = DB::instance();
    const int parks = db.jsonBattle.parks.size();
    numParkBattle = Rng().Range(0, parks);
    // Avoids the park of the last battle: with 5 parks, drawing 4 again gives 0. If there is only
    // one park, it is simply played again.
    if (numParkBattle == db.NumParkBattle) numParkBattle = (numParkBattle + 1) % parks;
    CreateRoom(OwnRoomPrefix() + ParkMark(numParkBattle));
}

// Both ways into a room have set numParkBattle by now. It is stored in DB so that the next
// MakeBattleRoom can avoid this park.
void ProgressManager::DeployBattlePark() {
    DB& db = DB::instance();
    log::Info("ParkNumber: {}", numParkBattle);
    db.dbJib.JsonParkBattle = db.jsonBattle.parks[numParkBattle];
    db.NumParkBattle = numParkBattle;
    parkEditor->Init();
    CallLater("OnJoinedRoomBattle", kSetUpSeconds, [this] { OnJoinedRoomBattle(); });
}

void ProgressManager::OnJoinedRoomBattle() {
    const rooms::RoomClient& client = RoomsLink::Client();
    if (!client.InRoom()) return;  // Whatever ended the connection is leading home.

    const int* counted = RoomProperty<int>(kCountProperty);
    // A room that has no count yet is taken as empty, and so is one with a negative count.
    roomPlayerCount = counted ? std::max(*counted, 0) : 0;
    log::Info("OnJoinedRoom -> playerCountIncludeBot : {}", roomPlayerCount);
    if (roomPlayerCount > kMostInOpenRoom || !cameraController || !goCanvasSkate || !goCanvasJoy)
        return forceLeft();

    if (client.IsMaster()) {
        // Adding nothing still publishes the stock and the count. Early opponents come only into a
        // room that counts nobody.
        AddPlayerCount(0);
        if (roomPlayerCount == 0) PutEarlyOpponents();
    } else {
        ReadStock();
        // Places for those who came before, some of whom may be here already.
        auto& skaters = DB::instance().Skaters;
        // The list only grows: with 3 counted and 1 already listed, it gets 2 empty places. The
        // own skater is appended later and so stands behind them. Code that walks the list has to
        // expect empty handles.
        skaters.resize(std::max<size_t>(skaters.size(), roomPlayerCount));
    }
    if (client.InRoom()) EnterBattle();
}

void ProgressManager::PutEarlyOpponents() {
    const int count = DrawEarlyOpponents();
    for (int i = 0; i < count; ++i) PutBot(true);
    if (count > 0) cameraController->WaitSkateUpdate = kCameraHoldSeconds;
}

// CreateSkaterInRoom has to come first, since it sets `skater` for the lines below and lists it,
// which gives Entry its index.
void ProgressManager::EnterBattle() {
    DB& db = DB::instance();
    CreateSkaterInRoom(db.GetRandomPosition(0, 0));
    goCanvasSkate->SetActive(true);
    goCanvasJoy->SetActive(true);
    uiController->ShowBattleUI();
    skater->SetMySkater();
    GiveSkaterScreens();
    skater->MenuToSkate();
    cameraController->Init(*skater);

    battleManager->Entry(db.IndexOf(*skater), db.UserDisplayName);
    if (RoomsLink::Client().IsMaster()) AddPlayerCount(1);
    skater->sound->StartWait();
}

// Stock and count are written together, so a new master finds both in the room. At 8 the room
// stays open; the step to 9 closes it.
void ProgressManager::AddPlayerCount(int n) {
    rooms::RoomClient& client = RoomsLink::Client();
    roomPlayerCount += n;
    client.SetProperties(
        {{kStockProperty, DB::instance().GetStrBotStock()}, {kCountProperty, roomPlayerCount}});
    if (roomPlayerCount > kMostInOpenRoom) client.CloseRoom();
}

void ProgressManager::OnMasterClientSwitched() {
    const bool isMaster = RoomsLink::Client().IsMaster();
    log::Info("SwitchMaster :{}", isMaster ? "True" : "False");
    if (!isMaster || !battleManager) return;

    // Has to run before the loop, which uses each handle without a test: this drops the empty
    // ones.
    TakeOverBooks();
    for (const Handle<Skater>& each : DB::instance().Skaters) {
        if (!each->IsAi) continue;
        each->ReStartAsBot();
        // Whoever joined while the old master was already silent has not been told who this is.
        each->SyncMineSkater();
        if (battleManager->IsFinished) each->skai->ToPause(false);
    }
    battleManager->TakeOver();
}

void ProgressManager::TakeOverBooks() {
    DB& db = DB::instance();
    // The old master may have gone before it told this device who its opponents are.
    DestroySkatersIf([&db](Skater& each) { return each.netView->IsRoomObject() && db.IndexOf(each) < 0; });
    // Places that were kept for skaters who never arrived would otherwise be counted as players
    // below.
    std::erase_if(db.Skaters, [](const Handle<Skater>& each) { return !each; });

    // The room's stock is read before AddPlayerCount writes this device's copy back, or the old
    // master's last state would be overwritten.
    ReadStock();
    roomPlayerCount = static_cast<int>(db.Skaters.size());
    AddPlayerCount(0);
}

}  // namespace tw
