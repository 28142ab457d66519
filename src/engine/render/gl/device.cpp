/*
 * Turns batches of pieces, and loose quads, into GL draw calls. Draw uploads the instances of all
 * its batches at once, then for each batch picks a program by its feature bits, sets material and
 * bones, binds the mesh and points the instance inputs at that batch's share of the buffer.
 * DrawQuads and DrawSmoothed go through SendQuads, which reuses one index buffer made in the
 * constructor. The blend function is also set there and counted on by the later calls.
 */
#include "engine/render/gl/device.hpp"

#include <glm/mat3x4.hpp>
#include <glm/matrix.hpp>

namespace tw::gl {
namespace {

/// Below this, gloss is not worth its cost.
constexpr float kLeastGloss = 0.2f;
constexpr size_t kMostTrianglesInHand = 8000;
// Quad indices have 16 bits: 4096 quads use corners up to 16383, and more than 16384 quads would
// overflow them.
constexpr size_t kMostQuadsAtOnce = 4096;

/// How much of a figure a texture spans: about once round it.
constexpr float kFigureTextureMetres = 1.4f;
constexpr float kLeastFigureTexels = 200;
constexpr float kMostFigureTexels = 4096;

// FeedInstances describes this layout to GL by offsets, so the two must change together.
struct Instance {
    glm::mat3x4 rows;
    Pixel tint;
};

// Drops the bottom row, which is 0 0 0 1 in an affine matrix; a projection would not survive this.
glm::mat3x4 Rows(const Mat4& matrix) {
    return glm::mat3x4(glm::transpose(matrix));
}

unsigned FeaturesFor(const Piece& piece, Shading shading) {
    const Material& material = *piece.material;
    unsigned features = 0;
    if (piece.firstBone >= 0) features |= kSkinned;
    // Set before the depth-only return, because a cutout's holes must show in its depth as well.
    if (material.texture && material.blend == Blend::Cutout) features |= kTextured | kCutout;
    if (shading == Shading::DepthOnly) return features | kDepthOnly;

    if (material.texture) features |= kTextured;
    if (material.texture && material.secondTexture) features |= kTwoTextures;
    if (material.blend == Blend::Additive) features |= kAdditive;
    if (!material.isLit) return features;
    if (shading == Shading::Shadowed && piece.receivesShadow && !material.isOnTop) features |= kShadowed;
    if (material.gloss >= kLeastGloss) features |= kGlossy;
    return features | kLit;
}

/// Clothes are painted for close-ups. Ten outfits at that size would be a quarter of all memory.
int NeededSide(const Batch& batch) {
    const Piece& piece = batch.First();
    if (piece.firstBone < 0 || batch.pixel <= 0) return Textures::kWhole;
    // At 5 mm to a pixel, an unscaled figure needs 1.4 / 0.005 = 280 texels; at 10 mm it would be
    // 140, which is raised to 200. The length of the matrix's second column is the figure's scale
    // along its height.
    const float pixels = kFigureTextureMetres * glm::length(Vec3(piece.matrix[1])) / batch.pixel;
    return static_cast<int>(std::clamp(pixels, kLeastFigureTexels, kMostFigureTexels));
}

void SetBones(const Program& program, std::span<const Mat4> bones) {
    std::array<glm::mat3x4, kMostBones> rows;
    // Writes without checking for room, so there may be at most kMostBones bones.
    std::ranges::transform(bones, rows.begin(), Rows);
    glUniformMatrix3x4fv(program.bones, static_cast<GLsizei>(bones.size()), GL_FALSE, &rows[0][0].x);
}

void FeedInstances(GLuint buffer, size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const size_t start = first * sizeof(Instance);
    for (const Input row : {kRow0, kRow1, kRow2}) {
        // Counts on the three row inputs having consecutive numbers.
        Feed(row, 4, GL_FLOAT, sizeof(Instance), start + (row - kRow0) * sizeof(Vec4));
    }
    Feed(kTint, 4, GL_UNSIGNED_BYTE, sizeof(Instance), start + offsetof(Instance, tint));
}

}  // namespace

Device::Device() {
    // Expects colours already multiplied by their alpha. A colour with alpha 0 is then added to
    // what is there, and one with alpha 1 replaces it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depth passes, so a surface already drawn in depth alone can be drawn again in colour.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);

    std::vector<std::uint16_t> indices;
    for (size_t quad = 0; quad < kMostQuadsAtOnce; ++quad) {
        // Two triangles to a quad: quad 1 gives 4, 5, 6 and 4, 6, 7.
        for (const size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(4 * quad + corner));
    }
    glBindVertexArray(quadLayout_);
    // The vertex array must be bound by now, since it is what remembers the index buffer and the
    // inputs that follow.
    Fill(GL_ELEMENT_ARRAY_BUFFER, quadIndices_, indices, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, quadCorners_);
    Feed(kPosition, 3, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, position));
    Feed(kUv, 2, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, uv));
    Feed(kColor, 4, GL_UNSIGNED_BYTE, sizeof(SpriteVertex), offsetof(SpriteVertex, color));
}

void Device::Draw(std::span<const Batch> batches, std::span<const Mat4> bones, Shading shading) {
    if (batches.empty()) return;
    // Lays the instances out in batch order, so firstInstance has to advance by each batch's size,
    // with none skipped.
    SendInstances(batches);
    size_t firstInstance = 0;
    for (const Batch& batch : batches) {
        const Piece& piece = batch.First();
        const Mesh& mesh = **piece.mesh;
        const unsigned features = FeaturesFor(piece, shading);
        const Program& program = programs.Use(features);
        SetMaterial(program, batch, features);
        if (features & kSkinned) SetBones(program, bones.subspan(piece.firstBone, mesh.bindPoses.size()));
        glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);

        const auto [first, count] = meshes_.Bind(*piece.mesh, piece.subMesh, batch.coarseness);
        // The inputs are recorded in the bound vertex array, so the mesh is bound first. The start
        // of the batch goes into the offsets, as the draw call takes no first instance.
        FeedInstances(instances_, firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(first * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(batch.pieces.size()));
        firstInstance += batch.pieces.size();

        trianglesInHand_ += count / 3 * batch.pieces.size();
        if (trianglesInHand_ > kMostTrianglesInHand) HandOver();
    }
}

void Device::DrawQuads(std::span<const SpriteVertex> corners, const TexturePtr& texture, Blend blend) {
    if (corners.empty()) return;
    const Program& program =
        programs.Use(kQuads | (texture ? kTextured : 0u) | (blend == Blend::Additive ? kAdditive : 0u));
    if (texture) {
        textures.Bind(kMainUnit, texture);
        const Vec4 tiling = Textures::Tiling(*texture);
        glUniform4fv(program.tiling, 1, &tiling.x);
    }
    // SetMaterial may have left blending off.
    glEnable(GL_BLEND);
    SendQuads(corners);
}

void Device::DrawSmoothed(GLuint picture) {
    // With no transformation, corners from -1 to 1 cover the whole target. This view stays set, so
    // the caller must set its own before drawing anything else.
    programs.SetView({.toClip = Mat4(1)});
    programs.Use(kQuads | kEdgeFilter);
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    glBindTexture(GL_TEXTURE_2D, picture);
    glDisable(GL_BLEND);
    SendQuads(std::array<SpriteVertex, 4>{{{{-1, -1, 0}}, {{1, -1, 0}}, {{1, 1, 0}}, {{-1, 1, 0}}}});
    HandOver();
}

void Device::HandOver() {
    trianglesInHand_ = 0;
    // Starts the queued work without waiting for its end, so that a software renderer gets it in
    // portions.
    if (quality.isSoftware) glFlush();
}

void Device::SendQuads(std::span<const SpriteVertex> corners) {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(quadLayout_);
    // 5000 quads go out as 4096 and then 904. Corners left over that do not make a quad are not
    // drawn.
    while (corners.size() >= 4) {
        const size_t quads = std::min(corners.size() / 4, kMostQuadsAtOnce);
        Fill(GL_ARRAY_BUFFER, quadCorners_, corners.first(4 * quads), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * quads), GL_UNSIGNED_SHORT, nullptr);
        corners = corners.subspan(4 * quads);
    }
}

void Device::BeginFrame(bool isInHurry) {
    meshes_.BeginFrame(isInHurry);
    textures.BeginFrame(isInHurry);
    programs.BeginFrame();
}

void Device::SendInstances(std::span<const Batch> batches) {
    std::vector<Instance> instances;
    for (const Batch& batch : batches) {
        for (const Piece* piece : batch.pieces) instances.push_back({Rows(piece->matrix), piece->tint});
    }
    Fill(GL_ARRAY_BUFFER, instances_, instances, GL_STREAM_DRAW);
}

void Device::SetMaterial(const Program& program, const Batch& batch, unsigned features) {
    const Material& material = *batch.First().material;
    Switch(GL_CULL_FACE, !material.isDoubleSided);
    // Depends on the order of Blend: what is declared after Cutout mixes with the picture.
    Switch(GL_BLEND, material.blend > Blend::Cutout);
    if (features & kTextured) {
        textures.Bind(kMainUnit, material.texture, NeededSide(batch));
        const Vec4 tiling = Textures::Tiling(*material.texture, material.tiling, material.offset);
        glUniform4fv(program.tiling, 1, &tiling.x);
        glUniform1f(program.worldSized, material.isWorldSized ? 1 : 0);
    }
    // Comes after the texture, which a cutout needs even for depth alone.
    if (features & kDepthOnly) return;
    if (features & kTwoTextures) {
        textures.Bind(kSecondUnit, material.secondTexture);
        glUniform2fv(program.secondOffset, 1, &material.secondOffset.x);
    }
    // An opaque material writes alpha 1, whatever its colour holds.
    const Color color = material.blend == Blend::Opaque ? material.color.WithAlpha(1) : material.color;
    glUniform4f(program.color, color.r, color.g, color.b, color.a);
    glUniform4f(program.finish, material.emission.r, material.emission.g, material.emission.b,
                material.gloss);
}

}  // namespace tw::gl
