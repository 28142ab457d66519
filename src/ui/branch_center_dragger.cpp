/*
 * Picks one of five actions from the angle at which a dragged handle is let go, having put the
 * handle back whether or not the drop counts.
 */
#include "ui/branch_center_dragger.hpp"

#include <utility>

namespace tw {
namespace {

constexpr float kNearestDrop = 90;
constexpr float kFarthestDrop = 270;
constexpr float kDegreesPerBranch = 45;

}  // namespace

void BranchCenterDragger::OnRelease(const Pointer& /*pointer*/) {
    const Vec2 dropped = std::exchange(position, defaultPosition_);
    if (!IsBetween(glm::distance(dropped, defaultPosition_), kNearestDrop, kFarthestDrop)) return;

    const Action<>* branches[] = {&ActDragUpReturn, &ActDragUpNose, &ActDragUpRun, &ActDragUpManual,
                                  &ActDragUpCoffin};
    // Rounds to the nearest 45 degrees: 60 gives ceil(0.83) = 1, ActDragUpNose.
    const float fromTop = AngleBetween(Vec3(dropped.x, -dropped.y, 0), kUp);
    (*branches[static_cast<int>(std::ceil(fromTop / kDegreesPerBranch - 0.5f))])();
}

}  // namespace tw
