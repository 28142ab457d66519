/*
 * Builds a view's matrix into clip space, and tests boxes against the six planes taken from such a
 * matrix.
 */
#include "engine/render/draw_list.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace tw {

Mat4 View::Matrix() const {
    const Mat4 projection =
        glm::perspectiveLH_NO(Radians(fieldOfView), pixelSize.x / pixelSize.y, nearClip, farClip);
    return projection * InverseAffine(Transform{position, rotation}.Matrix());
}

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        // Inside, x lies between -w and w, so w + x and w - x are both at least 0.
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec4 centre(bounds.Centre(), 1);
    const Vec3 half = bounds.Size() / 2.0f;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        // Measures the box's corner farthest along the plane's normal. Only the sign counts, so
        // the planes need no normalising.
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace tw
