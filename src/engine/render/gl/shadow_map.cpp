/*
 * Keeps one depth texture as an atlas: four far quarters on one side, and beside them the near
 * square with the close one above it. Each update moves the plan with the camera and the sun,
 * gathers the casters of each square, clears the squares that are to be redrawn and then draws
 * them. A far quarter is skipped while the fingerprint of its box and casters stays the same.
 * Describe reads the plan that Update has moved, so it has to come after it.
 */
#include "engine/render/gl/shadow_map.hpp"

#include <algorithm>
#include <string_view>

namespace tw::gl {
namespace {

/// What is smaller, in metres, would be a flicker among the far shadows.
constexpr float kSmallestFarCaster = 1.6f;

constexpr int kQuarterTexels = kFarShadowTexels / 2;
/// The blank rows that clear a square in software span the widest.
constexpr int kWidestSquare = std::max(kQuarterTexels, kNearShadowTexels);
/// It divides the side of every square.
constexpr int kBlankRows = 64;
static_assert(kNearShadowTexels % kBlankRows == 0 && kCloseShadowTexels % kBlankRows == 0);
// The near and close squares stand one above the other beside the far one.
static_assert(kNearShadowTexels + kCloseShadowTexels <= kFarShadowTexels);

/// Pushes casters back by so many texels of their slope, so that they do not shade themselves.
constexpr float kSlopeBias = 1.4f;
constexpr float kWideFilterSlopeBias = 2.6f;
constexpr float kDepthBias = 3;

// Hashes the bytes as they lie in memory, so T must hold plain values: a change behind a pointer
// would go unnoticed.
template <class T>
size_t HashOfBytes(const T& value) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&value), sizeof value});
}

// The factor of 31 makes the order of the casters count as well as their places.
size_t Fingerprint(const ShadowBox& box, const std::vector<const Piece*>& casters) {
    size_t hash = HashOfBytes(box);
    for (const Piece* piece : casters)
        hash = hash * 31 + HashOfBytes(piece->matrix) + HashOfBytes(piece->bounds);
    return hash;
}

// The pointers lead into `list.pieces` and hold only while that vector is left unchanged.
template <class Filter>
std::vector<const Piece*> CastersWithin(const DrawList& list, const ShadowBox& box, Filter counts) {
    const Frustum inside(box.Matrix());
    std::vector<const Piece*> casters;
    for (const Piece& piece : list.pieces) {
        if (piece.castsShadow && counts(piece) && inside.Touches(piece.bounds)) casters.push_back(&piece);
    }
    return casters;
}

bool CastsNear(const Piece&) {
    return true;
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
    // A lookup now gives the result of comparing depths, not the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    // Set once here; Update only switches the offset on and off.
    glPolygonOffset(device.quality.hasWideShadowFilter ? kWideFilterSlopeBias : kSlopeBias, kDepthBias);
}

void ShadowMap::Update(const DrawList& list, bool isInHurry) {
    const ShadowBox farBefore = plan_.far;
    plan_.Follow(list.view, list.environment.sun.direction);

    // Once the far box itself has moved, all four quarters are checked even in a hurry, or old
    // quarters would be read by the place of the new box.
    std::vector<Square> squares = StaleFarSquares(list, isInHurry && plan_.far == farBefore);
    squares.push_back(
        {kFarShadowTexels, 0, kNearShadowTexels, plan_.near, CastersWithin(list, plan_.near, CastsNear)});
    squares.push_back({kFarShadowTexels, kNearShadowTexels, kCloseShadowTexels, plan_.close,
                       CastersWithin(list, plan_.close, CastsNear)});

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask and the scissor: without the first no depth would be cleared,
    // without the second the whole atlas would be.
    glDepthMask(GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    for (const Square& square : squares) Clear(square);
    for (const Square& square : squares) Draw(list, square);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Describe(ViewUniforms& view) const {
    const auto& [close, near, far] = plan_;
    view.toShadow = Transform{.position = {0, 0, 0.5f}, .scale = {1, 1, 0.5f}}.Matrix() * near.Matrix();
    // With half widths of 20 and 80 and centres 8 apart, the scale is 0.25 and the offset 0.1, so
    // the near edge at 1 lands at 0.35 in the far box.
    view.nearToFar = Vec4(Vec2(near.halfWidth), Vec2(near.centre - far.centre)) / far.halfWidth;
    view.nearToClose = Vec4(Vec2(near.halfWidth), Vec2(near.centre - close.centre)) / close.halfWidth;
}

std::vector<ShadowMap::Square> ShadowMap::StaleFarSquares(const DrawList& list, bool isInHurry) {
    std::vector<Square> stale;
    for (int turn = 0; turn < 4 && (stale.empty() || !isInHurry); ++turn) {
        // The turn is kept between frames. A hurried call that mends quarter 2 leaves 3 for the
        // next, so no quarter is starved by one that changes constantly.
        const int quarter = std::exchange(nextQuarter_, (nextQuarter_ + 1) % 4);
        const ShadowBox box = plan_.far.Quarter(quarter);
        Casters casters = CastersWithin(list, box, CastsFar);
        const size_t fingerprint = Fingerprint(box, casters);
        // The new fingerprint is stored at once, so a square that is returned must also be drawn.
        if (std::exchange(farFingerprints_[quarter], fingerprint) == fingerprint) continue;
        stale.push_back({quarter % 2 * kQuarterTexels, quarter / 2 * kQuarterTexels, kQuarterTexels, box,
                         std::move(casters)});
    }
    return stale;
}

void ShadowMap::Clear(const Square& square) {
    if (!device_.quality.isSoftware) {
        glScissor(square.x, square.y, square.texels, square.texels);
        return glClear(GL_DEPTH_BUFFER_BIT);
    }
    // Software clears a part of a map by drawing over it, at several times the cost of a copy.
    blank_.resize(kWidestSquare * kBlankRows, std::numeric_limits<std::uint16_t>::max());
    // The copy goes to whatever is bound to this unit, which must still be `depth_` from the
    // constructor.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    for (int y = square.y; y < square.y + square.texels; y += kBlankRows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, square.x, y, square.texels, kBlankRows, GL_DEPTH_COMPONENT,
                        GL_UNSIGNED_SHORT, blank_.data());
}

void ShadowMap::Draw(const DrawList& list, const Square& square) {
    const auto& [x, y, texels, box, casters] = square;
    glViewport(x, y, texels, texels);
    glScissor(x, y, texels, texels);
    device_.programs.SetView({.toClip = box.Matrix()});
    // The width of one texel in metres: a half width of 20 over 1000 texels gives 0.04.
    const Grain texel{.eye = list.view.position, .metres = 2 * box.halfWidth / static_cast<float>(texels)};
    device_.Draw(BatchFrontToBack(casters, texel), list.bones, Shading::DepthOnly);
}

}  // namespace tw::gl
