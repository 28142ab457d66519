/*
 * Moves the skater between riding, the menu and replays, and acts out tricks for show.
 * ToReplay(true) saves activity, pose and heading and ToReplay(false) puts them back, so the two
 * calls must pair. The menu calls switch between POSE and IDLE, while ShowTrick and ShowTrickGrind
 * run as chains of delayed calls in which one step books the next.
 */
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/slider.hpp"
#include "replay/camera_controller.hpp"
#include "replay/skater_replay.hpp"
#include "skater/attitude.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_state.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_replay.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr float kMenuTurnDegrees = 40;
constexpr float kReplayOrbit = 0.15f;  ///< Of the slider: a little toward the skater's front.

constexpr float kShowCrouchSeconds = 0.3f;
constexpr float kShowNollieCrouchSeconds = 0.4f;
constexpr float kShowPopForce = 17000;
constexpr float kShowGrindPopForce = 15000;
constexpr float kShowGrindRiseSeconds = 0.15f;
constexpr float kShowGrindHoldSeconds = 1;
constexpr float kShowGrindExitForce = 10000;

}  // namespace

void Skater::ToReplay(bool isr) {
    sound->stop();
    SwitchPhisicsAndColliders(!isr);
    skrep->ToPlay(isr);
    cameraController->StartEndReplay(isr);
    skeuirep->ShowReplay(isr);

    if (isr) {
        // Has to be read before the state becomes REPLAY below, or the coffin would be forgotten.
        flgRepFrom_ = skrun->OnRun                     ? Activity::Running
                      : skst->IsIn(COFFIN, COFFINJUMP) ? Activity::Coffin
                                                       : Activity::Riding;
        skst->state = REPLAY;
        poseRep_ = Tra->Local();
        yyRep_ = yy;
        skeuirep->sliderH->SetValue(IsMirrored() ? kReplayOrbit : -kReplayOrbit);
        return;
    }

    Tra->SetLocal(poseRep_);
    Tra->SkipSmoothing();
    yy = yyRep_;
    Rigi->SetVelocity(kZero);
    // A leftover PreVel would look to BounceOffWall like a sudden loss of speed and throw the
    // skater back.
    PreVel = kZero;
    switch (flgRepFrom_) {
        case Activity::Coffin: Coffin(true); break;
        case Activity::Running: skrun->RunStart(); break;
        case Activity::Riding:
            skst->ToState(IDLE, true);
            skrun->ActivateRunPlate(false);
            break;
    }
    skeui->setBtns(flgRepFrom_ == Activity::Riding);
}

// Refused in the middle of a grind or a fall. ActLeaveRide is emptied before it is called, so it
// does not run twice even if it leads back here.
void Skater::ToMenu() {
    if (skst->IsIn(GRIND, FALLOVER)) return;
    // The menu needs the camera, which a ride would not give back.
    if (const auto leaveRide = std::exchange(ActLeaveRide, nullptr)) leaveRide();
    skeui->SkateBack();
    Rigi->SetVelocity(kZero);
    uiController->OpenMenu();
    skst->ToState(POSE, true);
}

void Skater::MenuToSkate() {
    PreVel = kZero;
    skst->ToState(IDLE);
    SetReceiver();
}

void Skater::IdleOnMenu() {
    skst->ToState(IDLE);
    // PoseOnMenu(true) undoes this turn; without the pair the skater would end up 40 degrees
    // further round each time.
    Tra->Turn({0, kMenuTurnDegrees, 0});
    SetReceiver();
}

void Skater::StandAt(Vec3 position) {
    ClearSpin();
    Tra->SetPose(position, Upright(yy));
}

void Skater::PoseOnMenu(bool returnRot) {
    if (returnRot) Tra->Turn({0, -kMenuTurnDegrees, 0});
    skst->ToState(POSE);
    SetReceiver();
}

void Skater::ShowTrick(std::string name, bool isn) {
    skst->TrickName = std::move(name);
    IsNollie = isn;
    skst->ToState(CROUCH, true);
    // The crouch has to show before the pop, and a nollie gets 0.1 s longer for it.
    CallLater("ShowTrickOllie", isn ? kShowNollieCrouchSeconds : kShowCrouchSeconds,
              [this] { ShowTrickOllie(); });
}

void Skater::ShowTrickOllie() {
    if (IsNollie) TurnAbout(180);
    skst->ToState(OLLIE, true);
    SoundPut("ollie", 0.5f);
    Rigi->AddForce(kUp * kShowPopForce);
}

void Skater::ShowTrickGrind(std::string name) {
    if (skst->IsIn(OLLIE, GRIND)) return;
    skst->TrickName = "Ollie";
    skst->GrindName = std::move(name);
    skst->ToState(CROUCH);
    // Counted from here, the chain pops at 0.3 s, grinds at 0.45 s and ends at 1.45 s.
    CallLater("ShowTrickGrindOllie", kShowCrouchSeconds, [this] { ShowTrickGrindOllie(); });
}

void Skater::ShowTrickGrindOllie() {
    skst->ToState(OLLIE);
    Rigi->AddForce(kUp * kShowGrindPopForce);
    CallLater("ShowGrind", kShowGrindRiseSeconds, [this] { ShowGrind(); });
}

void Skater::ShowGrind() {
    skst->ToState(GRIND);
    Rigi->SetVelocity(kZero);
    // No rail is needed: with neither speed nor gravity the skater hangs in place until EndGrind,
    // which has to turn gravity on again.
    Rigi->SetGravity(false);
    CallLater("EndGrind", kShowGrindHoldSeconds, [this] { EndGrind(); });
}

void Skater::EndGrind() {
    Rigi->SetGravity(true);
    skst->ToState(skst->IsIn(COFFIN) ? COFFINJUMP : OLLIE);
    Rigi->AddForce(kUp * kShowGrindExitForce);
}

}  // namespace tw
