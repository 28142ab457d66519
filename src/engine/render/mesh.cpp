/*
 * Grows boxes around points, carries them through matrices and lists a mesh's positions.
 */
#include "engine/render/mesh.hpp"

namespace tw {

void Bounds::Include(Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

void Bounds::Include(const Bounds& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 centre = TransformPoint(matrix, Centre());
    const Vec3 half = Size() / 2.0f;
    // The absolute columns give the box around the turned box: half sides of 1, turned by 45
    // degrees about one axis, reach 1.41 along the other two.
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {centre - reach, centre + reach};
}

std::vector<Vec3> Mesh::Positions() const {
    std::vector<Vec3> positions;
    positions.reserve(vertices.size());
    for (const Vertex& vertex : vertices) positions.push_back(vertex.position);
    return positions;
}

}  // namespace tw
