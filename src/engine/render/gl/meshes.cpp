#include "engine/render/gl/meshes.hpp"

#include "engine/render/gl/shaders.hpp"
#include "engine/render/uv_axes.hpp"

namespace tw::gl {
namespace {

struct SentVertex {
    Vertex vertex;
    Pixel uAxes, vAxes;
};

Pixel Packed(Vec3 shares) {
    return ToPixel({shares.x, shares.y, shares.z});
}

}  // namespace

void Meshes::Bind(const MeshPtr& mesh) {
    const Upload* upload = uploads_.Find(*mesh);
    glBindVertexArray((upload ? *upload : uploads_.Put(mesh, Send(*mesh))).layout);
}

Meshes::Upload Meshes::Send(const Mesh& mesh) {
    const std::vector<UvAxes> axes = FindUvAxes(mesh);
    std::vector<SentVertex> vertices;
    vertices.reserve(axes.size());
    for (size_t i = 0; i < axes.size(); ++i)
        vertices.push_back({mesh.vertices[i], Packed(axes[i].u), Packed(axes[i].v)});

    Upload upload;
    glBindVertexArray(upload.layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, upload.indices, mesh.indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, upload.vertices, vertices, GL_STATIC_DRAW);
    Feed(kPosition, 3, GL_FLOAT, sizeof(SentVertex), offsetof(Vertex, position));
    Feed(kNormal, 3, GL_FLOAT, sizeof(SentVertex), offsetof(Vertex, normal));
    Feed(kUv, 2, GL_FLOAT, sizeof(SentVertex), offsetof(Vertex, uv));
    Feed(kColor, 4, GL_UNSIGNED_BYTE, sizeof(SentVertex), offsetof(Vertex, color));
    Feed(kUAxes, 4, GL_UNSIGNED_BYTE, sizeof(SentVertex), offsetof(SentVertex, uAxes));
    Feed(kVAxes, 4, GL_UNSIGNED_BYTE, sizeof(SentVertex), offsetof(SentVertex, vAxes));
    if (!mesh.skin.empty()) {
        Fill(GL_ARRAY_BUFFER, upload.skin, mesh.skin, GL_STATIC_DRAW);
        glEnableVertexAttribArray(kBones);
        glVertexAttribIPointer(kBones, 4, GL_UNSIGNED_BYTE, sizeof(BoneWeights), nullptr);
        Feed(kWeights, 4, GL_FLOAT, sizeof(BoneWeights), offsetof(BoneWeights, weights));
    }
    for (const Input ofInstance : {kRow0, kRow1, kRow2, kTint}) glVertexAttribDivisor(ofInstance, 1);
    return upload;
}

}  // namespace tw::gl
