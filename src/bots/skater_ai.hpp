#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bots/bot_info.hpp"
#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

class Skater;

/// Plays a computer skater through the sticks and the ollie button, as a person would. It heads for
/// one target at a time: a rail to grind or a ramp to jump from. Each group of operations lives in
/// the source file that its heading names.
class SkaterAI final : public Component {
public:
    enum class TargetType {
        NONE,   ///< After a pop, until the landing.
        GRIND,  ///< A rail.
        AIR,    ///< A ramp.
        NOJIB,  ///< The middle of the world.
        WALL,   ///< Away from an obstacle.
        DANSA,  ///< Up a step.
    };

    Handle<Skater> skater;
    BotInfo botInfo;  ///< Who it is in a battle.

    /// For tuning: markers that follow the pop point, a rail's two ends, and the steering point.
    bool activeCubeDebug = false;
    Handle<SceneObject> cubeRed, cubeWhite, cubeBlue, cubeOrange;

    // --- The step (skater_ai.cpp)

    /// Lists the targets of the park that stands now.
    void Init();
    /// The first thing in each of the skater's physics steps.
    void ToFixedUpdate();
    /// With `isVeloStop` the skater also stands still.
    void ToPause(bool isVeloStop);
    /// Drops the skater in somewhere new.
    void EndPause();
    void setVP(Vec2 vp);

    TargetType Aim() const { return targetType; }
    SceneObject* Target() const { return targetJib.Get(); }
    /// How often it was dropped in anew for being stuck.
    int Respawns() const { return respawns_; }

    // --- Looks (skater_ai_looks.cpp)

    void SetAvatar(const std::string& wear);
    void SetAvatarRandom();

private:
    struct Candidate;

    // skater_ai.cpp
    void TakeBearings();
    void WatchForStuck();
    void toInitPos();
    void BrakeUntilSlow();
    void Approach();
    void MoveMarkers();
    bool IsCrouching() const;

    // skater_ai_targets.cpp
    void setJibs();
    void GetTarget();
    std::optional<Candidate> Weigh(SceneObject& entry) const;
    void AimAtRail(SceneObject& rail);
    void AimAtRamp(SceneObject& ramp);
    /// After a pop: a rail to come down on.
    void GetTargetAir();
    bool CanReachInAir(const SceneObject& rail) const;
    void TakeRail(SceneObject& rail);
    void setGrindPosition(bool onAir);

    // skater_ai_obstacles.cpp
    static bool isRailObject(const SceneObject* object);
    void Probe();
    bool IsInTheWay(const SceneObject& object) const;
    void JudgeObstacle(Vec3 direction);
    void SteerAlongWall();
    void TurnBackIfCornered();

    // skater_ai_steering.cpp
    void updateRailApproach();
    void SwingOut(float toAngle);
    void updateRampApproach();
    void updateNojibApproach();
    void SteerHardToward(Vec3 point);

    // skater_ai_pops.cpp
    void CountCrouch();
    void Crouch();
    /// True if it popped.
    bool PopAtLip();
    void PopUpStep();
    void RideRail();
    void DrawFlick();
    void SteerInAir();
    void StopSpinInTime();
    void Land();
    void ollieWall();

    Vec3 traPos{};
    Vec3 traFor{};  ///< The skater's forward without its height, so shorter on a slope.

    std::vector<Handle<SceneObject>> jibs;  ///< Ramps, and the grind triggers of rails.
    Handle<SceneObject> targetJib;
    Vec3 targetJibPosition{};
    Vec3 jibFor{};  ///< The way to ride the target.
    TargetType targetType = TargetType::NONE;
    TargetType preType = TargetType::NONE;  ///< What a step interrupted.

    // The origin stands for no point.
    Vec3 targetLipPos{};  ///< Where to pop.
    Vec3 randPosHoriz{};  ///< Where to come down on the rail, seen from above.
    Vec3 grindEndPos{};   ///< Where to leave it.
    Vec3 tempToPos{};     ///< Where the curve toward a ramp leads just now.

    float targetRh = 1.5f;  ///< The rail's height.
    float railLenHalf = 2;
    float radius = 5;  ///< Of the curve toward a ramp.
    float jfo = 0;     ///< How far ahead of the ramp's middle its lip is, at scale 1.

    Handle<SceneObject> obstacle_;  ///< What the probe last met.
    float cntStopping = 0;          ///< Seconds spent nearly still.
    float timeCornered_ = 0;        ///< For so long yet, its last turn about counts as standing still.
    int cntCrouch = 0;              ///< Steps spent crouching.
    int respawns_ = 0;
    bool flgResetApproach = false;  ///< It missed this rail, and swings out to line up again.
    bool onBrake = false;
    bool onPause = false;
    bool onVelStop = false;
};

}  // namespace tw
