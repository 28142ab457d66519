/*
 * Decides which state a skater may change to and carries the change out. ToState runs a request
 * through a chain of checks, and only if all pass does Enter start the clip and give the resulting
 * state. The checks read the skater's height, whether it is on foot and the fade timer, which
 * OnFrame counts down. OnFrame also keeps the idle and run clips up to date.
 */
#include "skater/skater_state.hpp"

#include "engine/anim/animation_player.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "replay/camera_controller.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_run.hpp"

namespace tw {
namespace {

using State = SkaterState::State;
using enum SkaterState::State;
using View = CameraController::ModeCamera;

// Must stay in the order of the State enum, as NameOf uses the enum value as an index without a
// range check.
constexpr std::string_view kStateNames[] = {
    "DEFAULT",      "IDLE",         "PUSH",       "TURNRIGHT",  "TURNLEFT",  "AIR",      "BRAKE",
    "CROUCH",       "OLLIE",        "RANDING",    "GRIND",      "FALLOVER",  "RUN",      "RUNWAIT",
    "RUNTURNRIGHT", "RUNTURNLEFT",  "RUNRANDING", "RUNJUMP",    "RUNEND",    "POSE",     "COFFIN",
    "COFFINJUMP",   "COFFINRETURN", "TAILMANUAL", "NOSEMANUAL", "AMUSECART", "AMUSEJET", "REPLAY",
};

constexpr float kGroundedHeight = 0.1f;

template <class... States>
constexpr bool IsAnyOf(State state, States... states) {
    return ((state == states) || ...);
}

constexpr bool NeedsGround(State s) {
    // Lists the exceptions, so a state newly added to the enum needs ground by default.
    return !IsAnyOf(s, RANDING, GRIND, FALLOVER, RUNRANDING, RUNJUMP, TAILMANUAL, NOSEMANUAL, POSE, AIR,
                    OLLIE, COFFINJUMP, COFFINRETURN);
}

constexpr bool CutsIntoFade(State s) {
    return IsAnyOf(s, CROUCH, OLLIE, RANDING, GRIND, FALLOVER, RUN, RUNRANDING, RUNJUMP, RUNEND, POSE, COFFIN,
                   COFFINRETURN, TAILMANUAL, NOSEMANUAL);
}

}  // namespace

std::string_view SkaterState::NameOf(State state) {
    return kStateNames[static_cast<size_t>(state)];
}

void SkaterState::Init() {
    Sk = Object().FindInParents<Skater>();
    Anm = Object().Get<AnimationPlayer>();
    getArmTransform();
}

void SkaterState::ToState(State s, bool isForced) {
    // Asking for the current state does nothing, even when forced, so a clip cannot be restarted
    // this way.
    if (s == state || !Sk || !Sk->Rigi) return;
    if (isForced) {
        Passes('g', s, true);
    } else if (!Allows(s)) {
        return;
    }

    // Has to come before the state is overwritten. An ollie off the rail skips this sound.
    if (state == GRIND && s != OLLIE) {
        Sk->SoundPut(Sk->grind->grindType == SkaterGrind::GrindType::PIPE ? "noslide" : "railto", 0.01f);
    }
    // Enter may settle on a different state from the one requested.
    state = Enter(s);
}

bool SkaterState::Allows(State s) const {
    // The chain stops at the first failure, so with isDebug on, the last letter logged shows where
    // a request ended. TURNLEFT asked for in AIR logs a, b and c, and is refused at c.
    return Passes('a', s, !IsAnyOf(s, PUSH, BRAKE) || !IsIn(CROUCH, OLLIE, RANDING, RUNEND)) &&
           Passes('b', s, s != RANDING || IsAirborne()) &&
           Passes('c', s, !IsAnyOf(s, TURNRIGHT, TURNLEFT) || IsIn(IDLE, PUSH, TURNRIGHT, TURNLEFT, BRAKE)) &&
           Passes('d', s, AllowsLeavingFor(s)) &&
           Passes('e', s, !NeedsGround(s) || Sk->DisHigh <= kGroundedHeight) &&
           Passes('f', s, CutsIntoFade(s) || timeFade <= kFadeSettled);
}

bool SkaterState::AllowsLeavingFor(State s) const {
    switch (state) {
        // A rail can be left only through these three, so a direct request for RANDING or CROUCH
        // is refused unless forced.
        case GRIND: return IsAnyOf(s, IDLE, AIR, OLLIE);
        case COFFIN: return IsAnyOf(s, COFFINJUMP, COFFINRETURN, RANDING, GRIND);
        case COFFINJUMP: return IsAnyOf(s, RANDING, GRIND, COFFIN, COFFINRETURN);
        case TAILMANUAL:
        case NOSEMANUAL: return s != CROUCH && (s != RUN || Sk->skrun->OnRun);
        // RUNWAIT and the foot turns reach RUN only through OnRun, which RunStart sets.
        default: return s != RUN || IsIn(IDLE, PUSH, TURNRIGHT, TURNLEFT) || Sk->skrun->OnRun;
    }
}

bool SkaterState::Passes(char check, State s, bool isMet) const {
    if (isDebug) {
        log::Info("{}: {}{}", check, NameOf(s), check == 'e' ? fmt::format(" disHigh: {}", Sk->DisHigh) : "");
    }
    return isMet;
}

void SkaterState::ToDefault() {
    if (!Sk->IsAi && IsInMode(Sk->cameraController, View::GACHA)) return;
    // This is an ordinary request, so IDLE may still be refused, for example while the skater is
    // above ground height.
    if (IsIn(PUSH, TURNRIGHT, TURNLEFT, BRAKE, GRIND, RUNWAIT, RUNEND)) ToState(IDLE);
}

void SkaterState::OnFrame() {
    // Counts before the check for a skater, so fades also run out on a preview model.
    if (timeFade > kFadeSettled) timeFade -= Time::Delta();
    if (!Sk || !Sk->Rigi) return;

    const bool isOnCoaster =
        !Sk->IsAi && !Sk->IsOtherPeer && IsInMode(Sk->cameraController, View::JETCOASTER);
    if (state == IDLE && timeFade <= kFadeSettled && !isOnCoaster) SuitIdleToSpeed();
    if (state == RUN) FinishRunStart();
}

}  // namespace tw
