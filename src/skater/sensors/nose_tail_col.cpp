/*
 * Remembers briefly what this end of the board met: an entry raises a flag and refills its
 * countdown, and OnFrame drops the flag once the countdown is spent.
 */
#include "skater/sensors/nose_tail_col.hpp"

#include "engine/physics/collider.hpp"
#include "skater/countdown.hpp"
#include "skater/surfaces.hpp"

namespace tw {
namespace {

constexpr float kRailMemorySeconds = 1;
constexpr float kObjectMemorySeconds = 0.1f;

}  // namespace

void NoseTailCol::OnTriggerEnter(Collider& other) {
    if (surface::IsGrindLine(other.Object())) {
        IsTouched = true;
        cnt_ = kRailMemorySeconds;
    } else if (surface::IsParkObject(other.Object())) {
        IsTouchObject = true;
        cntObj_ = kObjectMemorySeconds;
    }
}

void NoseTailCol::OnFrame() {
    RunDown(cnt_);
    RunDown(cntObj_);
    // The countdowns must run first, so that a flag falls in the very frame its time ends.
    IsTouched = IsTouched && cnt_ > 0;
    IsTouchObject = IsTouchObject && cntObj_ > 0;
}

}  // namespace tw
