/*
 * Sends each mesh to the GPU once and binds it for drawing, whole or in a coarser form. Coarse
 * forms are shorter index lists over the same vertices, made on demand and kept beside them. An
 * allowance, renewed by BeginFrame, limits how many are made in a hurried frame; before the first
 * BeginFrame it is 0 and none are made.
 */
#include "engine/render/gl/meshes.hpp"

#include "engine/render/coarsening.hpp"
#include "engine/render/gl/shaders.hpp"
#include "engine/render/uv_axes.hpp"

namespace tw::gl {
namespace {

/// A millisecond or two of work.
constexpr long kIndicesCoarsenedPerFrame = 12000;

// The vertex comes first, so offsets within Vertex hold here as well.
struct SentVertex {
    Vertex vertex;
    Pixel uAxes, vAxes;
};

Pixel Packed(Vec3 shares, float fourth = 0) {
    return ToPixel({shares.x, shares.y, shares.z, fourth});
}

}  // namespace

SubMesh Meshes::Bind(const MeshPtr& mesh, int subMesh, int coarseness) {
    Upload* upload = uploads_.Find(*mesh);
    if (!upload) upload = &uploads_.Put(mesh, Send(*mesh));
    // The binding of an index buffer belongs to the bound layout. Bound later, the buffers below
    // would end up in another mesh's.
    glBindVertexArray(upload->layout);

    auto& forms = upload->coarseForms;
    // The allowance may be overdrawn: with 12000 left, a mesh of 30000 indices is still coarsened
    // and leaves -18000. Otherwise so large a mesh would never get its turn in a hurry.
    if (coarseness > 0 && allowance_ > 0 && !forms.contains({subMesh, coarseness})) {
        allowance_ -= std::ssize(mesh->indices);
        const std::vector<std::uint32_t> indices = Coarsened(*mesh, subMesh, coarseness);
        CoarseForm& form = forms[{subMesh, coarseness}];
        form.count = static_cast<std::uint32_t>(indices.size());
        Fill(GL_ELEMENT_ARRAY_BUFFER, form.indices, indices, GL_STATIC_DRAW);
    }
    // If 3 is asked for and only 1 is there, 3 and 2 are passed over and 1 is drawn. A coarse form
    // has a buffer to itself, so its run starts at 0.
    for (; coarseness > 0; --coarseness) {
        const auto found = forms.find({subMesh, coarseness});
        if (found == forms.end()) continue;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, found->second.indices);
        return {0, found->second.count};
    }
    // An earlier call may have left a coarse form's indices in this layout.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, upload->indices);
    return mesh->subMeshes[subMesh];
}

void Meshes::BeginFrame(bool isInHurry) {
    uploads_.Sweep();
    allowance_ = isInHurry ? kIndicesCoarsenedPerFrame : std::numeric_limits<long>::max();
}

Meshes::Upload Meshes::Send(const Mesh& mesh) {
    const std::vector<UvAxes> axes = FindUvAxes(mesh);
    const std::vector<float> wireRadii = FindWireRadii(mesh);
    std::vector<SentVertex> vertices;
    vertices.reserve(axes.size());
    // Radii travel as shares of the thickest, since bytes arrive as 0 to 1; the shader multiplies
    // them back.
    for (size_t i = 0; i < axes.size(); ++i)
        vertices.push_back(
            {mesh.vertices[i], Packed(axes[i].u, wireRadii[i] / kThickestWireRadius), Packed(axes[i].v)});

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
        // This changes the bound array buffer, so the inputs above must be fed before it.
        Fill(GL_ARRAY_BUFFER, upload.skin, mesh.skin, GL_STATIC_DRAW);
        glEnableVertexAttribArray(kBones);
        // Bone numbers must stay whole: 7 arrives as 7, where Feed would make it 7/255.
        glVertexAttribIPointer(kBones, 4, GL_UNSIGNED_BYTE, sizeof(BoneWeights), nullptr);
        Feed(kWeights, 4, GL_FLOAT, sizeof(BoneWeights), offsetof(BoneWeights, weights));
    }
    for (const Input ofInstance : {kRow0, kRow1, kRow2, kTint}) glVertexAttribDivisor(ofInstance, 1);
    return upload;
}

}  // namespace tw::gl
