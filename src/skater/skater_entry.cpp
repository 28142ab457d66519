/*
 * Puts a skater where it has to be: at a mission's start, at a free spot in the park, or at the
 * other end of a warp gate. ToEntry stops the skater and clears its trick before it chooses
 * between the first two. Each of these moves ends in Warp, which also skips the smoothing, so the
 * skater appears at the new place instead of gliding there.
 */
#include <algorithm>
#include <iterator>

#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/scene.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "replay/skater_replay.hpp"
#include "skater/attitude.hpp"
#include "skater/mission_hazard.hpp"
#include "skater/skater.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

using Mode = DB::GameMode;

constexpr float kUsualMissionHeading = 270;

// The heading is in degrees, and a row that names none gets the usual one.
struct MissionStart {
    Vec3 position;
    float heading = kUsualMissionHeading;
};

/// By mission id, five to a row.
// clang-format off
constexpr MissionStart kMissionStarts[] = {
    {{28, 1, 0}},        {{28, 1, 0}},  {{111, 14, 0}},  {{40, 1, -8}},       {{2, 62, 2}},
    {{69, 1, 170}, 180}, {{62, 1, 64}}, {{188, 1, 187}}, {{224, 15, 125.5f}}, {{216, 27, 133}},
    {{10, 1, 0}},        {{17, 4, 0}},  {{23, 4, 0}},    {{15, 3, 0}, 180},   {{0, 30, 155}, 180},
    {{82, 37, 0}},       {{82, 21, 0}}, {{82, 21, 0}},   {{80, 7, 0}},        {{180, 8, 0}},
};
// clang-format on

constexpr float kSpawnClearance = 3;
constexpr float kRaisedSpawnClearance = 2;
constexpr float kSpawnRaise = 10;
constexpr int kMaxSpawnRaises = 20;

constexpr float kLoneGateJumpForce = 30000;

// Without a park, the origin serves as its centre.
Vec3 CenterOf(const ParkEditor* park) {
    return park ? park->TempCenter : kZero;
}

/// Other skaters block a spawn as much as the park does; the one that spawns does not.
bool IsBlocked(Physics& physics, Vec3 centre, float radius, const RigidBody* self) {
    // The skater's own colliders would otherwise block every place it stands on. With no body
    // given, whatever is met counts.
    const auto others = [self](const Collider* met) { return !self || met->Body() != self; };
    return std::ranges::any_of(physics.OverlapSphere(centre, radius, kCastLayers | MaskOf(Layer::Skater)),
                               others);
}

/// The place itself, or the first free one above it.
Vec3 FreePlace(Physics& physics, Vec3 place, const RigidBody* self) {
    // The first test wants more room than the later ones. A blocked place at height 0 is tried
    // again at 10, then at 20; after twenty raises, at 200, it is taken without a further test.
    float clearance = kSpawnClearance;
    for (int raises = 0; raises < kMaxSpawnRaises; ++raises) {
        if (!IsBlocked(physics, place + kUp, clearance, self)) break;
        place.y += kSpawnRaise;
        clearance = kRaisedSpawnClearance;
    }
    return place;
}

}  // namespace

void Skater::ToEntry() {
    // A direct call makes a pending one pointless, and the skater would be moved twice.
    CancelCall("ToEntry");
    Rigi->SetVelocity(kZero);
    Rigi->SetAngularVelocity(kZero);
    // Undoes the mirroring that a switched stance leaves behind.
    Tra->SetLocalScale(kOne);
    IsNollie = false;
    DropCombo();

    if (DB::instance().gameMode != Mode::MISSIONPARK) return SetPosOther();
    GoToMissionStart();
    if (CurrentMissionHazard() == MissionHazard::Water) PrepareSplash();
}

void Skater::GoToMissionStart() {
    const int id = DB::instance().CurrentMissionId;
    const bool isKnown = id >= 0 && id < std::ssize(kMissionStarts);
    // An id outside the table keeps the skater where it is, but still turns it to the usual
    // heading.
    const MissionStart start = isKnown ? kMissionStarts[id] : MissionStart{Tra->Position()};
    // Set together with the rotation, or the next easing would turn the skater back to its old
    // heading.
    yy = start.heading;
    Tra->SetRotation(Upright(yy));
    Warp(start.position);
}

void Skater::PrepareSplash() {
    if (cameraController) cameraController->WaitSkateUpdate = 0;
    flgSplashed = false;
    // The effect is looked up once and kept for later entries.
    if (effectSplash) return;
    if (SceneObject* splash = GetScene().Find("splash")) effectSplash = splash->Find<ParticleEffect>();
}

void Skater::SetPosOther() {
    const Vec3 center = CenterOf(Park());
    Warp(FreePlace(GetScene().Get<Physics>(), DB::instance().GetRandomPosition(center.x, center.z),
                   Rigi.Get()));
    // Last, because the direction to the centre depends on where the skater has ended up.
    Face(center);
}

void Skater::Warp(Vec3 topos) {
    Tra->SetPosition(topos);
    Tra->SkipSmoothing();
}

void Skater::SeekAndWarp(Vec3 fromPos) {
    const std::vector<Vec3>& gates = DB::instance().WarpPositions;
    if (gates.size() < 2) return Rigi->AddForce(kUp * kLoneGateJumpForce);

    // Gates are listed in pairs. An unknown one leads to the first, an unpaired one nowhere.
    const auto from = std::ranges::find(gates, fromPos);
    // Flipping the lowest bit finds the partner: gate 2 leads to 3, and 3 to 2. In a list of five,
    // gate 4 would lead to 5, which the next line refuses.
    const size_t partner = from == gates.end() ? 0 : static_cast<size_t>(from - gates.begin()) ^ 1;
    if (partner < gates.size()) Warp(gates[partner]);
}

void Skater::ChangePark() {
    DB& db = DB::instance();
    score->Points = 0;
    cntCheckOnePark_ = 0;
    skrun->ActivateRunPlate(skrun->OnRun);

    const Vec3 center = CenterOf(Park());
    Warp(db.GetRandomPosition(center.x, center.z));
    // In the air state the skater drops to the new ground and lands in the usual way.
    skst->ToState(SkaterState::State::AIR);
    DropManual();

    // A replay never mixes two parks.
    if (db.gameMode == Mode::MYPARK || db.gameMode == Mode::OTHERPARK) skrep->ToRecord();
}

}  // namespace tw
