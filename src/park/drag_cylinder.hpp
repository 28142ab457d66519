#pragma once

#include <optional>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

/// The ruler on which a gizmo's drag is read: a wide sleeve about its object's y axis, of which only
/// the core is drawn. It is laid out and graduated anew for each drag, so that the handle stays under
/// the pointer from any side and any distance.
class DragCylinder final : public Component {
public:
    /// Straight through its object's position. The marks count up toward `direction`.
    void LayAlong(Vec3 direction, float marksPerMetre);
    /// Bent into a ring, for turning about the axis. Seen edge-on from `eye`, it is its near side's tangent.
    void LayAround(Vec3 centre, Vec3 axis, float marksPerDegree, Vec3 eye);

    /// The mark that the ray points at; none if it passes the sleeve by. Round a ring the marks go on
    /// counting, turn after turn.
    std::optional<float> Read(const Ray& ray);

private:
    struct Ring {
        Vec3 centre, axis;
        Vec3 spoke;  ///< Where it was last read.
        float degrees = 0;
    };

    std::optional<float> MetresAlong(const Ray& ray) const;
    std::optional<float> DegreesAround(const Ray& ray);

    std::optional<Ring> ring_;
    float marksPerUnit_ = 1;
};

}  // namespace tw
