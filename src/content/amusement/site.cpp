/*
 * Lays out the park's ground and draws it, from the paving and the kart track to the lawn, the
 * shore and the land beyond. Paths, Circuit and kSquares are the one source for the drawn paving,
 * its solid and the distance queries, so a change to a route or a square reaches all three. The
 * two lines are splined on first use and then kept, and ribbons of a given width are laid along
 * them. Flat layers overlap freely, and their small differences in height decide which one shows.
 */
#include "content/amusement/site.hpp"

#include "content/amusement/trimmings.hpp"
#include "content/surroundings/scenery.hpp"
#include "engine/image/painter.hpp"

namespace tw::amusement {
namespace {

// From the lowest up: lawn, kerbs, paths, the borders of squares, and the squares themselves at 0.
// A path so covers the kerbs of one that crosses it, and a square covers the paths that run into
// it. Equal heights would flicker where layers of different colours overlap.
constexpr float kLawnLevel = -0.045f, kKerbLevel = -0.033f, kPathLevel = -0.022f, kBorderLevel = -0.011f;
constexpr float kWaterLevel = -1.2f;
constexpr float kKerbWidth = 0.5f;
constexpr float kCircuitHalfWidth = 5;
constexpr int kSquareSides = 24;

constexpr Color kSand = Rgb(0xffe2b0), kRose = Rgb(0xffc4c4), kSky = Rgb(0xb9e2f7), kMint = Rgb(0xbdeed2),
                kLilac = Rgb(0xd9ccf7), kBrick = Rgb(0xe8825c);

struct Square {
    Vec3 centre;
    float radius;
    Color color;
};

// Centre, radius without the border, and colour. The radius also counts in DistanceToPaving and
// PavingSolid.
constexpr Square kSquares[] = {
    {{0, 0, 33}, 13, kRose},    {kFountainSite, 14, kSky},   {kJumpingBearSite, 9, kRose},
    {{0, 0, -84}, 14, kLilac},  {kCarouselSite, 14, kMint},  {kShipSite + kForward * 4.0f, 14, kSky},
    {kTornadoSite, 11, kSky},   {{40, 0, 8}, 10, kLilac},    {kBoxingBearSite, 7.5f, kMint},
    {kHillSite, 10.5f, kCream}, {kPoolSite, 17.5f, kSky},    {kSlideLiftSite, 8, kRose},
    {kGlobeLiftSite, 6, kRose}, {kGlobeSite, 11.5f, kLilac}, {kTeaPartySite, 14, kRose},
    {{24, 0, -105}, 14, kMint}, {{78, 0, -56}, 12, kMint},   {{-26, 0, 33}, 12, kMint},
    {{26, 0, 33}, 12, kSky},
};

float DistanceToLine(const Polyline& line, Vec3 point) {
    float nearest = HUGE_VALF;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec3 way = line[i + 1] - line[i];
        // The clamp keeps the foot within the segment: for one from x = 0 to 10 and a point at x =
        // 14, z = 3, the share 1.4 becomes 1 and the distance is 5. Neighbouring points must
        // differ, as the segment's squared length is the divisor.
        const Vec3 foot = line[i] + way * Clamp01(glm::dot(point - line[i], way) / glm::dot(way, way));
        nearest = std::min(nearest, glm::length(Flat(point - foot)));
    }
    return nearest;
}

float DistanceToPaths(Vec3 point) {
    float nearest = HUGE_VALF;
    for (const Polyline& path : Paths()) nearest = std::min(nearest, DistanceToLine(path, point));
    // Measured from the edge of the path's own surface, so it is negative on the path, and 0.5 at
    // the outer edge of the kerb.
    return nearest - kPathHalfWidth;
}

/// Across a line at one of its points, from so far on its right to so far.
Polyline Across(const Polyline& line, size_t i, float from, float to, float level) {
    const size_t last = line.size() - 1;
    // At the join of a closed line both ends take the same direction, from the last point but one
    // to the second, so the first and last rows coincide and the ribbon closes without a notch.
    const bool isJoin = (i == 0 || i == last) && line.front() == line.back();
    const Vec3 ahead =
        isJoin ? line[1] - line[last - 1] : line[std::min(i + 1, last)] - line[i > 0 ? i - 1 : 0];
    // Positive offsets lie along the cross product of up and ahead, which is positive x for a line
    // that runs toward positive z. Callers pass the greater offset first; swapping them would turn
    // the sheet over.
    const Vec3 right = Direction(glm::cross(kUp, ahead)), middle = line[i] + kUp * level;
    return {middle + right * from, middle + right * to};
}

void Ribbon(MeshBuilder& mesh, const Polyline& line, float from, float to, float level) {
    std::vector<Polyline> rows;
    for (size_t i = 0; i < line.size(); ++i) rows.push_back(Across(line, i, from, to, level));
    mesh.Sheet(rows);
}

// An inner radius of 0 makes a full disc.
void Ring(MeshBuilder& mesh, Vec3 centre, float outer, float inner, float level) {
    mesh.Push(centre).Lathe({{outer, level}, {inner, level}}, kSquareSides).Pop();
}

Image PaintPavers() {
    constexpr int kSide = 256, kRows = 4;
    constexpr float kStone = float{kSide} / kRows;
    Painter painter(kSide, kSide, Rgb(0xd6d0cc));
    for (int row = 0; row < kRows; ++row) {
        // Odd rows are shifted by half a stone. Column -1 supplies the half stone at their left
        // edge, and the modulo gives it the shade of column 3, whose other half is cut off at the
        // right edge, so the image tiles without a seam.
        for (int column = -1; column < kRows; ++column) {
            const float shade = 1 - 0.022f * ((row * 5 + (column + kRows) % kRows * 3) % 4);
            // Each stone is 64 pixels less 3, set in by 1.5, which leaves a joint of 3 pixels
            // between neighbours.
            painter.Rect(Vec2(column + row % 2 * 0.5f, row) * kStone + 1.5f, Vec2(kStone - 3), 7)
                .Fill(kWhite.Shaded(shade));
        }
    }
    return painter.ToImage();
}

void StartingLine(MeshBuilder& mesh) {
    constexpr int kChecks = 10;
    for (int i = 0; i < 2 * kChecks; ++i) {
        // Two rows of ten squares, at x offsets -6 and -7, fill the track's width from -5 to 5.
        // They lie 0.005 up, clear of the middle dashes at 0.
        const Vec3 offset(-6 - i / kChecks, 0.005f, i % kChecks - kCircuitHalfWidth + 0.5f);
        // Adding the row number shifts the second row by one, so that the colours alternate both
        // ways.
        mesh.Paint((i + i / kChecks) % 2 == 0 ? kWhite : kSoot).Plane(kKartSite + offset, {1, 1});
    }
}

}  // namespace

const std::vector<Polyline>& Paths() {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference.
    static const std::vector<Polyline> paths = [] {
        // Each pair is x and z. Routes meet only because they repeat the same points, so a
        // junction has to be moved in every route that names it.
        const Outline routes[] = {
            {{0, 30}, {0, -80}},
            {{-26, 33}, {26, 33}},
            {{0, -12}, {22, -12}, {30, -2}, {40, 8}},
            {{0, -12}, {13, -24}, {24, -36}},
            {{0, -12}, {-17, -15}, {-26, -24}, {-26, -30}},
            {{-17, -15}, {-31, -12}, {-42, -2}},
            {{0, -52}, {-14, -58}, {-30, -59}, {-46, -54}, {-50, -44}, {-50, -34}},
            {{-30, -59}, {-54, -58}, {-70, -56}, {-76, -48}, {-76, -42}},
            {{-4, -76}, {-20, -71}, {-38, -71}},
            {{-76, -22}, {-74, -6}, {-62, 4}},
            {{-50, 20}, {-43, 31}, {-26, 33}},
            {{26, 33}, {30, 20}, {38, 10}},
            {{0, -80}, {14, -76}, {26, -70}},
            {{24, -36}, {29, -53}, {26, -70}, {29, -88}, {24, -105}},
            {{24, -36}, {42, -30}, {57, -16}, {63, 4}},
            {{57, -16}, {72, -23}, {79, -38}, {78, -56}},
        };
        std::vector<Polyline> lines;
        for (const Outline& route : routes) {
            Polyline points;
            for (const Vec2& point : route) points.emplace_back(point.x, 0, point.y);
            lines.push_back(Spline(points, route.size() > 2 ? 4 : 8));
        }
        return lines;
    }();
    return paths;
}

const Polyline& Circuit() {
    // The start is repeated at the end, by which Spline and Across know a loop. Ten spans of seven
    // steps give 70 segments; an even number is needed for the kerbs' two colours to alternate
    // across the join.
    static const Polyline circuit = Spline({kKartSite,
                                            {-54, 0, -71},
                                            {-69, 0, -71},
                                            {-82, 0, -81},
                                            {-83, 0, -101},
                                            {-71, 0, -113},
                                            {-55, 0, -106},
                                            {-39, 0, -113},
                                            {-27, 0, -101},
                                            {-27, 0, -83},
                                            kKartSite},
                                           7);
    return circuit;
}

bool IsOnPath(Vec3 point) {
    // Reaches 5 from the middle line: the path's 4, the kerb's 0.5 and another 0.5 beyond.
    return DistanceToPaths(point) < 1;
}

float DistanceToPaving(Vec3 point) {
    float nearest =
        std::min(DistanceToPaths(point), DistanceToLine(Circuit(), point) - kCircuitHalfWidth - 1);
    for (const Square& square : kSquares)
        nearest = std::min(nearest, glm::length(Flat(point - square.centre)) - square.radius);
    return nearest;
}

void Paving(MeshBuilder& mesh) {
    for (const Polyline& path : Paths()) {
        Ribbon(mesh.Paint(kBrick), path, kPathHalfWidth + kKerbWidth, kPathHalfWidth, kKerbLevel);
        Ribbon(mesh, path, -kPathHalfWidth, -kPathHalfWidth - kKerbWidth, kKerbLevel);
        Ribbon(mesh.Paint(kSand), path, kPathHalfWidth, -kPathHalfWidth, kPathLevel);
    }
    for (const Square& square : kSquares) {
        Ring(mesh.Paint(kBrick), square.centre, square.radius + kKerbWidth, square.radius, kBorderLevel);
        Ring(mesh.Paint(square.color), square.centre, square.radius, 0, 0);
    }
    // Taking the texture coordinates from the ground position lets the pavers run on unbroken from
    // one shape to the next.
    mesh.Edit([](Vertex& vertex) { vertex.uv = {vertex.position.x, vertex.position.z}; });
}

MaterialPtr PavingMaterial() {
    return MakeMaterial({.texture = Texture::Painted(PaintPavers), .tiling = Vec2(0.25f)});
}

void CircuitTrack(MeshBuilder& mesh) {
    const Polyline& line = Circuit();
    Ribbon(mesh.Paint(Rgb(0x646c80)), line, kCircuitHalfWidth, -kCircuitHalfWidth, kBorderLevel);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const auto patch = [&](float from, float to, float level) {
            mesh.Sheet({Across(line, i, from, to, level), Across(line, i + 1, from, to, level)});
        };
        mesh.Paint(i % 2 == 0 ? kWhite : kRed);
        patch(kCircuitHalfWidth + 0.9f, kCircuitHalfWidth, kKerbLevel);
        patch(-kCircuitHalfWidth, -kCircuitHalfWidth - 0.9f, kKerbLevel);
        // A dash on every other segment; those are the ones on which the paint is white.
        if (i % 2 == 0) patch(0.12f, -0.12f, 0);
    }
    StartingLine(mesh);
}

// Covers the same ground as the drawn paving and track out to the outer edges of their kerbs, but
// all at height 0, since nothing here has to show above anything else.
void PavingSolid(MeshBuilder& mesh) {
    for (const Polyline& path : Paths())
        Ribbon(mesh, path, kPathHalfWidth + kKerbWidth, -kPathHalfWidth - kKerbWidth, 0);
    for (const Square& square : kSquares) Ring(mesh, square.centre, square.radius + kKerbWidth, 0, 0);
    Ribbon(mesh, Circuit(), kCircuitHalfWidth + 0.9f, -kCircuitHalfWidth - 0.9f, 0);
}

void Lawn(MeshBuilder& mesh) {
    constexpr int kStripes = 36;
    constexpr float kWidth = kIslandSize.x / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        mesh.Paint(i % 2 == 0 ? Rgb(0x7fcb55) : Rgb(0x72c04e));
        mesh.Plane(kIslandCentre + Vec3(kWidth * (i + 0.5f) - kIslandSize.x / 2, kLawnLevel, 0),
                   {kWidth, kIslandSize.y});
    }
}

void Shore(MeshBuilder& mesh) {
    for (int side = 0; side < 4; ++side) {
        // The island isn't square, so the sides take turns: sides 0 and 2 are 93 to either hand
        // and 86 out, sides 1 and 3 the reverse.
        const float half = kIslandSize[side % 2] / 2, out = kIslandSize[1 - side % 2] / 2;
        constexpr float kBeach = 7;
        constexpr int kPanels = 12;
        mesh.Push(kIslandCentre, {0, 90 * side, 0});
        // The beach is wider at the waterline by its own depth at each end, so neighbouring sides
        // meet along the corner's diagonal. Its foot lies 0.2 under the water, which hides the
        // edge.
        mesh.Paint(Rgb(0xf7e3a8))
            .Quad({-half - kBeach, kWaterLevel - 0.2f, out + kBeach},
                  {half + kBeach, kWaterLevel - 0.2f, out + kBeach}, {half, 0, out}, {-half, 0, out});
        mesh.Paint(kCream)
            .Box({0, 0.4f, out}, {2 * half, 1, 0.6f})
            .Paint(kRed)
            .Box({0, 0.98f, out}, {2 * half, 0.16f, 0.8f});
        // The last corner is left out, as the next side's first pennant stands there.
        for (int i = 0; i < kPanels; ++i)
            Pennant(mesh, {half * (2.0f * i / kPanels - 1), 1, out}, 4, Rainbow(i));
        mesh.Pop();
    }
}

void Bay(MeshBuilder& mesh) {
    scenery::Frame(mesh.Push(kIslandCentre), kIslandSize.y / 2, 2500, kWaterLevel);
}

void Mainland(MeshBuilder& mesh) {
    // The seed is fixed and both turns draw from the same generator, so adding or removing a hill
    // changes those that come after it.
    Random random(21);
    for (const float turn : {0.0f, 180.0f}) {
        mesh.Push(kZero, {0, turn, 0});
        // The plane's centre lies half its depth beyond the shore, so its near edge falls on
        // kMainlandDistance. The hills of the same turn stand off to the side, at positive x, and
        // the half turn puts the second set on the other side.
        mesh.Paint(Rgb(0x86c95a)).Plane({0, 0, kMainlandDistance + 1000}, {1300, 2000});
        mesh.Paint(kCream).Box({0, -0.5f, kMainlandDistance}, {1300, 2, 3});
        for (const float z : {-420.0f, -150.0f, 110.0f, 380.0f}) {
            scenery::Hill(mesh, {random.Range(560.0f, 640.0f), -3, z}, 170, random.Range(40.0f, 75.0f),
                          Rgb(0x6fbf55));
            scenery::Mountain(mesh, random, {random.Range(950.0f, 1100.0f), -3, z * 1.6f}, 330,
                              random.Range(190.0f, 280.0f));
        }
        mesh.Pop();
    }
}

}  // namespace tw::amusement
