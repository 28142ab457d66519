#include "engine/render/shadow_plan.hpp"

namespace tw {
namespace {

constexpr float kCloseHalfWidth = 3;
constexpr float kCloseLead = 3.5f;
/// Reaches 25 m ahead: skaters farther off cast their shadows only into this box and the close one.
constexpr float kNearHalfWidth = 15;
constexpr float kNearLead = 10;
constexpr float kLeastFarHalfWidth = 110;
/// A camera that is higher up sees more: the far box grows in steps to this many times its height.
constexpr float kFarHalfWidthPerHeight = 2.6f;
constexpr float kFarGrowth = 1.5f;
constexpr float kLargestFarHalfWidth = 800;
/// As shares of its half width: how far ahead the far box is put, and how far it may lag.
constexpr float kFarLead = 0.35f;
constexpr float kFarSlack = 0.3f;
constexpr float kDepthPerWidth = 2.5f;

Vec3 Snapped(Vec3 point, float halfWidth, int texels) {
    const float texel = 2 * halfWidth / static_cast<float>(texels);
    return glm::round(point / texel) * texel;
}

}  // namespace

Mat4 ShadowBox::Matrix() const {
    const Vec3 scale = 1.0f / Vec3(halfWidth, halfWidth, halfDepth);
    return Transform{.position = -centre * scale, .scale = scale}.Matrix() *
           Transform{.rotation = toSun}.Matrix();
}

ShadowBox ShadowBox::Quarter(int index) const {
    const Vec3 side(index % 2 == 0 ? -1 : 1, index < 2 ? -1 : 1, 0);
    return {toSun, centre + side * (halfWidth / 2), halfWidth / 2, halfDepth};
}

void ShadowPlan::Follow(const View& view, Vec3 sunDirection) {
    const Quat toSun = glm::conjugate(LookRotation(-sunDirection));

    float halfWidth = kLeastFarHalfWidth;
    while (halfWidth < std::min(view.position.y * kFarHalfWidthPerHeight, kLargestFarHalfWidth))
        halfWidth *= kFarGrowth;
    const Vec3 wanted = toSun * Flat(view.position + view.Forward() * (halfWidth * kFarLead));
    if (far.toSun != toSun || far.halfWidth != halfWidth ||
        glm::distance(wanted, far.centre) > halfWidth * kFarSlack) {
        far = {toSun, Snapped(wanted, halfWidth, kFarShadowTexels), halfWidth, halfWidth * kDepthPerWidth};
    }

    // All measure depth alike, so that one comparison serves for any.
    const auto ahead = [&](float lead, float half, int texels) {
        const Vec2 centre(Snapped(toSun * (view.position + view.Forward() * lead), half, texels));
        return ShadowBox{toSun, Vec3(centre, far.centre.z), half, far.halfDepth};
    };
    near = ahead(kNearLead, kNearHalfWidth, kNearShadowTexels);
    close = ahead(kCloseLead, kCloseHalfWidth, kCloseShadowTexels);
}

}  // namespace tw
