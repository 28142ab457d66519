/*
 * Fills the window while the player skates. In each recorded frame OnLateFrame appends a pose,
 * drops the oldest once there are 500, and shifts the events of the channels along. The save
 * methods add events at the new end, for sparks, arms and falls only when the value differs from
 * the last one given. Init must come first, since recording reaches the skater through `sk`.
 */
#include "replay/skater_replay.hpp"

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "skater/skater.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_main_menu.hpp"

namespace tw {
namespace {

/// A frame longer than this is recorded twice, so that a replay keeps its pace at 30 frames a second.
constexpr double kLongFrameSeconds = 0.03;

constexpr int kWindowStart = Channel<int>::kFloor;

bool IsMainMenuShown(const Skater& skater) {
    const Handle<UIController>& hub = skater.uiController;
    return hub && hub->uiMainMenu && hub->uiMainMenu->IsActive();
}

}  // namespace

void SkaterReplay::Init() {
    sk = Object().Get<Skater>();
}

// Each last value matches the opening event of its channel, so that saving an unchanged value adds
// nothing. Tricks and smooth landings are moments without a lasting state, and start out empty.
void SkaterReplay::ToRecord() {
    positions.clear();
    rotations.clear();
    rgdnow_ = armnow_ = 0;
    spanow_ = -1;
    scaxnow_ = Stance();

    mots.events = {{kWindowStart, {"IdleHigh", 0}}};
    rgds.events = {{kWindowStart, rgdnow_}};
    sparks.events = {{kWindowStart, spanow_}};
    scales.events = {{kWindowStart, scaxnow_}};
    arms.events = {{kWindowStart, armnow_}};
    tricks.events.clear();
    smoothes.events.clear();
    phase = Phase::RECORD;
}

void SkaterReplay::SaveTrick(int id) {
    tricks.Add(fmax, id);
}

void SkaterReplay::SaveGrindEffect(int s) {
    // Anything from 0 up is stored as 0, since the file knows only 0 and -1: going from -1 to 3
    // adds a 0.
    if (std::exchange(spanow_, s) != s) sparks.Add(fmax, std::min(s, 0));
}

void SkaterReplay::SaveFadeAnimation(const std::string& clip, float time) {
    if (clip != "Pose") mots.Add(fmax, {clip, time});
}

void SkaterReplay::SaveSmooth(bool isspin) {
    smoothes.Add(fmax, isspin ? 2 : 1);
}

void SkaterReplay::SaveArm(int a) {
    if (std::exchange(armnow_, a) != a) arms.Add(fmax, a);
}

void SkaterReplay::SaveRgd(bool isr) {
    const int value = isr ? 1 : 0;
    if (std::exchange(rgdnow_, value) == value) return;
    // Stamped 499, one sample before whatever else is saved at this moment.
    rgds.Add(fmax - 1, value);
    if (isr) velRgd = sk->Rigi->Velocity();
}

void SkaterReplay::OnLateFrame() {
    if (IsPlaying()) return PlayArms();
    if (!IsRecording() || IsMainMenuShown(*sk)) return;

    RecordSample();
    // A frame of 0.033 seconds counts as two samples, so 500 samples span some 8 seconds at 30 and
    // at 60 frames a second alike.
    if (Time::Delta() > kLongFrameSeconds) RecordSample();
}

void SkaterReplay::RecordSample() {
    if (positions.size() >= fmax) {
        positions.pop_front();
        rotations.pop_front();
    }
    // The stepped pose stands still in one frame out of six, and would make the replay stutter.
    positions.push_back(Object().DrawnPosition());
    rotations.push_back(ToEuler(Object().DrawnRotation()));

    // The shift comes before a change of stance is added below, so that the change keeps the
    // newest stamp.
    for (Channel<int>* channel : {&scales, &sparks, &arms, &rgds}) channel->ShiftStates();
    mots.ShiftStates();
    tricks.ShiftMoments();
    smoothes.ShiftMoments();

    const int stance = Stance();
    if (std::exchange(scaxnow_, stance) != stance) scales.Add(fmax, stance);
}

int SkaterReplay::Stance() const {
    return RoundToInt(Object().LocalScale().x);
}

}  // namespace tw
