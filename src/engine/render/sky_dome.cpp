/*
 * Supplies the sky as a coloured dome and a set of cloud sprites, both centred on the camera. The
 * dome's colours are baked into its vertices, so Dome rebuilds the mesh when the sky or the sun's
 * direction changes. The cloud pictures are painted in code into one texture, and Clouds lays them
 * out afresh from a fixed seed at each call, so that time alone moves them.
 */
#include "engine/render/sky_dome.hpp"

#include "engine/platform/random.hpp"

namespace tw {
namespace {

// Both shares stay below 1 so that the far plane does not cut the sky away; the clouds' is the
// smaller, which puts them in front of the dome.
constexpr float kDomeShareOfFarClip = 0.98f;
constexpr float kCloudShareOfFarClip = 0.88f;
constexpr int kDomeSides = 24;
/// Below the horizon the view has been cleared to its colour.
constexpr float kDomeElevations[] = {0, 2, 5, 9, 14, 21, 30, 42, 56, 72, 90};

constexpr int kCloudKinds = 4;
constexpr int kCloudWidth = 384;
constexpr int kCloudHeight = 160;
// A full turn takes 3000 seconds.
constexpr float kCloudDegreesPerSecond = 0.12f;
constexpr Color kCloudShade = Rgb(0xc3d6f2);

/// Clouds stand in rings: small and hazy at the horizon, few and large overhead.
struct CloudRing {
    int count;
    // Ranges to draw from: the elevation in degrees, the width as a share of the clouds' distance.
    Vec2 elevation, width;
    float opacity;
};

constexpr CloudRing kCloudRings[] = {{12, {3.5f, 7}, {0.14f, 0.24f}, 0.7f},
                                     {8, {11, 19}, {0.24f, 0.4f}, 0.95f},
                                     {5, {27, 42}, {0.34f, 0.5f}, 1}};

Vec3 Toward(float heading, float elevation) {
    return FromEuler({-elevation, heading, 0}) * kForward;
}

Color SkyColor(const Sky& sky, Vec3 sunDirection, Vec3 direction) {
    const float height = std::max(direction.y, 0.0f);
    // At height 0 the weight is 1 and gives the pure horizon colour; straight up it is 0 and gives
    // the zenith's.
    const Color plain = Mix(sky.zenith, sky.horizon, std::exp(-3.6f * height) * (1 - height));
    const float nearSun = std::pow(std::max(glm::dot(direction, glm::normalize(sunDirection)), 0.0f), 14.0f);
    // The factor of height takes the sun's glow away at the horizon, so the dome's lower edge
    // keeps the horizon colour.
    return Mix(plain, Rgb(0xfffbe8), 0.8f * nearSun * height);
}

MeshPtr BuildDome(const Sky& sky, Vec3 sunDirection) {
    auto mesh = std::make_shared<Mesh>();
    for (const float elevation : kDomeElevations) {
        for (int side = 0; side < kDomeSides; ++side) {
            const Vec3 direction = Toward(360.0f * side / kDomeSides, elevation);
            mesh->vertices.push_back(
                {.position = direction, .color = ToPixel(SkyColor(sky, sunDirection, direction))});
        }
    }
    for (std::uint32_t at = 0; at + kDomeSides < mesh->vertices.size(); ++at) {
        // Wraps within the ring: vertex 47, the last of the second ring, is followed by 24, not
        // 48.
        const std::uint32_t next = at - at % kDomeSides + (at + 1) % kDomeSides;
        mesh->indices.insert(mesh->indices.end(),
                             {at, at + kDomeSides, next, next, at + kDomeSides, next + kDomeSides});
    }
    mesh->subMeshes = {{0, static_cast<std::uint32_t>(mesh->indices.size())}};
    return mesh;
}

/// Lays a ball of cloud, lit from the upper left, over the picture; it is cut off below `base`.
void PaintPuff(Image& image, Vec2 centre, float radius, float base) {
    // Rows are not checked against the image's height, so the base must lie within the picture.
    const int bottom = static_cast<int>(std::min(centre.y + radius, base));
    for (int y = std::max(static_cast<int>(centre.y - radius), 0); y <= bottom; ++y) {
        for (int x = std::max(static_cast<int>(centre.x - radius), 0);
             x <= std::min(static_cast<int>(centre.x + radius), image.width - 1); ++x) {
            const Vec2 off = (Vec2(x, y) - centre) / radius;
            // The rim softens over the last 2.5 pixels of the radius, the flat underside over the
            // last 5 above the base.
            const float cover = Clamp01((1 - glm::length(off)) * radius / 2.5f) * Clamp01((base - y) / 5);
            if (cover <= 0) continue;
            const float shade =
                Clamp01(0.12f + 0.3f * off.y + 0.15f * off.x) + Clamp01(1 - (base - y) / 46) * 0.6f;
            const Color under = ToColor(image.At(x, y));
            // Lays the puff over what is there, with colours not multiplied by alpha. Half cover
            // on half alpha gives an alpha of 0.75, and the puff's colour counts for two thirds;
            // on an empty pixel it counts in full.
            const float alpha = cover + under.a * (1 - cover);
            image.At(x, y) =
                ToPixel(Mix(under, Mix(kWhite, kCloudShade, Clamp01(shade)), cover / alpha).WithAlpha(alpha));
        }
    }
}

/// The kinds lie one below the other.
Image PaintClouds() {
    Image image(kCloudWidth, kCloudHeight * kCloudKinds);
    // The fixed seed paints the same clouds in each run; adding or moving a draw changes all that
    // follow.
    Random random(11);
    for (int kind = 0; kind < kCloudKinds; ++kind) {
        // Leaves 10 pixels free below each cloud. The tallest puff, with a radius of 51.7, reaches
        // about 143 pixels above the base, so it stays inside its own 160 rows.
        const float base = static_cast<float>((kind + 1) * kCloudHeight - 10);
        const float peak = random.Range(0.35f, 0.65f);
        for (const float row : {1.0f, 0.55f, 0.1f}) {
            for (float along = random.Range(0.1f, 0.16f); along < 0.9f; along += random.Range(0.08f, 0.15f)) {
                // 1 at the peak, falling to 0 at the farther end: with the peak at 0.4, a puff at
                // 0.7 has a bulk of 0.5.
                const float bulk = 1 - std::abs(along - peak) / std::max(peak, 1 - peak);
                const float radius = (15 + 32 * bulk) * random.Range(0.75f, 1.1f);
                const float lift = radius * 0.45f + row * bulk * bulk * random.Range(45.0f, 68.0f);
                PaintPuff(image, {along * kCloudWidth, base - lift}, radius, base);
            }
        }
    }
    return image;
}

}  // namespace

SkyDome::SkyDome() : cloudPictures_(Texture::Painted(PaintClouds, kDecal)) {}

Piece SkyDome::Dome(const DrawList& list) {
    const auto& [sky, sun] = list.environment;
    if (!dome_ || sky != sky_ || sun.direction != sunDirection_) {
        sky_ = sky;
        sunDirection_ = sun.direction;
        dome_ = BuildDome(sky_, sunDirection_);
    }
    // Moving with the camera keeps the dome out of reach; the mesh has radius 1, so the scale is
    // its distance.
    const Transform place{.position = list.view.position,
                          .scale = Vec3(list.view.farClip * kDomeShareOfFarClip)};
    // The piece points into this object, which must outlive the drawing of the list.
    return {.mesh = &dome_,
            .material = &material_,
            .matrix = place.Matrix(),
            .tint = ToPixel(kWhite),
            .firstBone = -1};
}

Sprites SkyDome::Clouds(const DrawList& list, double seconds) const {
    Sprites clouds{cloudPictures_};
    if (list.environment.sky.clouds <= 0) return clouds;
    const float distance = list.view.farClip * kCloudShareOfFarClip;
    // The remainder is taken in double precision, so the drift stays smooth after a long run.
    const auto drift = static_cast<float>(std::fmod(seconds * kCloudDegreesPerSecond, 360));
    Random random(5);
    for (const CloudRing& ring : kCloudRings) {
        const Pixel color = ToPixel(kWhite.WithAlpha(ring.opacity * list.environment.sky.clouds));
        for (int i = 0; i < ring.count; ++i) {
            // Each cloud has an equal slot and strays over at most 0.7 of it: in a ring of 12, up
            // to 21 of its 30 degrees, so neighbours keep their order.
            const float heading = drift + 360 * (i + random.Range(0.0f, 0.7f)) / ring.count;
            const Quat facing = FromEuler({-random.Range(ring.elevation.x, ring.elevation.y), heading, 0});
            const float half = distance * random.Range(ring.width.x, ring.width.y) / 2;
            const Vec3 at = list.view.position + facing * kForward * distance;
            // A negative half width shows the picture mirrored, which makes the four kinds look
            // like more.
            const Vec3 right = facing * kRight * (random.Value() < 0.5f ? half : -half);
            const Vec3 up = facing * kUp * (half * kCloudHeight / kCloudWidth);
            // Picks the kind's strip of the texture: kind 1 runs from 0.25 to 0.5.
            const float top = static_cast<float>(i % kCloudKinds) / kCloudKinds,
                        bottom = top + 1.0f / kCloudKinds;
            clouds.corners.insert(clouds.corners.end(), {{at - right + up, {0, top}, color},
                                                         {at + right + up, {1, top}, color},
                                                         {at + right - up, {1, bottom}, color},
                                                         {at - right - up, {0, bottom}, color}});
        }
    }
    return clouds;
}

}  // namespace tw
