/*
 * Turns stick input into the spin type and the two rotation forces of a jump. Outside flick mode
 * the take-off reads VecOllie; in flick mode a press and release of the push stick either stores
 * an angle for the take-off or acts at once in the air. In both cases spinPower has to be set
 * before toSpin or toSpinAdjust, which clamp it and turn it into a speed. toSpin starts a
 * rotation, while toSpinAdjust changes one under way.
 */
#include "engine/scene/time.hpp"
#include "skater/skater.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_score.hpp"
#include "skater/skater_state.hpp"
#include "skater/spin_sector.hpp"
#include "state/db.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using enum SkaterState::State;

constexpr float kStickPerPower = 1.5f;
constexpr float kMaxSpinPower = 1.4f;
constexpr float kMaxFlipPower = 1;
constexpr float kFlickFlipBonus = 0.15f;

constexpr float kFlickSeconds = 0.5f;
constexpr float kFlickPowerPerStick = 2;
constexpr float kFlickReserveSeconds = 0.5f;
constexpr float kFlickLatestClipShare = 0.5f;
constexpr float kLateFlickGrowth = 0.2f;

constexpr int kFrontFlipsForHint = 3;
constexpr float kScoreToOutgrowHint = 300;

/// In the second control mode the right stick picks the trick, and flicks of the left one spin.
bool IsFlickMode() {
    return DB::instance().AutoManual == 1;
}

/// Against a rotation under way, the stick can only stop it.
float Steer(float current, float wanted) {
    // With -300 under way and 200 wanted the result is 0; the next call starts from 0 and gives
    // 200.
    return current * wanted < 0 ? 0 : wanted;
}

}  // namespace

float Skater::ReadSpinStick() {
    spinPower = glm::length(VecOllie) / kStickPerPower;
    return stick::Angle(VecOllie);
}

void Skater::ChooseTakeOffSpin() {
    if (IsFlickMode()) {
        // Without a live reserve the previous spin values are left as they are.
        if (timeToSpinManual <= 0) return;
        // The angle and the timer are both used up here, so one flick serves one take-off. Its
        // power was stored in spinPower when the stick was released.
        toSpin(std::exchange(angleStickPushReserve_, 0));
        timeToSpinManual = 0;
    } else if (stick::IsBeyond(VecOllie, stick::kFlick)) {
        toSpin(ReadSpinStick());
    } else {
        ClearSpin();
    }
}

float Skater::SpinSpeed(bool isFlip) {
    // The clamp is written back to spinPower. A flick of length 0.9 arrives as 1.8 and leaves as
    // 1.4 for a spin, or as 1 + 0.15 for a flip on the board.
    spinPower = std::min(spinPower, isFlip ? kMaxFlipPower : kMaxSpinPower);
    if (isFlip && IsFlickMode() && !skrun->OnRun) spinPower += kFlickFlipBonus;
    return spin_force * spinPower;
}

void Skater::toSpin(float angleStick) {
    const SpinSector sector = SpinSectorAt(angleStick);
    const float speed = SpinSpeed(sector.flip != 0);
    spinType = sector.type;
    // An axis the sector does not use keeps its old force, so spinType must be consulted to know
    // which forces count.
    if (sector.side != 0) spinForceSide = sector.side * speed;
    if (sector.flip != 0) spinForceFlip = sector.flip * speed;
    CoachBeginner(sector.flip > 0);
}

void Skater::toSpinAdjust(float angleStick) {
    const SpinSector sector = SpinSectorAt(angleStick);
    const float speed = SpinSpeed(sector.flip != 0);
    // A sideways spin first added in mid-air gets half speed. Once the side force is set, a
    // further push in the same direction brings it to full speed.
    const bool isLateSpin = sector.flip == 0 && spinForceSide == 0;
    if (sector.side != 0)
        spinForceSide = Steer(spinForceSide, sector.side * (isLateSpin ? speed / 2 : speed));
    if (sector.flip != 0) spinForceFlip = Steer(spinForceFlip, sector.flip * speed);
    // A type chosen earlier stays, even if the stick now points to another sector.
    if (spinType == SpinType::NONE) spinType = sector.type;
}

/// A beginner who swipes up to jump flips forward every time, and is shown how to ollie.
void Skater::CoachBeginner(bool isFrontFlip) {
    DB& db = DB::instance();
    // A count below 1 switches coaching off, which is what the -1 below relies on.
    if (IsAi || IsFlickMode() || db.gameMode == DB::GameMode::BATTLE || db.PhaseOnlyFlontFlip < 1) return;

    if (isFrontFlip) {
        // From a count of 1, the second front flip reaches 3 and shows the hint.
        if (++db.PhaseOnlyFlontFlip >= kFrontFlipsForHint) skeui->ShowHowOllie(true);
    } else if (score->SumExScore > kScoreToOutgrowHint) {
        skeui->ShowHowOllie(false);
        db.PhaseOnlyFlontFlip = -1;
    }
}

void Skater::PushBtnDown() {
    if (!IsFlickMode()) return;
    skeui->UpdateJoyPushVec();
    dnMagPush_ = glm::length(VecPush);
    timePushBtnDown_ = Time::Now();
}

void Skater::PushBtnUp() {
    const float length = glm::length(VecPush);
    if (!IsFlickMode() || length <= stick::kFlick || Time::Now() - timePushBtnDown_ >= kFlickSeconds) return;

    const float angle = stick::Angle(VecPush);
    // Past the middle of the clip, a flick counts only if the stick has moved out by more than 0.2
    // since the press, such as from 0.5 to 0.75.
    const bool isInTime =
        skst->GetClipTime() < kFlickLatestClipShare || length - dnMagPush_ > kLateFlickGrowth;
    // Still crouching, so the flick is kept for half a second for ChooseTakeOffSpin to pick up.
    if (skst->IsIn(CROUCH)) {
        spinPower = kFlickPowerPerStick * length;
        timeToSpinManual = kFlickReserveSeconds;
        angleStickPushReserve_ = angle;
    } else if (skst->IsIn(OLLIE, RUNJUMP) && isInTime) {
        spinPower = kFlickPowerPerStick * length;
        spinType == SpinType::NONE ? toSpin(angle) : toSpinAdjust(angle);
    }
}

void Skater::ReleaseWithSpin(SpinType type, float side, float flip) {
    // A jump already under way keeps its rotation, and the button release is skipped too.
    if (skst->IsAirborne()) return;
    spinType = type;
    if (side != 0) spinForceSide = side * spin_force;
    if (flip != 0) spinForceFlip = flip * spin_force;
    OllieBtnUp();
}

void Skater::SpinRight() {
    ReleaseWithSpin(SpinType::RIGHT, -1, 0);
}

void Skater::SpinLeft() {
    ReleaseWithSpin(SpinType::LEFT, 1, 0);
}

void Skater::SpinBack() {
    ReleaseWithSpin(SpinType::BACK, 0, -1);
}

void Skater::SpinBackRight() {
    ReleaseWithSpin(SpinType::BACKRIGHT, 1, -1);
}

}  // namespace tw
