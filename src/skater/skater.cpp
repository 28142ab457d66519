/*
 * Sets a skater up and moves it between its roles. StartSkater does the work that is due once, and
 * a filled `skedi` marks it as done. SetMySkater and SetOtherPeer start the skater if need be, let
 * Init bind the companions, and then switch physics, sensors, grinding and scoring on or off.
 * ReStartAsBot leads from a copy to a skater run here. The body's animation events come in through
 * the handlers that SetReceiver hooks.
 */
#include "skater/skater.hpp"

#include <algorithm>

#include "bots/battle_manager.hpp"
#include "bots/mission_manager.hpp"
#include "bots/skater_ai.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/scene.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "replay/skater_replay.hpp"
#include "skater/event_receiver.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater_edit.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "skater/stick.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_pop_go_park.hpp"
#include "ui/ui_replay.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr Color kNameColor{0.3f, 0.3f, 0.3f, 1};

constexpr float kSecondsBetweenKicks = 0.5f;

/// A push kick below one speed sets another.
struct Kick {
    float below, to;
};
// In ascending order of `below`, since the first match wins: speed 4 is set to 6, speed 8 to 10,
// and from 11 up the velocity is left alone.
constexpr Kick kKicks[] = {{5, 6}, {11, 10}};

void SwitchSensor(SceneObject& sensor, bool isOn) {
    sensor.Get<Collider>().SetEnabled(isOn);
    sensor.SetActive(isOn);
}

}  // namespace

void Skater::StartSkater() {
    DB& db = DB::instance();
    // Turns away a second start, and also a skater that DB does not list for this object.
    if (skedi || db.GetSkater(&Object()) != this) return;

    SceneObject& root = Object();
    colMain = root.Get<Collider>();
    Face(kZero);

    skedi = root.Get<SkaterEdit>();
    skedi->SetSkater();
    skst = skedi->GetComponentByModel<SkaterState>();
    skst->Init();
    skrep = root.Get<SkaterReplay>();
    skrep->Init();

    if (DB::instance().IsBattle()) battleManager = GetScene().Find("Attach")->Find<BattleManager>();
    // `skedi` must be filled by now: StartAsBot calls SetMySkater, which would otherwise start the
    // skater again without end.
    if (IsAi) StartAsBot();

    if (db.LoginCount == 1 && !IsAi && db.PhaseOnlyFlontFlip == 0) db.PhaseOnlyFlontFlip = 1;
}

void Skater::StartAsBot() {
    SetMySkater();
    skai = Object().Get<SkaterAI>();
    skai->Init();
    // An opponent keeps its labels in view; the modes below hide them.
    if (DB::instance().IsBattle()) return StartAsOpponent();

    ShowLabels(false);
    if (DB::instance().gameMode == DB::GameMode::MYPARK) skai->SetAvatarRandom();
    if (DB::instance().gameMode != DB::GameMode::OTHERPARK) return;

    // It stands for the park's owner.
    const UIPopGoPark& owner = *uiController->uiPopGoPark;
    skai->SetAvatar(owner.CurrentStrWear);
    TakeBotTricks(owner.CurrentStrTrick);
}

void Skater::StartAsOpponent() {
    const BotInfo& bot = skai->botInfo = DB::instance().GetBot("");
    TakeBotTricks(bot.StrTrick);
    txmName->text = bot.UserDisplayName;
    skai->SetAvatar(bot.StrWear);
    UserWear = bot.StrWear;
    UserName = bot.UserName;
    UserClass = bot.Class;
}

void Skater::TakeBotTricks(const std::string& strTrick) {
    const DBTrick& tricks = DB::instance().dbTrick;
    queueBotAir = tricks.GetTrickQueueByStr(strTrick);
    // Only the air queue is filled here, so grinds are taken out.
    std::erase_if(queueBotAir,
                  [](const TrickInfo* trick) { return trick->Type == TrickInfo::TrickType::GRIND; });
    queueBotAirLv = tricks.GetTrickQueueLvByStr(strTrick);
}

void Skater::SetMySkater() {
    IsOtherPeer = false;
    if (!skedi) StartSkater();
    // Binds `Rigi`, `CenterOfBalance` and the others used below. `IsOtherPeer` must be false
    // already, or Init would leave the animation events unhooked.
    Init();

    SwitchSensor(*CenterOfBalance, true);
    SwitchPhisicsAndColliders(true);
    Rigi->SetContinuous(true);
    SetEnabled(true);

    txmRank->text.clear();
    if (!DB::instance().IsBattle()) txmName->color = kNameColor;
    if (IsAi) return;

    DressAsPlayer();
    skrep->ToRecord();
}

void Skater::DressAsPlayer() {
    DB& db = DB::instance();
    UserName = db.UserID;
    UserClass = db.GetClass(db.CurrentRankHistory);
    txmName->text = db.UserDisplayName;
    skedi->SetAllTex(db.Textures);
    UserWear = db.StrWear;
    if (DB::instance().IsBattle()) return;

    uiController->SetSelector();
    ShowLabels(false);
}

void Skater::SetOtherPeer() {
    IsOtherPeer = true;
    if (!skedi) StartSkater();
    Init();

    Rigi->SetContinuous(false);
    // Without gravity and kinematic, the copy is not moved by the simulation here, and it neither
    // grinds nor scores by itself.
    SwitchPhisicsAndColliders(false);
    CenterOfBalance->SetActive(true);
    SetEnabled(false);
    if (DB::instance().IsBattle()) return;

    // Chat and names that arrive on the copy are shown on the player's screens.
    for (const Handle<Skater>& other : DB::instance().Skaters) {
        if (!other || other->IsOtherPeer) continue;
        skeui = other->skeui;
        skeuirep = other->skeuirep;
        break;
    }
}

void Skater::ReStartAsBot() {
    IsOtherPeer = false;
    // The ground alignment rebuilds the rotation from `yy`, so the heading is taken from how the
    // copy stands now.
    yy = Object().EulerAngles().y;
    skst = skedi->GetComponentByModel<SkaterState>();
    skst->Init();
    skai = Object().Get<SkaterAI>();
    skai->Init();
    // Found by the name that the copy bears, so the skater goes on as the same bot with the same
    // tricks.
    skai->botInfo = DB::instance().GetBot(UserName);
    TakeBotTricks(skai->botInfo.StrTrick);
    // SetMySkater clears the rank label, so its text is held here and put back afterwards.
    const std::string place = txmRank->text;
    SetMySkater();
    txmRank->text = place;

    // Nobody else is left to end a fall or a trick that was under way.
    if (onRagdoll) {
        receiveRgd(false, kZero);
        SendRgd(false, kZero);
    }
    // Cleared before sending, because SendTrickInfo reads this field and so reports that there is
    // no trick.
    TrickInfoOnAir = nullptr;
    SendTrickInfo();
    skst->ToState(IDLE, true);
    if (score->OnBattle) score->getRatioByBotClass(skai->botInfo.Class);
}

void Skater::Init() {
    SceneObject& root = Object();
    Tra = root;
    Rigi = root.Get<RigidBody>();
    grind = root.Get<SkaterGrind>();
    grind->Init();
    score = root.Get<SkaterScore>();
    score->Init();
    skrun = root.Get<SkaterRun>();
    skrun->Init();

    // The receiver belongs to the body's model and is reached through `skedi`, so StartSkater has
    // to come before Init.
    eventReceiver = skedi->GetComponentByModel<EventReceiver>();
    sound = GetScene().Find("Attach")->Get<GameSound>();
    CenterOfBalance = root.Child("CenterOfBalance");
    UnderOfBalance = root.Child("UnderOfBalance");
    if (!IsOtherPeer) SetReceiver();
}

void Skater::SetReceiver() {
    if (!eventReceiver) return;

    // A replayed clip must change nothing.
    const auto live = [this](auto handler) {
        // The replay check runs when an event arrives, not when it is hooked, so the same handlers
        // serve before, during and after a replay.
        return WhileAlive([this, handler] {
            if (!skrep->IsPlaying()) handler();
        });
    };
    eventReceiver->actPushKick = live([this] { PushKick(); });
    eventReceiver->actPauseTrick = live([this] {
        // A preview plays through on the spot: no descent would ever end its pause.
        if (!IsAi && uiController && uiController->IsTrickShow()) return;
        // The exchange returns the old flag, so only the first event stops the clip; repeats do
        // nothing until the flag is cleared.
        if (!std::exchange(IsPauseTrick, true)) skst->SetTrickSpeed(0, false);
    });
    eventReceiver->actRandingEnd = live([this] {
        // A landing clip may end after the skater has crouched or left the ground again, and must
        // not pull it back to IDLE.
        if (!skst->IsIn(AIR, CROUCH)) skst->ToState(IDLE, true);
    });
    eventReceiver->actRunRandingEnd =
        live([this] { skst->ToState(stick::IsBeyond(VecPush, stick::kFlick) ? RUN : RUNWAIT); });
    eventReceiver->actCoffinEnd = live([this] { skst->ToState(IDLE); });
}

void Skater::PushKick() {
    // Within half a second of a counted push, further events give neither sound nor speed.
    if (timeBufPush > 0) return;
    timeBufPush = kSecondsBetweenKicks;

    const float speed = Speed();
    soundPushAdjust(speed);
    const Kick* kick = std::ranges::find_if(kKicks, [speed](Kick each) { return speed < each.below; });
    // Replaces the whole velocity: sideways and vertical parts are lost, and the skater moves the
    // way it faces.
    if (kick != std::end(kKicks)) Rigi->SetVelocity(Tra->Forward() * kick->to);
}

// `uis` is used at once and must not be null, while `uir` may be.
void Skater::SetData(CameraController* cc, UIController* uic, UISkate* uis, UIReplay* uir) {
    cameraController = cc;
    uiController = uic;
    skeui = uis;
    skeui->Init(*this);
    skeuirep = uir;
    if (skeuirep) skeuirep->Init(*this);
}

void Skater::SetUic(UIController* uic) {
    uiController = uic;
}

// Needs the handles that StartSkater and Init bind. `CenterOfBalance` is left out, as each role
// sets it for itself.
void Skater::SwitchPhisicsAndColliders(bool isa) {
    Rigi->SetGravity(isa);
    Rigi->SetKinematic(!isa);
    colMain->SetEnabled(isa);
    SwitchSensor(*UnderOfBalance, isa);
    SwitchSensor(Tra->Child("penetrateGuard"), isa);
    grind->SetEnabled(isa);
    score->SetEnabled(isa);
}

void Skater::Face(Vec3 target) {
    Object().LookAt(target);
    yy = Object().EulerAngles().y;
}

void Skater::ShowLabels(bool isShown) {
    txmName->Object().SetActive(isShown);
    txmRank->Object().SetActive(isShown);
}

ParkEditor* Skater::Park() const {
    return GetScene().FindComponent<ParkEditor>();
}

MissionManager* Skater::Missions() const {
    return GetScene().FindComponent<MissionManager>();
}

}  // namespace tw
