/*
 * Handles a skater who drops too low in the missions with water or a drop. CheckMissionHazards
 * asks CurrentMissionHazard which one applies: water brings a splash and then sinks the skater,
 * while a drop shows fog and books falled. Both lead to ToEntry, the end of the mission, or the
 * two together.
 */
#include "bots/mission_manager.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/scene_object.hpp"
#include "replay/camera_controller.hpp"
#include "skater/game_sound.hpp"
#include "skater/mission_hazard.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

constexpr int kFirstWaterMission = 10;
constexpr int kFirstDropMission = 15;
constexpr int kLastDropMission = 19;

constexpr float kHazardHeight = -1;
constexpr float kSunkHeight = -3;
constexpr float kCameraHoldSeconds = 100;
constexpr float kSunkSeconds = 3;
constexpr float kDropSeconds = 2;

}  // namespace

MissionHazard CurrentMissionHazard() {
    const DB& db = DB::instance();
    const int id = db.CurrentMissionId;
    if (db.gameMode != DB::GameMode::MISSIONPARK || id < kFirstWaterMission || id > kLastDropMission) {
        return MissionHazard::None;
    }
    // Ids 10 to 14 give water, 15 to 19 a drop.
    return id < kFirstDropMission ? MissionHazard::Water : MissionHazard::Drop;
}

void Skater::CheckMissionHazards() {
    if (Tra->Position().y >= kHazardHeight) return;

    const MissionHazard hazard = CurrentMissionHazard();
    if (hazard == MissionHazard::Water) SinkInWater();
    // Without the pending test, each check made below the height would book the call again.
    if (hazard == MissionHazard::Drop && !IsPending("falled")) {
        if (skeui) skeui->ShowFallFog(true);
        CallLater("falled", kDropSeconds, [this] { falled(); });
    }
}

void Skater::SinkInWater() {
    if (cameraController && cameraController->WaitSkateUpdate < 1) {
        cameraController->WaitSkateUpdate = kCameraHoldSeconds;
    }
    if (!flgSplashed && effectSplash) Splash();
    // The order matters: EndRunningMission really ends the mission, so it is asked only once the
    // skater is below -3. The return to the entry is booked just when there was no mission to end.
    if (Tra->Position().y >= kSunkHeight || EndRunningMission()) return;

    Rigi->SetVelocity(kZero);
    if (!IsPending("ToEntry")) CallLater("ToEntry", kSunkSeconds, [this] { ToEntry(); });
}

void Skater::Splash() {
    flgSplashed = true;
    effectSplash->Object().SetPosition(Flat(Tra->Position()) + kUp * kHazardHeight);
    effectSplash->Play();
    sound->put("splash", 0.2f);
    ReleaseOllie();
    DropCombo();
}

void Skater::falled() {
    // Drops a call that is still pending if this one was made directly.
    CancelCall("falled");
    if (skeui) skeui->ShowFallFog(false);
    ReleaseOllie();
    ToEntry();
    EndRunningMission();
}

bool Skater::EndRunningMission() {
    MissionManager* missions = Missions();
    if (!missions || missions->IsWait()) return false;
    missions->EndMission();
    return true;
}

}  // namespace tw
