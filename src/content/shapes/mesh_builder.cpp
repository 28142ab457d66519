/*
 * Collects one growing mesh along with the settings that the next shape will use. Triangles and
 * Append both call AddVertices, which places, paints and weighs the vertices and returns where
 * they begin, and then AddIndices, which shifts the triangles by that start. Skin weights run
 * parallel to the vertices but may lag behind, and are padded when next needed. Build copies the
 * result out, so the builder can be added to afterwards.
 */
#include "content/shapes/mesh_builder.hpp"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace tw {

MeshBuilder& MeshBuilder::Paint(Color color) {
    color_ = color;
    return *this;
}

MeshBuilder& MeshBuilder::Part(int subMesh) {
    part_ = subMesh;
    return *this;
}

MeshBuilder& MeshBuilder::Crease(float angle) {
    creaseAngle_ = angle;
    return *this;
}

MeshBuilder& MeshBuilder::UvInMetres() {
    uvArea_.reset();
    return *this;
}

MeshBuilder& MeshBuilder::UvWithin(Vec2 low, Vec2 high) {
    uvArea_ = UvArea{low, high};
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int bone) {
    // The index is stored in a byte, so it must lie within 0 to 255. This replaces an earlier
    // Weigh.
    return Weigh([bone](Vec3) { return BoneWeights{.bones = {static_cast<std::uint8_t>(bone)}}; });
}

MeshBuilder& MeshBuilder::Weigh(std::function<BoneWeights(Vec3)> weigh) {
    weigh_ = std::move(weigh);
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    return Push(Transform{position, FromEuler(eulerAngles), scale}.Matrix());
}

MeshBuilder& MeshBuilder::Push(const Mat4& matrix) {
    // The new matrix goes on the right, so it acts first and the earlier placings carry its result
    // along.
    placings_.push_back(placings_.back() * matrix);
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // The identity at the bottom stays, as AddVertices and AddIndices read the last placing
    // unchecked.
    if (placings_.size() > 1) placings_.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::Triangles(const std::vector<Vertex>& vertices,
                                    const std::vector<std::uint32_t>& indices) {
    AddIndices(part_, AddVertices(vertices), indices);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    const std::uint32_t base = AddVertices(mesh.vertices);
    if (!mesh.skin.empty()) {
        // Cuts off weights that AddVertices has just added, or pads missing ones, so that the
        // mesh's own weights line up with its vertices.
        skin_.resize(base);
        skin_.insert(skin_.end(), mesh.skin.begin(), mesh.skin.end());
    }
    for (int part = part_; const SubMesh& subMesh : mesh.subMeshes) {
        AddIndices(part++, base, std::span(mesh.indices).subspan(subMesh.first, subMesh.count));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Edit(const std::function<void(Vertex&)>& edit) {
    for (Vertex& vertex : vertices_) edit(vertex);
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = vertices_;
    mesh->skin = skin_;
    if (!skin_.empty()) mesh->skin.resize(vertices_.size());
    for (const Vertex& vertex : vertices_) mesh->bounds.Include(vertex.position);
    // Parts without triangles become empty sub-meshes, which keeps the numbers given to Part
    // valid.
    for (const std::vector<std::uint32_t>& part : parts_) {
        mesh->subMeshes.push_back(
            {static_cast<std::uint32_t>(mesh->indices.size()), static_cast<std::uint32_t>(part.size())});
        mesh->indices.insert(mesh->indices.end(), part.begin(), part.end());
    }
    return mesh;
}

void MeshBuilder::FitUvs(std::vector<Vertex>& vertices) const {
    if (!uvArea_) return;
    Bounds used;
    for (const Vertex& vertex : vertices) used.Include(Vec3(vertex.uv, 0));
    // The lower limit avoids a division by zero when all coordinates agree along one axis; they
    // then land on the area's low edge.
    const Vec2 size = glm::max(Vec2(used.Size()), 1e-6f);
    for (Vertex& vertex : vertices) {
        vertex.uv = glm::mix(uvArea_->low, uvArea_->high, (vertex.uv - Vec2(used.low)) / size);
    }
}

std::uint32_t MeshBuilder::AddVertices(const std::vector<Vertex>& vertices) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const Mat4& placing = placings_.back();
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. A
    // scale of 0 on an axis has no inverse.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placing)));
    if (weigh_) skin_.resize(base);
    for (const Vertex& vertex : vertices) {
        const Vec3 position = TransformPoint(placing, vertex.position);
        vertices_.push_back({position, Direction(forNormals * vertex.normal), vertex.uv,
                             ToPixel(ToColor(vertex.color) * color_)});
        if (weigh_) skin_.push_back(weigh_(position));
    }
    return base;
}

void MeshBuilder::AddIndices(int part, std::uint32_t base, std::span<const std::uint32_t> indices) {
    if (std::ssize(parts_) <= part) parts_.resize(part + 1);
    // A mirroring placing would turn triangles inside out, so their last two corners are swapped:
    // 0, 1, 2 becomes 0, 2, 1.
    const size_t second = glm::determinant(glm::mat3(placings_.back())) < 0 ? 2 : 1;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        parts_[part].insert(parts_[part].end(),
                            {base + indices[i], base + indices[i + second], base + indices[i + 3 - second]});
    }
}

}  // namespace tw
