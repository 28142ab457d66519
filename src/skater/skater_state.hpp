#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

class AnimationPlayer;
class RigidBody;
class Skater;

/// On a body model: what the skater is doing, the rules for changing that, and the clips, bends and
/// ragdoll that show it.
class SkaterState final : public Component {
public:
    enum class State {
        DEFAULT,
        IDLE,
        PUSH,
        TURNRIGHT,
        TURNLEFT,
        AIR,
        BRAKE,
        CROUCH,
        OLLIE,
        RANDING,
        GRIND,
        FALLOVER,
        RUN,
        RUNWAIT,
        RUNTURNRIGHT,
        RUNTURNLEFT,
        RUNRANDING,
        RUNJUMP,
        RUNEND,
        POSE,
        COFFIN,
        COFFINJUMP,
        COFFINRETURN,
        TAILMANUAL,
        NOSEMANUAL,
        AMUSECART,
        AMUSEJET,
        REPLAY,
    };

    /// A cross-fade holds off most requests until its timer has run on to here.
    static constexpr float kFadeSettled = -0.1f;

    static std::string_view NameOf(State state);

    State state = State::DEFAULT;
    Handle<Skater> Sk;  ///< Empty on a screen's preview model.
    Handle<AnimationPlayer> Anm;
    float timeFade = kFadeSettled;  ///< Seconds left of the last cross-fade.
    std::string nextCurrentClip;
    std::string TrickName = "Ollie";
    std::string GrindName = "Grind";
    float VelRandY = 0;    ///< The hardest impact of the landing under way.
    float ratioArm = 0;    ///< How far the arms have swung into a spin.
    float ratioSpine = 0;  ///< How far the skater has crouched on a rail.
    bool isDebug = false;  ///< Logs how far each request gets.

    /// The ragdoll's bones, the hip first, and their colliders. The body model sets them.
    std::vector<Handle<RigidBody>> rgdRigis;
    std::vector<Handle<Collider>> rgdCols;

    void Init();

    template <class... States>
    bool IsIn(States... states) const {
        return ((state == states) || ...);
    }

    bool IsAirborne() const { return IsIn(State::AIR, State::OLLIE, State::RUNJUMP, State::COFFINJUMP); }

    /// Asks for a state. Unless it is forced, the request may be refused, which changes nothing.
    void ToState(State s, bool isForced = false);
    /// Back to IDLE from the states that last only while a stick is held.
    void ToDefault();

    /// Starts a clip, records that and tells the copies. A time of 0 cuts to it.
    void toCrossFade(std::string name, float t);
    void toPlayImmediate(const std::string& name);
    void PlaySpecify(const std::string& n, float s);
    /// How far the clip last started has run: 1 after one pass.
    float GetClipTime() const;
    /// Of the trick's clip, or with `isRepPause` of the clip last started.
    void SetTrickSpeed(float sp, bool isRepPause);
    void StopForCapture(bool isStop);
    /// Whether a grind's clip is playing.
    bool IsGrind() const;

    void ToRagdoll(bool isr, Vec3 vel);
    /// Holds the fallen body still, for a paused replay.
    void ToRgdPause(bool isr);
    Vec3 GetHipPosition() const;

    /// Applies a recorded arm pose.
    void ReplayArmRot(int a);
    void setArmRot(Vec3 rotR, Vec3 rotL);

    void OnFrame() override;
    void OnLateFrame() override;

private:
    // skater_state.cpp
    bool Allows(State s) const;
    bool AllowsLeavingFor(State s) const;
    bool Passes(char check, State s, bool isMet) const;

    // skater_state_clips.cpp
    /// Starts the clip and sound of a state, and gives the state that results.
    State Enter(State s);
    void EnterAir();
    void EnterBrake();
    void EnterOllie();
    State EnterLanding();
    State EnterGrind();
    void EnterRunJump();
    void EnterRun();
    void EnterTurn(const char* clip, const char* lowClip);
    void EnterSilently(const char* clip, float fade);
    void Sit(float clipTime);
    void Rewind(const std::string& clip, float fade);
    /// The speed, and more for whatever else makes a skater crouch.
    float SpeedClass() const;
    bool IsPitched() const;
    void SuitIdleToSpeed();
    void FinishRunStart();
    void Pump(std::string_view clip);

    // skater_state_body.cpp
    void getArmTransform();
    void Bend(const Handle<SceneObject>& bone, Vec3 angles);
    void LeanIntoPush();
    void SwingArms();
    void CrouchOnRail();
    void ApplyArmPose(int type);
    std::vector<Transform> BonePoses() const;
    void PoseBones(const std::vector<Transform>& poses);

    Handle<SceneObject> traRightArm_, traLeftArm_, traSpine_, traNeck_;
    int typeArmRot_ = 0;
    bool rgdPause_ = false;
    std::vector<Transform> posesBeforeFall_;
    std::vector<Vec3> velocitiesAtPause_;
};

}  // namespace tw
