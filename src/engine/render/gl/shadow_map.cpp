#include "engine/render/gl/shadow_map.hpp"

#include <string_view>

namespace tw::gl {
namespace {

/// What is smaller, in metres, would be a flicker among the far shadows.
constexpr float kSmallestFarCaster = 1.6f;

/// Pushes casters back by so many texels of their slope, so that they do not shade themselves.
constexpr float kSlopeBias = 1.4f;
constexpr float kWideFilterSlopeBias = 2.6f;
constexpr float kDepthBias = 3;

template <class T>
size_t HashOfBytes(const T& value) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&value), sizeof value});
}

size_t Fingerprint(const ShadowBox& box, const std::vector<const Piece*>& casters) {
    size_t hash = HashOfBytes(box);
    for (const Piece* piece : casters)
        hash = hash * 31 + HashOfBytes(piece->matrix) + HashOfBytes(piece->bounds);
    return hash;
}

template <class Filter>
std::vector<const Piece*> CastersWithin(const DrawList& list, const ShadowBox& box, Filter counts) {
    const Frustum inside(box.Matrix());
    std::vector<const Piece*> casters;
    for (const Piece& piece : list.pieces) {
        if (piece.castsShadow && counts(piece) && inside.Touches(piece.bounds)) casters.push_back(&piece);
    }
    return casters;
}

bool CastsFar(const Piece& piece) {
    return piece.firstBone < 0 && glm::length(piece.bounds.Size()) >= kSmallestFarCaster;
}

}  // namespace

ShadowMap::ShadowMap(Device& device) : device_(device) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kFarShadowTexels + kNearShadowTexels,
                   kFarShadowTexels);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glPolygonOffset(device.quality.hasWideShadowFilter ? kWideFilterSlopeBias : kSlopeBias, kDepthBias);
}

void ShadowMap::Update(const DrawList& list, bool isInHurry) {
    const ShadowBox farBefore = plan_.far;
    plan_.Follow(list.view, list.environment.sun.direction);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    UpdateFar(list, isInHurry && plan_.far == farBefore);
    DrawSquare(list, CastersWithin(list, plan_.near, [](const Piece&) { return true; }), plan_.near,
               kFarShadowTexels, 0, kNearShadowTexels);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Describe(ViewUniforms& view) const {
    const auto& [near, far] = plan_;
    view.toShadow = Transform{.position = {0, 0, 0.5f}, .scale = {1, 1, 0.5f}}.Matrix() * near.Matrix();
    view.nearToFar = Vec4(Vec2(near.halfWidth), Vec2(near.centre - far.centre)) / far.halfWidth;
}

void ShadowMap::UpdateFar(const DrawList& list, bool isInHurry) {
    constexpr int kTexels = kFarShadowTexels / 2;
    for (int turn = 0; turn < 4; ++turn) {
        const int quarter = std::exchange(nextQuarter_, (nextQuarter_ + 1) % 4);
        const ShadowBox box = plan_.far.Quarter(quarter);
        const Casters casters = CastersWithin(list, box, CastsFar);
        const size_t fingerprint = Fingerprint(box, casters);
        if (std::exchange(farFingerprints_[quarter], fingerprint) == fingerprint) continue;
        DrawSquare(list, casters, box, quarter % 2 * kTexels, quarter / 2 * kTexels, kTexels);
        if (isInHurry) return;
    }
}

void ShadowMap::DrawSquare(const DrawList& list, const Casters& casters, const ShadowBox& box, int x, int y,
                           int texels) {
    glViewport(x, y, texels, texels);
    glScissor(x, y, texels, texels);
    glClear(GL_DEPTH_BUFFER_BIT);
    device_.programs.SetView({.toClip = box.Matrix()});
    device_.Draw(BatchFrontToBack(casters, list.view.position), list.bones, Shading::DepthOnly);
}

}  // namespace tw::gl
