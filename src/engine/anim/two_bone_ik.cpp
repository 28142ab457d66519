/*
 * Places the middle joint of a two-part limb by the law of cosines, bent towards the pole.
 */
#include "engine/anim/two_bone_ik.hpp"

namespace tw {

BentLimb SolveTwoBones(Vec3 root, float upperLength, float lowerLength, Vec3 target, Vec3 pole) {
    // Never quite straight or quite folded, so that the bend keeps a direction.
    constexpr float kSlack = 0.001f;
    const float reach = std::clamp(glm::distance(root, target), std::abs(upperLength - lowerLength) + kSlack,
                                   upperLength + lowerLength - kSlack);
    Vec3 along = Direction(target - root);
    if (along == kZero) along = -kUp;
    Vec3 hinge = Direction(glm::cross(along, pole));
    // A pole in line with the limb gives no plane, so any sideways axis serves.
    if (hinge == kZero) hinge = LookRotation(along) * kRight;

    // Lengths 3 and 4 at reach 5 give 1.8 along and 2.4 out.
    const float foot = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
    const float height = std::sqrt(std::max(0.0f, upperLength * upperLength - foot * foot));
    return {root + along * foot + glm::cross(hinge, along) * height, root + along * reach, hinge};
}

}  // namespace tw
