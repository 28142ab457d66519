/*
 * Paints the mission map as four bands stacked from the top, then lays one road over all of them.
 * Stop is the single source of the places along the road: TraceRoad joins them up, PaintSea puts
 * islands under its own, and callers can ask for them too. Bands are painted in their own
 * coordinates and moved into place by PaintMap, while Stop answers in those of the whole map.
 */
#include "content/pictures/mission_map.hpp"

#include "engine/image/painter.hpp"
#include "engine/platform/random.hpp"

namespace tw::mission_map {
namespace {

// The drawing is laid out in units of kSize, so the image comes out at 1650 by 975 pixels.
constexpr float kPixelsPerUnit = 1.25f;
constexpr float kFirstStop = 290, kStopPitch = 205, kFinalePitch = 235, kSway = 22;
constexpr float kRoadWidth = 26, kBendReach = 190;

// Each band is painted with its top at y 0.

void WashBand(Painter& p, Color top, Color bottom) {
    p.Rect({0, 0}, {kSize.x, kBandHeight}).Fill(Paint::Linear({0, 0}, {0, kBandHeight}, top, bottom));
}

// The three shapes share one Fill, so that a translucent colour, such as the town's at 0.85, is
// laid on once where they overlap.
void PaintCloud(Painter& p, Vec2 at, float size, Color color) {
    p.Rect(at - Vec2(1.6f, 0) * size, Vec2(3.2f, 0.9f) * size, 0.45f * size);
    p.Circle(at + Vec2(-0.5f, 0.05f) * size, 0.6f * size).Circle(at + Vec2(0.4f, -0.1f) * size, 0.8f * size);
    p.Fill(color);
}

void PaintTown(Painter& p, Random& random) {
    WashBand(p, Rgb(0x6cc3f5), Rgb(0xd3f0ff));
    for (float x = 330; x < kSize.x; x += 270)
        PaintCloud(p, {x, random.Range(22.0f, 44.0f)}, 17, kWhite.WithAlpha(0.85f));
    // The upper row of hills comes first so that the lower one covers its foot. Adding y to x also
    // shifts the rows against each other.
    for (const auto& [y, color] : {std::pair{190.0f, Rgb(0x93d672)}, {240.0f, Rgb(0x62bd5b)}}) {
        for (float x = 0; x < kSize.x + 100; x += 190)
            p.Ellipse({x + y, y}, {260, random.Range(95.0f, 120.0f)}).Fill(color);
    }
    for (float x = 30; x < kSize.x; x += random.Range(45.0f, 95.0f)) {
        const Vec2 foot{x, random.Range(168.0f, 192.0f)};
        p.Line({foot, foot - Vec2(0, 20)}).Stroke(Rgb(0x7a5230), 6);
        p.Circle(foot - Vec2(0, 28), 16)
            .Fill(Rgb(0x2f8f4e))
            .Circle(foot - Vec2(4, 33), 9)
            .Fill(Rgb(0x48ab5d));
    }
}

void PaintCity(Painter& p, Random& random) {
    WashBand(p, Rgb(0xf58f7c), Rgb(0xffdca0));
    for (const auto& [tallest, color] : {std::pair{165.0f, Rgb(0xc9809a)}, {105.0f, Rgb(0x5d5590)}}) {
        for (float x = -10; x < kSize.x;) {
            const Vec2 size{random.Range(44.0f, 78.0f), tallest * random.Range(0.45f, 1.0f)};
            p.Rect({x, kBandHeight - size.y}, size).Fill(color);
            for (float y = kBandHeight - size.y + 10; y < kBandHeight; y += 17) {
                // A window is 7 wide and starts more than 12 short of the right edge, so it stays
                // inside the wall. A building 44 wide has room for two columns, at 8 and 22.
                for (float across = 8; across < size.x - 12; across += 14) {
                    if (random.Value() < 0.55f) p.Rect({x + across, y}, {7, 9});
                }
            }
            p.Fill(Rgb(0xffe9a8, 0.6f));
            x += size.x + 4;
        }
    }
}

void PaintSea(Painter& p, Random& random) {
    WashBand(p, Rgb(0x43cfe0), Rgb(0x1779c9));
    for (int i = 0; i < 70; ++i) {
        const Vec2 at{random.Range(0.0f, kSize.x), random.Range(8.0f, kBandHeight - 12)};
        p.MoveTo(at).CurveTo(at + Vec2(8, 8), at + Vec2(16, 0)).CurveTo(at + Vec2(24, 8), at + Vec2(32, 0));
        p.Stroke(kWhite.WithAlpha(0.35f), 3);
    }
    for (int i = 0; i < kStopsPerWorld; ++i) {
        // The sea is the third band, so its stops start at 2 * kStopsPerWorld and two band heights
        // are taken off to get into its own coordinates. Both factors of 2 must follow if the
        // order in PaintMap changes.
        const Vec2 shore = Stop(2 * kStopsPerWorld + i) + Vec2(0, 26 - 2 * kBandHeight);
        p.Ellipse(shore, {92, 42}).Fill(kWhite.WithAlpha(0.35f)).Ellipse(shore, {78, 33}).Fill(Rgb(0xffe6a6));
    }
}

void PaintWhiteWorld(Painter& p, Random& random) {
    constexpr Color kCaps[] = {Rgb(0xffa6c4), Rgb(0x8fdcf5), Rgb(0xffdb7a), Rgb(0x9febc0)};
    WashBand(p, Rgb(0xbfb2f5), Rgb(0xf6efff));
    int cap = 0;
    for (float x = 14; x < kSize.x; x += random.Range(62.0f, 105.0f)) {
        const float top = random.Range(40.0f, 140.0f);
        // Columns are as tall as the band itself and so run past its bottom, where the clip in
        // PaintMap cuts them off.
        p.Rect({x, top}, {44, kBandHeight})
            .Fill(kWhite)
            .Rect({x + 30, top}, {14, kBandHeight})
            .Fill(Rgb(0xe2dcf5));
        p.Rect({x - 4, top - 8}, {52, 13}, 3).Fill(kCaps[cap++ % std::size(kCaps)]);
    }
    for (float x = 0; x < kSize.x + 60; x += 85) PaintCloud(p, {x, random.Range(178.0f, 192.0f)}, 30, kWhite);
}

void TraceRoad(Painter& p) {
    p.MoveTo(Stop(0));
    for (int id = 1; id < kWorlds * kStopsPerWorld; ++id) {
        const Vec2 from = Stop(id - 1), to = Stop(id);
        const bool isBend = id % kStopsPerWorld == 0;
        const float way = (id - 1) / kStopsPerWorld % 2 == 0 ? 1 : -1;
        // Within a world the two control points lie level between the stops. At a bend both reach
        // out to the same side: from stop 4 at x 1140 to stop 5 at x 1030 they lie at 1330 and
        // 1220, so the road swings out and comes back heading left, the way the next world runs.
        const Vec2 lead{way * (isBend ? kBendReach : kStopPitch / 2), 0};
        p.CurveTo(from + lead, isBend ? to + lead : to - lead, to);
    }
}

}  // namespace

Vec2 Stop(int missionId) {
    const int world = missionId / kStopsPerWorld, stop = missionId % kStopsPerWorld;
    const bool isLast = stop == kStopsPerWorld - 1;
    // The last stop is 235 from its neighbour instead of 205, so a world's stops lie at 290, 495,
    // 700, 905 and 1140. Odd worlds count from the right edge, which makes the road wind.
    const float along = kFirstStop + kStopPitch * stop + (isLast ? kFinalePitch - kStopPitch : 0);
    const float sway = isLast ? 0 : stop % 2 == 0 ? kSway : -kSway;
    return {world % 2 == 0 ? along : kSize.x - along, (world + 0.52f) * kBandHeight + sway};
}

Image PaintMap() {
    Painter p(RoundToInt(kSize.x * kPixelsPerUnit), RoundToInt(kSize.y * kPixelsPerUnit));
    p.Scale(kPixelsPerUnit);
    // One generator with a fixed seed serves all the bands in turn, so an extra draw in one also
    // changes those after it.
    Random random(20);
    float top = 0;
    for (const auto paintBand : {PaintTown, PaintCity, PaintSea, PaintWhiteWorld}) {
        p.Save().Translate({0, top}).Rect({0, 0}, {kSize.x, kBandHeight}).Clip();
        paintBand(p, random);
        p.Restore();
        top += kBandHeight;
    }
    // Widest first: a white edge of 34, the road of 26 over it and a centre line of 3. The path is
    // traced anew for each stroke.
    for (const auto& [width, color] :
         {std::pair{kRoadWidth + 8, kWhite}, {kRoadWidth, Rgb(0x39466b)}, {3.0f, Rgb(0xffd23f)}}) {
        TraceRoad(p);
        p.Stroke(color, width);
    }
    return p.ToImage();
}

}  // namespace tw::mission_map
