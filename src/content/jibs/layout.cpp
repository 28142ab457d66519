/*
 * Turns sizes in metres into the scaled, turned parts of a section. Fit divides the wanted size by
 * the piece's own, which it gets from the finished design, and the deck helpers work out places
 * and leave the rest to Fit. Line picks a piece by length and stretches it. Finished measures the
 * placed parts and hands them over, which leaves the layout empty.
 */
#include "content/jibs/layout.hpp"

namespace tw::jibs {
namespace {

/// A family's pieces are 4, 8, 12, 16 and 20 m long.
constexpr float kLengthStep = 4;
constexpr int kLengths = 5;

/// An object's size without its coping, which juts out a little.
Vec3 SizeOf(int id) {
    const Bounds& bounds = FindJibDesign(id)->bounds;
    const Vec3 size(bounds.Size().x, bounds.high.y, bounds.Size().z);
    // Without the rounding to half metres, a coping would count as part of the ramp, and fitted
    // ramps would end short of their neighbours.
    const bool isRamp = id >= kBank && id <= kSpine;
    return isRamp ? glm::round(size * 2.0f) / 2.0f : size;
}

Quat TurnOf(Side side) {
    return FromEuler(kUp * static_cast<float>(side));
}

/// The deck's size as one who rides up that side sees it: (width, depth).
Vec2 SizeFrom(const Deck& deck, Side side) {
    return side == kSouth || side == kNorth ? deck.size : Vec2(deck.size.y, deck.size.x);
}

Vec2 Beside(const Deck& deck, Side side, float right, float before) {
    // Worked out as for a ramp of yaw 0, where the deck lies toward +z, then turned. For a deck of
    // 8 by 8 m at the origin, 2 m before its south side is z = -6.
    const Vec3 offset = TurnOf(side) * Vec3(right, 0, -SizeFrom(deck, side).y / 2 - before);
    return deck.centre + Vec2(offset.x, offset.z);
}

}  // namespace

void Layout::Put(Piece piece, Vec2 place, float yaw, float height) {
    parts_.push_back({piece, {{place.x, height, place.y}, FromEuler(kUp * yaw)}});
}

void Layout::Fit(Piece piece, Vec2 place, float yaw, Vec3 size, float height) {
    Put(piece, place, yaw, height);
    // Scales the part that Put has just added. The size is along the piece's own axes, so a ramp
    // turned by 90 has its width along z.
    parts_.back().place.scale = size / SizeOf(piece);
}

Deck Layout::Platform(Vec2 centre, Vec2 size, float height) {
    Fit(kBox, centre, 0, {size.x, height, size.y});
    return {centre, size, height};
}

void Layout::Approach(const Deck& deck, std::initializer_list<Side> sides, Piece piece, float depth) {
    for (const Side side : sides) {
        const float half = SizeFrom(deck, side).x / 2;
        Approach(deck, side, piece, depth, -half, half);
    }
}

void Layout::Approach(const Deck& deck, Side side, Piece piece, float depth, float from, float to) {
    Fit(piece, Beside(deck, side, (from + to) / 2, depth / 2), side, {to - from, deck.height, depth});
}

void Layout::Hips(const Deck& deck, std::initializer_list<Side> sides, Piece piece, float depth) {
    // The banks' hips are high on their right, all others on their left.
    const float turn = piece == kBankHip || piece == kRoundHip ? 0 : 90;
    for (const Side side : sides) {
        // Centred on the square beyond the left corner: a deck 8 m wide with a depth of 4 gives 6
        // m to the left and 2 m out. Naming all four sides thus fills each corner once.
        const Vec2 place = Beside(deck, side, -(SizeFrom(deck, side).x + depth) / 2, depth / 2);
        Fit(piece, place, static_cast<float>(side) + turn, {depth, deck.height, depth});
    }
}

void Layout::Pocket(Piece piece, Vec2 place, float yaw, float size, float height) {
    Fit(piece, place, yaw, {size, height, size});
}

void Layout::Line(Piece family, Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    // A family's ids follow each other by length: a rail of 8 m is 25 + 2 - 1 = 26. Beyond 20 m
    // the longest piece is stretched.
    const int id = family + std::clamp(RoundToInt(length / kLengthStep), 1, kLengths) - 1;
    const Vec3 size = SizeOf(id);
    const Quat turn = LookRotation(to - from);
    // Tall enough to reach the ground at its higher end; a low rail is sunk and keeps its thickness.
    const float needed = std::max(from.y, to.y) / (turn * kUp).y;
    const float height = family == kLedge  ? needed
                         : family == kRail ? std::max(size.y, needed * 0.8f)
                                           : size.y;
    parts_.push_back(
        {id, {(from + to) / 2.0f - turn * kUp * height, turn, {1, height / size.y, length / size.z}}});
}

void Layout::Line(Piece family, float x, float height, float fromZ, float toZ) {
    Line(family, {x, height, fromZ}, {x, height, toZ});
}

JibDesign Layout::Finished(std::string title) {
    JibDesign design{.title = std::move(title), .parts = std::move(parts_)};
    for (const JibPart& part : design.parts) {
        const Mat4 place = part.place.Matrix();
        // A part needs a mesh of its own, so a section cannot be a part of another.
        for (const Vertex& vertex : FindJibDesign(part.id)->mesh->vertices) {
            const Vec3 point = TransformPoint(place, vertex.position);
            // What is sunk into the ground must not push the bounds below it.
            design.bounds.Include({point.x, std::max(point.y, 0.0f), point.z});
        }
    }
    return design;
}

}  // namespace tw::jibs
