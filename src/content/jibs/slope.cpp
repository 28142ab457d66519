/*
 * Sweeps a ramp's side view, a list of (distance, height) points, along a row of ribs to make its
 * surfaces on a Draft. The Slope makers write the profile. The Add functions at the end place ribs
 * for a straight, a spine or a corner and hand them to AddTop, which lays the treads, or the face
 * with its coping and deck; AddSide and AddWall then close the flanks and back. The points must
 * run from lip to toe, since Height and Depth read the first and last.
 */
#include "content/jibs/slope.hpp"

namespace tw::jibs {
namespace {

constexpr float kDegreesPerFacet = 5;
constexpr int kRibsPerCorner = 12;
/// Ribs to one straight stretch of a curved coping's grind line.
constexpr size_t kRibsPerGrind = 2;
constexpr float kCopingRadius = 0.06f;
constexpr float kCopingSetBack = 0.15f;
/// Metres of paint behind a lip, and of steel at a toe.
constexpr float kLipBand = 0.3f;
constexpr float kToePlate = 0.3f;
/// The very top of a vertical wall leans out so far over so much height. That is too little to see,
/// but sends an air that is taken at an angle back into the ramp instead of on to the deck.
constexpr Vec2 kLipKick{0.002f, 0.15f};
constexpr float kNosing = 0.08f;
/// A face is darker than a deck, so that slopes can be told from flats under a high sun.
constexpr float kFaceShade = 0.87f;
constexpr float kWallShade = 0.92f;

Polyline Along(const Ribs& ribs, Vec2 point) {
    Polyline line;
    for (const Rib& rib : ribs) line.push_back(rib.At(point));
    return line;
}

std::vector<Polyline> Rows(const Ribs& ribs, const Outline& profile) {
    std::vector<Polyline> rows;
    for (const Vec2& point : profile) rows.push_back(Along(ribs, point));
    return rows;
}

void AddBand(Draft& draft, MeshBuilder& drawn, const Ribs& ribs, const Outline& profile) {
    const std::vector<Polyline> rows = Rows(ribs, profile);
    // Up plus the way to the toe leans to the open side of level treads and upright risers alike,
    // so one direction serves for both.
    const Vec3 outward = kUp + ribs.front().outward;
    // A flat face keeps its texture square, however it tapers.
    if (ribs.size() > 2 || rows.size() > 2) return draft.Surface(drawn, rows, outward);
    draft.Face(drawn, {rows[0][0], rows[0][1], rows[1][1], rows[1][0]}, outward);
}

void AddSteps(Draft& draft, const Slope& slope, const Ribs& ribs) {
    for (size_t i = 0; i + 1 < slope.face.size(); i += 2) {
        const Vec2 nose = slope.face[i], foot = slope.face[i + 1];
        const Vec2 back(i == 0 ? 0 : slope.face[i - 1].x, nose.y), nosing(nose.x - kNosing, nose.y);
        AddBand(draft, draft.Bank(), ribs, {back, nosing});
        AddBand(draft, draft.Edge(), ribs, {nosing, nose});
        AddBand(draft, draft.Bank(0.8f), ribs, {nose, foot});
    }
    const float tread = slope.face.front().x, height = slope.Height();
    // The plate falls from the first nose to one tread beyond the toe and touches the noses
    // between: with four steps of 1 by 0.3 it goes from (1, 1.2) to (5, 0) through (2, 0.9). This
    // Draft is dropped at the end, so only what goes into the RunPlate mesh stays.
    Draft plate;
    AddBand(plate, draft.RunPlate(), ribs, {{tread, height}, {slope.Depth() + tread, 0}});
}

/// The face in three bands: a painted lip, the riding surface and a toe plate.
void AddRidingFace(Draft& draft, const Slope& slope, const Ribs& ribs) {
    Outline face = slope.face;
    const Vec2 lip = face.front(), toe = face.back();
    face.front() += glm::normalize(face[1] - lip) * std::min(0.12f, glm::distance(face[1], lip) / 2);
    AddBand(draft, draft.Edge(), ribs, {lip, face.front()});

    while (face.size() > 2 && toe.x - face[face.size() - 2].x < kToePlate) face.pop_back();
    // With points at 3.5 and 3.8 and a toe at 4, the loop has dropped the toe, as 3.8 is within
    // 0.3 of it. The mix then moves the end from 3.8 to 3.7, so that the plate starts exactly
    // kToePlate before the toe.
    const Vec2 above = face[face.size() - 2];
    face.back() = glm::mix(above, face.back(), (toe.x - kToePlate - above.x) / (face.back().x - above.x));
    AddBand(draft, draft.Bank(kFaceShade), ribs, face);
    AddBand(draft, draft.Painted(0x9aa3ae), ribs, {face.back(), toe});
}

void AddCoping(Draft& draft, const Slope& slope, const Ribs& ribs) {
    const Vec2 lip = slope.face.front();
    draft.Painted(kSteel).Tube(Along(ribs, lip - Vec2(kCopingRadius / 2)), kCopingRadius);
    const Polyline line = Along(ribs, lip - Vec2(kCopingSetBack, 0));
    Polyline coarse;
    // A straight ramp keeps both its points. A curve keeps every second one from the first, so its
    // last rib is kept only if the number of points is odd; mind this when changing
    // kRibsPerCorner.
    for (size_t i = 0; i<line.size(); i += line.size()> 2 ? kRibsPerGrind : 1) coarse.push_back(line[i]);
    draft.Coping(coarse);
}

/// All that is ridden. `backLine` is where the deck ends, if it has one.
void AddTop(Draft& draft, const Slope& slope, const Ribs& ribs, const Polyline& backLine) {
    if (slope.kind == Slope::Kind::Stairs) return AddSteps(draft, slope, ribs);
    AddRidingFace(draft, slope, ribs);
    if (slope.kind == Slope::Kind::Transition) AddCoping(draft, slope, ribs);

    const Vec2 lip = slope.face.front();
    if (lip.x == 0) return;
    const Vec2 band = lip - Vec2(kLipBand, 0);
    AddBand(draft, draft.Edge(), ribs, {band, lip});
    // The outline goes out along the ribs and home along backLine in reverse, so backLine must run
    // the same way as the ribs or the deck would cross itself. For an outer corner it is just the
    // apex.
    Polyline deck = Along(ribs, band);
    for (auto point = backLine.rbegin(); point != backLine.rend(); ++point)
        deck.push_back(*point + kUp * lip.y);
    draft.Face(draft.Bank(), deck, kUp);
}

void AddSide(Draft& draft, const Slope& slope, const Rib& rib, Vec3 outward) {
    Polyline side{rib.back, rib.At({0, slope.Height()})};
    for (const Vec2& point : slope.face) side.push_back(rib.At(point));
    draft.Face(draft.Edge(kWallShade), side, outward);
}

void AddWall(Draft& draft, Vec3 from, Vec3 to, float height, Vec3 outward) {
    draft.Face(draft.Edge(kWallShade), {from, from + kUp * height, to + kUp * height, to}, outward);
}

/// The ribs turn from -z to the low side.
void AddCorner(Draft& draft, const Slope& slope, float highSide, const std::vector<Polyline>& fans) {
    const Vec3 apex = Vec3(highSide, 0, 1) * (slope.Depth() / 2);
    for (const Polyline& fan : fans) {
        Ribs ribs;
        for (const Vec3& way : fan) ribs.push_back({apex, {-highSide * way.x, 0, -way.z}});
        AddTop(draft, slope, ribs, {apex});
    }
    AddSide(draft, slope, {apex, -kForward}, kRight * highSide);
    AddSide(draft, slope, {apex, -kRight * highSide}, kForward);
}

Polyline QuarterFan() {
    Polyline fan = Sampled(kRibsPerCorner, [](float t) { return OnCircle(1, 90 * t); });
    fan.back() = kRight;
    return fan;
}

}  // namespace

Slope Slope::Bank(float deck, float run, float height) {
    return {Kind::Bank, {{deck, height}, {deck + run, 0}}};
}

Slope Slope::Transition(float deck, float run, float curveHeight, float height) {
    // The circle touches the ground at the toe and passes through the top of the curve. A run of 3
    // and a curve height of 1.5 give 11.25 / 3 = 3.75, and a sweep of asin(0.8), about 53 degrees.
    const float radius = (run * run + curveHeight * curveHeight) / (2 * curveHeight);
    const float sweep = Degrees(std::asin(std::min(1.0f, run / radius)));
    Outline face = ArcOutline({deck + run, radius}, Vec2(radius), 270 - sweep, 270,
                              RoundToInt(sweep / kDegreesPerFacet) + 2);
    // Both ends are written again without the arc's rounding, so that the toe lies at exactly 0
    // and Depth comes out exact.
    face.front() = {deck, curveHeight};
    face.back() = {deck + run, 0};
    if (height > curveHeight)
        face.insert(face.begin(), {Vec2(deck + kLipKick.x, height), Vec2(deck, height - kLipKick.y)});
    return {Kind::Transition, face};
}

Slope Slope::Stairs(float run, float height, int steps) {
    // A run of 4 and a height of 1.2 in 4 steps give (1, 1.2), (1, 0.9), (2, 0.9) and so on to (4,
    // 0): the nose and foot pairs that AddSteps reads.
    const Vec2 step = Vec2(run, height) / static_cast<float>(steps);
    Outline face;
    for (int i = 1; i <= steps; ++i) {
        face.push_back(Vec2(i, steps - i + 1) * step);
        face.push_back(Vec2(i, steps - i) * step);
    }
    return {Kind::Stairs, face};
}

void AddStraight(Draft& draft, const Slope& slope, float width, Vec3 centre) {
    const Vec3 back = centre + kForward * (slope.Depth() / 2), half = kRight * (width / 2);
    const Ribs ribs{{back - half, -kForward}, {back + half, -kForward}};
    AddTop(draft, slope, ribs, {back - half, back + half});
    AddSide(draft, slope, ribs[0], -kRight);
    AddSide(draft, slope, ribs[1], kRight);
    AddWall(draft, back - half, back + half, slope.Height(), kForward);
}

void AddSpine(Draft& draft, const Slope& slope, float width) {
    const Vec3 half = kRight * (width / 2);
    for (const Vec3& outward : {-kForward, kForward}) {
        const Ribs ribs{{-half, outward}, {half, outward}};
        AddTop(draft, slope, ribs, {-half, half});
        AddSide(draft, slope, ribs[0], -kRight);
        AddSide(draft, slope, ribs[1], kRight);
    }
}

void AddRidgedCorner(Draft& draft, const Slope& slope, float highSide) {
    // The diagonal is longer than 1 on purpose: its toe reaches the corner of the square, which
    // keeps both toe lines straight. Two separate fans, rather than one of three ribs, keep the
    // ridge sharp.
    AddCorner(draft, slope, highSide, {{kForward, {1, 0, 1}}, {{1, 0, 1}, kRight}});
}

void AddRoundCorner(Draft& draft, const Slope& slope, float highSide) {
    AddCorner(draft, slope, highSide, {QuarterFan()});
}

void AddBowlCorner(Draft& draft, const Slope& slope, float size) {
    // The backs of the ribs lie on an arc of radius size round this low corner and point in to it.
    // A size of 9 and a depth of 3 leave 6 m of floor, so Depth must stay below size.
    const Vec3 low = Vec3(1, 0, -1) * (size / 2);
    Ribs ribs;
    for (const Vec3& way : QuarterFan())
        ribs.push_back({low + Vec3(-way.x, 0, way.z) * size, {way.x, 0, -way.z}});
    const Vec3 first = ribs.front().back, last = ribs.back().back;
    AddTop(draft, slope, ribs, {first, -low, last});
    AddSide(draft, slope, ribs.front(), kRight);
    AddSide(draft, slope, ribs.back(), -kForward);
    AddWall(draft, first, -low, slope.Height(), kForward);
    AddWall(draft, -low, last, slope.Height(), -kRight);
}

}  // namespace tw::jibs
