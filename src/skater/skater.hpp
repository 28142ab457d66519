#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/scene/component.hpp"

namespace tw {

class BattleManager;
class CameraController;
class EventReceiver;
class GameSound;
class MissionManager;
class NetView;
class ParkEditor;
class ParticleEffect;
class RigidBody;
class SkaterAI;
class SkaterEdit;
class SkaterGrind;
class SkaterReplay;
class SkaterRun;
class SkaterScore;
class SkaterState;
class ThirdPersonNetwork;
class UIController;
class UIReplay;
class UISkate;
class WorldText;
struct TrickInfo;

/// The root of every skater: the player's own, a computer's (`IsAi`) or the copy of one that another
/// device runs (`IsOtherPeer`). Whoever steers it writes the sticks and calls the button operations.
/// Each group of operations below lives in the source file that its heading names.
class Skater final : public Component {
public:
    enum class SpinType { NONE, RIGHT, LEFT, FRONT, BACK, FRONTRIGHT, FRONTLEFT, BACKRIGHT, BACKLEFT };

    /// The values of `OnManual`.
    static constexpr int kNoManual = 0, kTailManual = 1, kNoseManual = 2;

    // --- Companions, bound by the set-up

    Handle<SceneObject> Tra;
    Handle<RigidBody> Rigi;
    Handle<Collider> colMain;
    Handle<SceneObject> CenterOfBalance;
    Handle<SceneObject> UnderOfBalance;
    Handle<SkaterState> skst;
    Handle<EventReceiver> eventReceiver;
    Handle<SkaterGrind> grind;
    Handle<SkaterRun> skrun;
    Handle<SkaterScore> score;
    Handle<SkaterEdit> skedi;  ///< Empty until the skater has started.
    Handle<SkaterReplay> skrep;
    Handle<SkaterAI> skai;
    Handle<GameSound> sound;
    Handle<CameraController> cameraController;
    Handle<UIController> uiController;
    Handle<UISkate> skeui;
    Handle<UIReplay> skeuirep;
    Handle<BattleManager> battleManager;  ///< Empty outside a battle.
    Handle<NetView> netView;
    Handle<ThirdPersonNetwork> thirdPersonNetwork;

    // --- Identity

    bool IsAi = false;
    bool IsOtherPeer = true;
    std::string UserName;
    std::string UserClass;
    std::string UserWear;
    int Pid = 0;  ///< The room's number for the player whose device runs this skater.
    Handle<WorldText> txmName;
    Handle<WorldText> txmRank;

    // --- Inputs

    Vec2 VecPush{};          ///< The left stick: x steers, y pushes and brakes.
    Vec2 VecOllie{};         ///< The right stick, fed only while `TimeOllieBtn` is above 0.
    float TimeOllieBtn = 0;  ///< The ollie's charge, from the press until the landing.
    std::function<void()> ActRanding;
    std::function<void()> ActLeaveRide;  ///< Set by the ride that has seated the skater.

    // --- Motion

    float yy = 0;       ///< The heading, from which the ground alignment rebuilds the rotation.
    float DisHigh = 0;  ///< The height above the ground, as last measured.
    Vec3 PreVel{};      ///< The velocity in the previous step.
    SpinType spinType = SpinType::NONE;
    float spinForceSide = 0;  ///< Degrees a second about the skater's up axis.
    float spinForceFlip = 0;  ///< Degrees a second about `axisAirRight`.
    float spinPower = 0;      ///< The stick's factor on `spin_force`.
    float spin_force = 340;
    Vec3 axisAirRight{};  ///< The skater's right at take-off.
    bool onRagdoll = false;

    // --- Seconds left

    float timeBufPush = 0;       ///< Until the next push kick counts.
    float timeManualStart = 0;   ///< Of a manual's grace at a standstill.
    float timeToSpinManual = 0;  ///< Of a flick that waits for the take-off.
    float TimeBufWarp = 0;       ///< Until warp gates act again.

    // --- Tricks

    bool IsNollie = false;
    bool IsPauseTrick = false;  ///< The trick's clip is held until the ground comes near.
    int OnManual = kNoManual;
    bool needResetVP = false;  ///< The stick must be let go before a push ends the manual.
    const TrickInfo* TrickInfoOnAir = nullptr;
    int indManualTrick = 0;
    float repeRatioManualTrick = 0;
    int botLvOnAir = 0;
    int scorePeerOnAir = 0;
    /// A computer skater's air tricks. With none, it takes the player's set as that is at the moment.
    std::vector<const TrickInfo*> queueBotAir;
    std::vector<int> queueBotAirLv;
    int cntQueueBot = 0;

    // --- Effects

    std::array<Handle<ParticleEffect>, 3> effectsGacha;
    Handle<ParticleEffect> effectSplash;
    bool flgSplashed = false;

    // --- Roles and set-up (skater.cpp)

    /// The first set-up, for a skater that is listed in `DB.Skaters`.
    void StartSkater();
    /// Makes it a skater that this device runs.
    void SetMySkater();
    void SetOtherPeer();
    /// Turns the copy of a computer skater into one that this device runs.
    void ReStartAsBot();
    void Init();
    /// Hooks the body's animation events; due again after every change of body.
    void SetReceiver();
    void SetData(CameraController* cc, UIController* uic, UISkate* uis, UIReplay* uir);
    void SetUic(UIController* uic);
    void SwitchPhisicsAndColliders(bool isa);

    /// The scene's park and missions; null in a scene that has none.
    ParkEditor* Park() const;
    MissionManager* Missions() const;

    // --- Menus, replays and demonstrations (skater_menu.cpp)

    void ToReplay(bool isr);
    Vec3 PositionBeforeReplay() const { return poseRep_.position; }
    void ToMenu();
    void MenuToSkate();
    void IdleOnMenu();
    /// Upright, and rid of any flip or spin that the menu interrupted.
    void StandAt(Vec3 position);
    void PoseOnMenu(bool returnRot);
    /// Pops the clip of that name on the spot, unscored.
    void ShowTrick(std::string name, bool isn);
    void ShowTrickOllie();
    void ShowTrickGrind(std::string name);
    void ShowTrickGrindOllie();
    void ShowGrind();
    void EndGrind();

    // --- Riding (skater_step.cpp, skater_riding.cpp, skater_cart.cpp)

    void OnStep() override;
    void fUpdCart();
    /// Drops the trick, the manual or the landing under way, for a seat on a ride.
    void SitDown();
    Vec3 GetHorizVelocity() const;
    float Speed() const;

    // --- Attitude, air and landing (skater_air.cpp)

    void onAirRotation(float dis);
    void toHorizontalGround(Vec3 hitnormal);
    /// Whether the skater rides backwards.
    bool JudgeStanceAgainst() const;
    void SwitchStance();
    /// The switch stance is the regular one, mirrored.
    bool IsMirrored() const;
    /// Whether the ground will be reached within about a second.
    bool IsNearRanding();
    Vec3 GetCenterOfBodyPosition() const;
    void Randing();

    // --- Falls (skater_fall.cpp)

    /// Fells a skater that touches down tilted.
    void TouchBalance();
    void fallOver();
    /// Starts the ragdoll, or ends it.
    void rgd();
    void receiveRgd(bool isr, Vec3 vel);
    void lateSput();

    /// The end of a drop out of a mission's park (skater_hazards.cpp).
    void falled();

    // --- Starting places (skater_entry.cpp)

    void ToEntry();
    void SetPosOther();
    void Warp(Vec3 topos);
    /// Turns body and heading; the body alone would swing back within a second.
    void Face(Vec3 target);
    void SeekAndWarp(Vec3 fromPos);
    void ChangePark();

    // --- Trick input (skater_trick_input.cpp, skater_spin.cpp)

    void OllieBtnDown(const TrickInfo* trickInfo = nullptr);
    void OllieBtnUp();
    /// In the air after a pop. Having rolled off an edge is no jump yet, and leaves time for a late one.
    bool IsJumping() const;
    void Ollie(const TrickInfo& trickInfo);
    void ToManual(bool ism, bool isTail);
    void Coffin(bool isStart);
    int GetScoreOnAir() const;
    bool isMissionBoost() const;
    void PushBtnDown();
    void PushBtnUp();
    void toSpin(float angleStick);
    /// Steers a spin under way, but never reverses it.
    void toSpinAdjust(float angleStick);
    void SpinRight();
    void SpinLeft();
    void SpinBack();
    void SpinBackRight();

    // --- The end of a combo (skater_combo.cpp)

    void scoreEndTrick();
    void putScore();
    void receiveScore(float sc);

    // --- Sound (skater_sound.cpp); a computer skater is silent

    void SoundPut(std::string_view clip, float v);
    void soundSwitchRide(bool isr, float vel);
    void soundSwitchGrind(float vel);
    void soundSwitchCart(bool isr, float vel);
    void soundPushAdjust(float vel);

    // --- What the copies are told (skater_network.cpp)

    /// Who this skater is.
    void SyncMineSkater();
    /// On a new copy: tells a newcomer who the skaters of this device are.
    void SyncEditSkater();
    void SyncAnmation(const std::string& name, float time);
    void SendChat(const std::string& mes);
    void SendWear();
    void SendDisplayName();

    // --- What a copy is told (skater_copy.cpp)

    /// Opens the skater to the calls below.
    void OnCreate() override;
    /// Lists, dresses and names the copy. `index` is its position in the sender's list, `p` the sender.
    void receiveEditSkater(const std::string& wear, const std::string& dname, const std::string& uname,
                           const std::string& c, int index, int p, bool isai);
    void receiveAnimation(const std::string& name, float time);
    void receiveChat(const std::string& uid, const std::string& mes);
    void receiveWear(const std::string& wear);
    void receiveDisplayName(const std::string& dn);
    void receiveTrickInfo(int id, int sc);
    /// These two come from the master, and act on the player's own skater only.
    void prepareBattle();
    void startBattle();

    /// Ends a held manual, and gives the screen its usual buttons back.
    void DropManual();

private:
    /// What the skater was doing when a replay began.
    enum class Activity { Riding, Coffin, Running };

    // skater.cpp
    void StartAsBot();
    void StartAsOpponent();
    void TakeBotTricks(const std::string& strTrick);
    void DressAsPlayer();
    void ShowLabels(bool isShown);
    void PushKick();

    // skater_step.cpp
    /// False when a menu ends the step.
    bool RunPlayerPrelude();
    void RideBehindMenu();
    void CountDown();
    void PlayRollingSound();
    void EndStalledManual();
    void GuardAgainstSpin();

    // skater_ex_award.cpp
    void RunExClock();
    void AwardEx();

    // skater_hazards.cpp
    void CheckMissionHazards();
    void SinkInWater();
    void Splash();
    /// Ends a timed mission, and tells whether there was one.
    bool EndRunningMission();

    // skater_riding.cpp
    void Ride();
    void SmoothOverBump();
    void BounceOffWall();
    void FollowStick();
    void Push(float angle);
    void Brake();
    void Strafe(float angle);
    void Turn(float angle);
    void TurnDownhill();
    /// False once the air phase has taken over the step.
    bool ProbeGround();
    void LeaveGround();
    void RemoveDrift();
    void CheckStance();

    // skater_air.cpp
    /// Casts a ray into `hit_`.
    bool Cast(Vec3 origin, Vec3 direction, float reach);
    void ResumePausedTrick();
    void RotateInAir();
    void MeasureFlipHeight();
    void FallIfLyingStill();
    void LevelForLanding();
    void DriftBackOverRamp();
    bool CanLand() const;
    void ClearSpin();
    void ReleaseOllie();
    /// Turns round and mirrors the body, which leaves the feet where they were.
    void TurnAbout(float halfTurn);

    // skater_fall.cpp
    void DropCombo();

    // skater_entry.cpp
    void GoToMissionStart();
    void PrepareSplash();

    // skater_trick_input.cpp
    const TrickInfo& BotTrick();
    const TrickInfo& TakeNextTrick();
    const TrickInfo& TakeBotTrick();
    const TrickInfo& TakeTrickByStick();
    void Crouch(const TrickInfo& coming);
    void JumpOnFoot();
    void TakeOff();
    void Pop(bool isLying);
    void HopOffRide();

    // skater_spin.cpp
    /// Sets `spinPower` from the right stick, and gives its angle.
    float ReadSpinStick();
    void ChooseTakeOffSpin();
    /// Caps `spinPower`, and gives the degrees a second that it stands for.
    float SpinSpeed(bool isFlip);
    void CoachBeginner(bool isFrontFlip);
    void ReleaseWithSpin(SpinType type, float side, float flip);

    // skater_combo.cpp
    bool IsLandingSideways() const;
    void EnterLandingState();

    // skater_network.cpp
    /// Of `TrickInfoOnAir`, or that there is none.
    void SendTrickInfo();
    void SendRgd(bool isr, Vec3 vel);
    void SendScore();

    // skater_copy.cpp
    static Routine DelayMethod(float waitTime, std::function<void()> action);
    void DressAsTold();
    void RefreshPlayerList();

    RayHit hit_;  ///< What the last of the skater's rays met.

    float angleStickPushReserve_ = 0;
    float dnMagPush_ = 0;
    double timePushBtnDown_ = 0;

    DateTime staTime_;
    int cntCheckSpan_ = 0;
    int cntCheckOnePark_ = 0;

    Transform poseRep_;
    float yyRep_ = 0;
    Activity flgRepFrom_ = Activity::Riding;
};

}  // namespace tw
