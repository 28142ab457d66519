/*
 * Builds caps, a knit hat and a bucket hat from rings stacked round the head, each closed at the
 * top by a ring of no radius. AddHeadwear moves the origin to the middle of the head and tips it
 * back before it picks a hat, so the heights here count from there. The hats all take their fit
 * from kBand, which has to suit the head. `type` is a way of wearing for the caps and a shape for
 * the knit hat, and the bucket hat has none.
 */
#include "content/figure/clothes/clothes.hpp"
#include "content/figure/clothes/patterns.hpp"

// Headwear is modelled round the middle of the head, and then tipped back.
namespace tw::figure {
namespace {

using namespace pattern::headwear;

/// Where it grips the head.
constexpr Slice kBand{0.036f, 0.142f, 0.146f};

// Stretches the texture area from the first slice to the last, so that crowns of different heights
// each fill theirs. The heights are those before hemming.
void AddCrown(MeshBuilder& mesh, const Slices& slices, UvArea uv) {
    AddWrapped(mesh, Hemmed(slices),
               {.sides = 16, .uv = uv, .uvTop = slices.front().y, .uvBottom = slices.back().y});
}

/// `curl` bends its sides down, and `rise` lifts its tip.
void AddPeak(MeshBuilder& mesh, float curl, float rise, UvArea color) {
    constexpr int kColumns = 8;
    Surface rows(4);
    for (int i = 0; i <= kColumns; ++i) {
        // The length is 1 in the middle and 0 at both ends, where the peak runs into the band. The
        // fourth power keeps the front blunt: halfway out it is still 0.97.
        const float across = 2 * Share(i, kColumns) - 1,
                    length = std::sqrt(1 - across * across * across * across);
        // Starts a little inside the band, so that the joint is covered.
        const Vec3 root = kBand.Grown(-0.004f).Point(58 * across) + 0.008f * kUp;
        // The root term keeps the middle about 0.107 long whatever its rise: lifted by 0.085, it
        // reaches only 0.065 ahead. The square of `rise` must stay below 0.0115.
        const Vec3 tip =
            root + length * Vec3(0, rise - curl * across * across, std::sqrt(0.0115f - rise * rise));
        rows[0].push_back({root, color.low});
        rows[1].push_back({tip, color.low});
        rows[2].push_back({tip - Vec3(0, 0.009f, -0.003f), color.low, 0.85f});
        rows[3].push_back({root - 0.011f * kUp, color.low, 0.7f});
    }
    // The tip row belongs to both surfaces, so the top and the rim meet without a gap.
    AddSurface(mesh, {rows[0], rows[1]});
    AddSurface(mesh, {rows[1], rows[2], rows[3]});
}

void AddCap(MeshBuilder& mesh, bool isTrucker, int type) {
    struct Way {
        float turn, rise;
    };
    // Indexed by `type`, from 0 to 4: the turn in degrees of the whole cap, then the rise of the
    // peak. Entry 1 wears it backward, and entry 4 has the peak flipped up.
    constexpr Way kWays[] = {{0, -0.008f}, {180, 0.012f}, {40, 0}, {-95, 0.01f}, {0, 0.085f}};
    mesh.Push(kZero, {0, kWays[type].turn, 0});
    const Slices round{
        {0.165f, 0, 0}, {0.153f, 0.066f, 0.068f}, {0.122f, 0.112f, 0.116f}, {0.08f, 0.136f, 0.14f}, kBand};
    const Slices tall{{0.175f, 0, 0},
                      {0.168f, 0.08f, 0.09f, 0.014f},
                      {0.142f, 0.12f, 0.128f, 0.01f},
                      {0.085f, 0.138f, 0.143f, 0.003f},
                      kBand};
    AddCrown(mesh, isTrucker ? tall : round, isTrucker ? kOtherCrown : kCrown);
    AddPeak(mesh, isTrucker ? 0 : 0.034f, kWays[type].rise, isTrucker ? kPlain : kAccent);
    AddBlob(mesh, {0, isTrucker ? 0.176f : 0.166f, 0}, {0.014f, 0.008f, 0.014f}, 5, kAccent);
    mesh.Pop();
}

void AddKnitHat(MeshBuilder& mesh, int type) {
    // The width jumps from 0.136 to 0.149 within 0.002 of height, which makes the step of the
    // turned-up brim.
    const Slices snug{{0.19f, 0, 0},           {0.176f, 0.058f, 0.06f}, {0.135f, 0.11f, 0.114f},
                      {0.082f, 0.136f, 0.14f}, {0.08f, 0.149f, 0.153f}, kBand.At(0.026f).Grown(0.01f)};
    // The fourth number moves each slice backward, the more the higher it is, so the top sags
    // behind the head.
    const Slices slouching{{0.2f, 0, 0, -0.12f},
                           {0.205f, 0.07f, 0.075f, -0.09f},
                           {0.168f, 0.115f, 0.135f, -0.048f},
                           {0.115f, 0.134f, 0.155f, -0.024f},
                           {0.065f, 0.14f, 0.145f, -0.002f},
                           kBand.At(0.024f).Grown(0.004f)};
    AddCrown(mesh, type == 1 ? slouching : snug, type == 1 ? kOtherCrown : kCrown);
    if (type == 2) AddBlob(mesh, {0, 0.222f, 0}, Vec3(0.044f), 8, kAccent);
}

void AddBucketHat(MeshBuilder& mesh) {
    const Slice band = kBand.At(0.05f);
    // Goes down and out to the brim, then back beneath it to a darkened ring inside the band.
    const Slices shape{{0.17f, 0, 0},
                       {0.166f, 0.1f, 0.104f},
                       {0.15f, 0.122f, 0.126f},
                       band.At(0.056f),
                       band,
                       band.At(0.012f).Grown(0.062f),
                       band.At(0.005f).Grown(0.06f).Shaded(0.8f),
                       kBand.Grown(-0.02f).Shaded(0.55f)};
    // Gives the span by hand because the last slice, at 0.036, lies above the brim's lowest at
    // 0.005, so AddCrown would take the wrong bottom.
    AddWrapped(mesh, shape, {.sides = 16, .uv = kCrown, .uvTop = 0.17f, .uvBottom = 0});
}

}  // namespace

void AddHeadwear(MeshBuilder& mesh, int item, int type) {
    mesh.Push(kHeadCentre, {-11, 0, 0});
    if (item == kBucketHat) {
        AddBucketHat(mesh);
    } else if (item == kKnitHat) {
        AddKnitHat(mesh, type);
    } else {
        // Every item other than the two hats is a cap, and only kFirstCap has the round crown.
        AddCap(mesh, item != kFirstCap, type);
    }
    mesh.Pop();
}

}  // namespace tw::figure
