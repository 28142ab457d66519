#include <algorithm>
#include <exception>

#include "engine/physics/rigid_body.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/scene.hpp"
#include "online/rooms/rooms_link.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "state/progress_manager.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_replay.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using Mode = DB::GameMode;

constexpr std::string_view kSkaterTemplate = "SkaterPeer";
constexpr int kBotsAtHome = 3;
constexpr int kBotsOnVisit = 1;
constexpr float kBotLowerBy = 7;
constexpr float kBotRollingSpeed = 10;

bool HasRoomForBot() {
    const DB& db = DB::instance();
    if (db.gameMode == Mode::BATTLE) return true;
    // TODO(RoomsLink): none either while the client is still joining a room
    if (RoomsLink::Client().InRoom()) return false;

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

    skater->SetData(cameraController.Get(), uiController.Get(), &goCanvasSkate->Get<UISkate>(),
                    goCanvasSkate->Find<UIReplay>());
    skater->SetMySkater();
    isFirst ? uiController->Init(*skater) : uiController->SetS(*skater);
    cameraController->Init(*skater);
    // TODO(UIPlayerBar): skater->skeui->ResetPlayerList(false)
    skater->SetReceiver();
}

void ProgressManager::PutBot(bool isyet) {
    if (!HasRoomForBot()) return;
    try {
        MakeBot(isyet);
    } catch (const std::exception& error) {
        log::Warning("A computer skater could not be made: {}", error.what());
        // TODO(BattleManager): in a battle, set IsForceLeft and EndBattle()
    }
}

void ProgressManager::MakeBot(bool isRolling) {
    DB& db = DB::instance();
    // TODO(BattleManager): in a battle make it as an object of the room, and AddPlayerCount(1)
    Skater& bot = GetScene().Instantiate(kSkaterTemplate).Get<Skater>();
    bot.uiController = uiController;
    db.Skaters.emplace_back(bot);
    bot.IsAi = true;
    bot.StartSkater();

    bot.Warp(db.GetRandomPosition(0, 0) - kUp * kBotLowerBy);
    if (isRolling) bot.Rigi->SetVelocity(bot.Tra->Forward() * kBotRollingSpeed);
    // TODO(BattleManager): in a battle, bot.SyncMineSkater() and Entry(Skaters.size() - 1, its display name)
}

void ProgressManager::RemoveAllSkaters() {
    for (const Handle<Skater>& each : std::exchange(DB::instance().Skaters, {})) {
        if (each) each->Object().Destroy();
    }
    skater = nullptr;
}

}  // namespace tw
