#include "scenes/battle.hpp"

#include "bots/battle_manager.hpp"
#include "bots/time_manager.hpp"
#include "engine/widgets/widget.hpp"
#include "replay/camera_controller.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/battle_screen.hpp"
#include "ui/ui_battle.hpp"

namespace tw {
namespace {

/// Over the park, for as long as there is no skater to follow.
constexpr Vec3 kLobbyCamera{0, 22, -62};

}  // namespace

void AddBattle(ParkScene& park) {
    park.camera->Object().SetPose(kLobbyCamera, LookRotation(-kLobbyCamera));

    auto& clock = park.attach.Add<TimeManager>();
    auto& battle = park.attach.Add<BattleManager>();
    battle.cameraController = park.camera;
    battle.uiBattle = AddBattleScreen(park, clock);
    battle.uiBattle->battleManager = battle;
}

}  // namespace tw
