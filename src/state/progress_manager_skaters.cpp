/*
 * Makes skaters, either on this device alone or through the rooms, and takes them away again.
 * CreateSkater and CreateSkaterInRoom leave the player's own in `skater`, and GiveSkaterScreens,
 * which needs it, has to run after that. Computer skaters pass through PutBot, which asks
 * HasRoomForBot before MakeBot builds one. The scene and the list in DB are separate: a skater can
 * stand in the scene unlisted, and the list can hold empty places.
 */
#include <algorithm>
#include <exception>

#include "bots/battle_manager.hpp"
#include "bots/skater_ai.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "online/rooms/net_view.hpp"
#include "online/rooms/rooms_link.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "skater/skins.hpp"
#include "skater/surfaces.hpp"
#include "state/db.hpp"
#include "state/progress_manager.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_replay.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using Mode = DB::GameMode;

constexpr const char* kSkaterTemplate = "SkaterPeer";
constexpr int kBotsAtHome = 3;
constexpr int kBotsOnVisit = 1;
constexpr float kBotLowerBy = 7;
constexpr float kBotRollingSpeed = 10;

// A battle has no limit here, as its callers decide how many to add. Elsewhere there are none in a
// room or on the way into one. At home a fourth is refused; on a visit one is allowed, and only
// while multiplayer is not switched on.
bool HasRoomForBot() {
    const DB& db = DB::instance();
    if (db.gameMode == Mode::BATTLE) return true;
    if (RoomsLink::Client().InRoom() || RoomsLink::Client().JoiningRoom()) return false;

    const auto bots = std::ranges::count_if(db.Skaters, [](const auto& each) { return each && each->IsAi; });
    switch (db.gameMode) {
        case Mode::MYPARK: return bots < kBotsAtHome;
        case Mode::OTHERPARK: return db.IsAllowMO != 1 && bots < kBotsOnVisit;
        default: return db.gameMode != Mode::TOLL;
    }
}

}  // namespace

void ProgressManager::CreateSkater(Vec3 pos, bool isFirst) {
    skater = GetScene().Instantiate(kSkaterTemplate).Get<Skater>();
    DB::instance().Skaters.push_back(skater);
    skater->Object().SetPosition(pos);

    GiveSkaterScreens();
    skater->SetMySkater();
    isFirst ? uiController->Init(*skater) : uiController->SetS(*skater);
    cameraController->Init(*skater);
    skater->skeui->ResetPlayerList(false);
    skater->SetReceiver();
}

void ProgressManager::CreateSkaterInRoom(Vec3 position) {
    DB& db = DB::instance();
    skater = RoomsLink::Current().Instantiate(kSkaterTemplate, position).Get<Skater>();
    db.Skaters.push_back(skater);
    skater->SyncMineSkater();
    skater->Object().name = db.UserDisplayName;
}

void ProgressManager::GiveSkaterScreens() {
    skater->SetData(cameraController.Get(), uiController.Get(), &goCanvasSkate->Get<UISkate>(),
                    goCanvasSkate->Find<UIReplay>());
}

// A failure outside a battle costs no more than the one skater. In a battle it ends the contest,
// and IsForceLeft is set first so that it already holds when EndBattle runs.
void ProgressManager::PutBot(bool isyet) {
    if (!HasRoomForBot()) return;
    try {
        MakeBot(isyet);
    } catch (const std::exception& error) {
        log::Warning("A computer skater could not be made: {}", error.what());
        if (!battleManager) return;
        DB::instance().IsForceLeft = true;
        battleManager->EndBattle();
    }
}

void ProgressManager::MakeBot(bool isRolling) {
    DB& db = DB::instance();
    // In a battle the skater belongs to the room and not to a player, so RemoveSkatersOf leaves it
    // in place when its maker goes.
    SceneObject& object = battleManager ? RoomsLink::Current().InstantiateForRoom(kSkaterTemplate, kZero)
                                        : GetScene().Instantiate(kSkaterTemplate);
    Skater& bot = object.Get<Skater>();
    battleManager ? AddPlayerCount(1) : bot.SetUic(uiController.Get());
    db.Skaters.emplace_back(bot);
    bot.IsAi = true;
    bot.StartSkater();

    bot.Warp(db.GetRandomPosition(0, 0) - kUp * kBotLowerBy);
    if (isRolling) bot.Rigi->SetVelocity(bot.Tra->Forward() * kBotRollingSpeed);
    if (!battleManager) return;
    bot.SyncMineSkater();
    // Entry takes the index in the list, so the skater has to be listed before this.
    battleManager->Entry(db.IndexOf(bot), bot.skai->botInfo.UserDisplayName);
}

int ProgressManager::RemoveSkatersOf(int player) {
    const auto isTheirs = [player](Skater& each) {
        return !each.netView->IsRoomObject() && each.netView->Owner() == player;
    };
    // By the scene, because a copy that was never told who it is stands in no list.
    DestroySkatersIf(isTheirs);

    std::vector<Handle<Skater>>& skaters = DB::instance().Skaters;
    int removed = 0;
    // Runs backwards because erasing moves the later entries down. To remove 1 and 3, it takes 3
    // first and 1 keeps its index. The skin of the same index goes too, which keeps the two in
    // step.
    for (int i = static_cast<int>(skaters.size()) - 1; i >= 0; --i) {
        if (!skaters[i] || !isTheirs(*skaters[i])) continue;
        log::Info("i: {}", i);
        skaters.erase(skaters.begin() + i);
        SKINS::RemoveInstance(i);
        ++removed;
    }
    return removed;
}

// Leaves the list in DB alone; callers have to clear the entries themselves.
void ProgressManager::DestroySkatersIf(const std::function<bool(Skater&)>& isDoomed) {
    for (SceneObject* object : GetScene().FindAllWithTag(surface::kSkater)) {
        Skater* each = object->Find<Skater>();
        if (each && isDoomed(*each)) each->netView->DestroyEverywhere();
    }
}

void ProgressManager::RemoveAllSkaters() {
    // The list is emptied before the first skater is destroyed, so nothing that runs meanwhile
    // finds one half gone in it.
    for (const Handle<Skater>& each : std::exchange(DB::instance().Skaters, {})) {
        if (each) each->Object().Destroy();
    }
    skater = nullptr;
}

}  // namespace tw
