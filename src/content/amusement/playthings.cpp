/*
 * Builds the rides that are skated on or in, and paints the picture for the globe. The round
 * shapes come from profiles of radius and height. The globe is modelled about its own centre, and
 * its stand about the ground, so they fit together when the globe is raised by kGlobeHeight. The
 * tornado's funnel and litter take their width from one function of the height, so that they widen
 * together.
 */
#include "content/amusement/rides.hpp"
#include "content/surroundings/scenery.hpp"
#include "engine/image/painter.hpp"

namespace tw::amusement {
namespace {

using scenery::Bearing;

/// A world of its own: clusters of round islands, with beaches and ice caps.
Image PaintWorld() {
    constexpr int kWidth = 1024, kHeight = 512;
    Painter painter(kWidth, kHeight, Rgb(0x2f9be8));
    struct Contour {
        float margin;
        Color color;
    };
    for (const Contour& layer :
         {Contour{16, Rgb(0x62c4f2)}, {6, Rgb(0xf7e3a8)}, {0, kGreen}, {-18, Rgb(0x3fa45a)}}) {
        // Seeding afresh for each layer repeats the same blobs, so the layers differ only by their
        // margin and nest as shallows, beach, grass and hills. Each layer is finished for all the
        // lands before the next begins, so blobs that overlap merge without a rim between them.
        Random random(5);
        for (int land = 0; land < 7; ++land) {
            // Middles run from x 110 to 908. With an offset of 55 and a largest radius of 52,
            // blobs stay between 3 and 1015, clear of the side edges, where the picture meets
            // itself on the globe.
            const Vec2 middle(110 + land * 133, land % 2 == 0 ? 160 : 340);
            for (int blob = 0; blob < 11; ++blob) {
                // Braces make the two draws happen from left to right, so the pattern does not
                // depend on the compiler.
                const Vec2 at = middle + Vec2{random.Range(-55.0f, 55.0f), random.Range(-65.0f, 65.0f)};
                const float radius = random.Range(14.0f, 36.0f) + layer.margin;
                // With the margin of -18, a blob drawn under 18 vanishes. The test follows the
                // draws, so skipping a blob does not shift those after it.
                if (radius > 0) painter.Circle(at, radius).Fill(layer.color);
            }
        }
    }
    for (int i = 0; i <= 12; ++i) {
        const float x = kWidth * i / 12.0f;
        // The same step serves both directions. Lines across beyond i = 6 fall below the picture,
        // which is half as tall as it is wide.
        painter.Rect({x - 1, 0}, {2, kHeight}).Rect({0, x - 1}, {kWidth, 2}).Fill(kWhite.WithAlpha(0.3f));
        // The ellipses are about 85 apart and reach 60 to each side, so they overlap into one
        // scalloped cap at each pole.
        painter.Ellipse({x, 0}, {60, 36}).Ellipse({x, kHeight}, {60, 36}).Fill(kWhite);
    }
    return painter.ToImage();
}

float FunnelRadius(float share) {
    // Grows faster toward the top: 1.6 at the ground, about 3.7 halfway and 8.6 at the full
    // height.
    return 1.6f + 5.5f * share * share + 1.5f * share;
}

}  // namespace

void Globe(MeshBuilder& mesh) {
    mesh.UvWithin().Sphere(kZero, kGlobeRadius, 28);
}

MaterialPtr GlobeMaterial() {
    return MakeMaterial({.texture = Texture::Painted(PaintWorld), .gloss = 0.3f});
}

void GlobeStand(MeshBuilder& mesh) {
    constexpr Color kTiers[] = {kViolet, kCream};
    Bands(mesh,
          {{7, 0},
           {5.4f, 0.25f},
           {4, 0.8f},
           {2.8f, 1.7f},
           {1.8f, 3},
           {1, 4.8f},
           {0.6f, kGlobeHeight - kGlobeRadius + 0.2f}},
          16, kTiers);
}

void GlobeOrbit(MeshBuilder& mesh) {
    constexpr float kOrbit = 9;
    mesh.Push(kZero, {72, 0, 0});
    Hoop(mesh.Paint(kGold), kOrbit, 0.12f, 28, 3);
    mesh.Paint(kCream).Sphere({kOrbit, 0, 0}, 0.9f, 8).Pop();
    for (const float heading : {200.0f, 270.0f, 340.0f}) {
        // The turn to each heading lies inside the tilt, so the stars share one slanting circle
        // instead of each tilting its own way.
        mesh.Push(kZero, {-18, 0, 0}).Push(kZero, {0, heading, 0});
        Star(mesh.Paint(kYellow), kForward * kOrbit, 0.8f);
        mesh.Pop().Pop();
    }
}

void TornadoFan(MeshBuilder& mesh) {
    constexpr Vec3 kHub = kUp * 0.04f;
    Gores(mesh, {{5.6f, 0.02f}, {4.8f, 0.02f}}, 20, {kYellow, kSoot});
    mesh.Paint(kNavy).Lathe({{4.8f, 0.02f}, {0, 0.02f}}, 20);
    // Each blade spans 38 of its 60 degrees, and its tip at 4.6 stays within the dark disc of 4.8.
    // The hub's height keeps the blades just above that disc.
    for (float heading = 0; heading < 360; heading += 60)
        mesh.Paint(kTeal).Polygon({kHub, kHub + Bearing(heading, 3.2f), kHub + Bearing(heading + 38, 4.6f)});
}

void TornadoFunnel(MeshBuilder& mesh) {
    constexpr int kSteps = 44;
    constexpr float kTurns = 3;
    constexpr Color kWinds[] = {kWhite, Rgb(0x8fe3f2), Rgb(0xc9b4ff)};
    for (float start = 0; const Color& wind : kWinds) {
        std::vector<Polyline> rows;
        for (int i = 0; i <= kSteps; ++i) {
            // The ribbon narrows to nothing at both ends and is 2.1 wide in the middle. At t = 1
            // rounding can take the sine slightly below zero, and without the absolute value the
            // square root would not be a number.
            const float t = static_cast<float>(i) / kSteps,
                        width = 2.1f * std::sqrt(std::abs(std::sin(kPi * t)));
            const Vec3 low = Bearing(start - 360 * kTurns * t, FunnelRadius(t)) + kUp * (kTornadoHeight * t) +
                             kRight * std::sin(5 * t);
            rows.push_back({low, low + kUp * width + Flat(low) * (0.05f * width)});
        }
        mesh.Paint(wind).Sheet(rows);
        // Sets the next ribbon a third of a turn on, so the three wind round each other evenly.
        start += 120;
    }
}

void TornadoLitter(MeshBuilder& mesh) {
    Random random(12);
    for (size_t i = 0; i < 30; ++i) {
        const float t = random.Range(0.1f, 1.0f), heading = random.Range(0.0f, 360.0f);
        const Vec3 at = Bearing(heading, FunnelRadius(t) + random.Range(0.5f, 2.0f));
        mesh.Push(at + kUp * (kTornadoHeight * t),
                  Vec3{random.Value(), random.Value(), random.Value()} * 120.0f);
        // Pieces 0, 10 and 20 are parasols and the rest scraps. The draws for place and turn are
        // made before this choice, so changing a piece's kind leaves the others where they are.
        if (i % 10 == 0) {
            Canopy(mesh, 1.2f, 0, 0.6f, 8, Rainbow(i), kCream);
            Strut(mesh, -kUp * 1.4f, kZero, 0.05f, 3);
        } else {
            Cloth(mesh.Paint(Rainbow(i)), {{0, 0.5f, 0}, {0.3f, 0, 0}, {0, -0.5f, 0}, {-0.3f, 0, 0}});
        }
        mesh.Pop();
    }
}

void JellyHill(MeshBuilder& mesh) {
    constexpr int kRings = 12;
    constexpr float kHeight = 1.5f;
    constexpr Color kLayers[] = {kViolet, kViolet, kBlue,   kBlue, kGreen, kGreen,
                                 kYellow, kYellow, kOrange, kRed,  kPink,  kCream};
    Outline profile;
    for (int i = 0; i <= kRings; ++i) {
        const float t = static_cast<float>(i) / kRings;
        // From the rim inward: radius 9 at height 0, 4.5 at 0.75, and 0 at 1.5. The cosine
        // flattens the hill at its foot and its crown. The 13 points leave 12 bands, one for each
        // entry in kLayers.
        profile.emplace_back(kHillRadius * (1 - t), kHeight * (0.5f - 0.5f * std::cos(kPi * t)));
    }
    Bands(mesh, profile, 24, kLayers);
}

void PoolBasin(MeshBuilder& mesh) {
    constexpr Color kTile = Rgb(0x9fe0f2);
    // One colour for each gap between the profile's points: four rising outside, yellow for the
    // flat rim, and three tiled going down. The profile ends at a radius of 7.8 and leaves the
    // middle open.
    constexpr Color kRings[] = {kCream, kPink, kCream, kPink, kYellow, kTile, kTile, kTile};
    Bands(mesh,
          {{15.5f, 0},
           {14.3f, 0.15f},
           {13.3f, 0.45f},
           {12.4f, 0.88f},
           {kPoolRimRadius + 0.6f, 1.3f},
           {kPoolRimRadius - 0.6f, 1.3f},
           {9.4f, 0.6f},
           {8.6f, 0.2f},
           {7.8f, 0}},
          24, kRings);
}

}  // namespace tw::amusement
