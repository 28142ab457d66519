/*
 * Builds trousers from one half: slices for the seat run on into those of a leg, and are wrapped
 * into a single surface. Points beyond the middle of the body are pressed onto it, and the half is
 * then put on both sides. The item chooses the leg's shape and its strip of the texture, and cargo
 * pants get a pocket as well.
 */
#include "content/figure/clothes/clothes.hpp"
#include "content/figure/clothes/patterns.hpp"

namespace tw::figure {
namespace {

// The value also picks the strip in pattern::pants::Leg, so the order has to match the texture.
enum Item { kShorts, kSlim, kBaggy, kCargo };

constexpr float kLegX = JointOf(Bone::RightThigh).x;

// A ring round the leg's own axis, slightly deeper than it is wide.
Slice Round(float y, float radius, float shade = 1) {
    return {y, radius, radius * 1.08f, 0.002f, kLegX, shade};
}

/// From the waist to the crotch, of the right half. What lies beyond the middle is pressed flat later.
Slices Seat(Sex sex) {
    const Slice waist =
        sex == Sex::Man ? Slice{kWaistHeight, 0.142f, 0.1f} : Slice{kWaistHeight, 0.128f, 0.092f};
    // The first ring is narrower and darker, which turns the waistband inward. The last number
    // moves the centre from the middle of the body toward the leg, 0.014 and then 0.062.
    return {waist.Grown(-0.03f).Shaded(0.6f),
            waist,
            {0.94f, 0.148f, 0.11f, -0.007f, 0.014f},
            {0.87f, 0.112f, 0.108f, -0.008f, 0.062f}};
}

Slices Leg(Sex sex, int item) {
    const bool isMan = sex == Sex::Man;
    switch (item) {
        case kShorts:
            if (isMan) return {Round(0.79f, 0.092f), Round(0.66f, 0.09f), Round(0.55f, 0.087f)};
            return {Round(0.79f, 0.087f), Round(0.7f, 0.088f)};
        case kSlim: {
            // Slim legs follow the body's own slices down to 0.185, and only the end is given by
            // hand. The other items are free shapes that do not depend on the body's outline.
            Slices leg = Grown(Between(LegSlices(sex), 0.79f, 0.185f), isMan ? 0.012f : 0.009f);
            leg.insert(leg.end(), {Round(0.183f, 0.054f), Round(0.145f, 0.053f)});
            return leg;
        }
        case kBaggy:
            if (!isMan)
                return {Round(0.79f, 0.086f), Round(0.54f, 0.069f), Round(0.485f, 0.068f),
                        Round(0.43f, 0.069f), Round(0.1f, 0.092f)};
            // The narrow, darker ring at 0.18 between two wider ones makes a fold above the shoe.
            return {Round(0.79f, 0.091f), Round(0.54f, 0.08f),  Round(0.485f, 0.079f),
                    Round(0.43f, 0.077f), Round(0.22f, 0.073f), Round(0.18f, 0.068f, 0.86f),
                    Round(0.14f, 0.078f), Round(0.095f, 0.07f)};
        // Cargo pants: the leg is gathered to a dark, tight ring at 0.185 and ends in a cuff.
        default:
            return {Round(0.79f, 0.09f),  Round(0.54f, 0.078f), Round(0.485f, 0.076f),
                    Round(0.43f, 0.074f), Round(0.23f, 0.068f), Round(0.185f, 0.049f, 0.8f),
                    Round(0.14f, 0.046f)};
    }
}

void AddCargoPocket(MeshBuilder& mesh, UvArea leg) {
    const Vec2 plain = leg.At({0.5f, 0.975f});
    // An area whose two corners are the same point gives the whole box one colour, taken from the
    // leg's own strip.
    mesh.UvWithin(plain, plain).Box({kLegX + 0.078f, 0.645f, 0.002f}, {0.034f, 0.12f, 0.095f});
    // The paint stays in force, so it has to go back to white or the next shapes would be darkened
    // too.
    mesh.Paint(kWhite.Shaded(0.8f))
        .Box({kLegX + 0.082f, 0.7f, 0.002f}, {0.038f, 0.036f, 0.104f})
        .Paint(kWhite);
}

}  // namespace

std::shared_ptr<Mesh> MakePants(Sex sex, int item) {
    Slices slices = Seat(sex);
    std::ranges::copy(Hemmed(Leg(sex, item), 0.04f), std::back_inserter(slices));
    const UvArea uv = pattern::pants::Leg(item);
    Surface half =
        Wrapped(slices, {.uv = uv, .uvTop = pattern::pants::kTop, .uvBottom = 0, .squareness = 2.15f});
    for (auto& row : half) {
        // The waist ring is centred on the body, so half of it lies at negative x. Stopping at
        // 1e-4 instead of 0 leaves each half strictly on its own side.
        for (SurfacePoint& point : row) point.position.x = std::max(point.position.x, 1e-4f);
    }

    MeshBuilder mesh;
    mesh.Weigh(WeighClothes);
    OnBothSides(mesh, [&] {
        AddSurface(mesh, half);
        if (item == kCargo) AddCargoPocket(mesh, uv);
    });
    return BuildSkinned(mesh);
}

}  // namespace tw::figure
