#pragma once

#include <initializer_list>

#include "content/jibs/jib_design.hpp"

namespace tw::jibs {

/// The objects that sections are made of.
enum Piece {
    kBox = 0,
    kPad = 4,
    kBank = 5,
    kBankHip = 6,
    kRoundHip = 7,
    kLowQuarter = 8,
    kQuarter = 9,
    kVert = 10,
    kLowQuarterHip = 11,
    kQuarterHip = 12,
    kLowBowl = 14,
    kBowl = 15,
    kVertBowl = 16,
    kSpine = 19,
    kLedge = 20,
    kRail = 25,
    kStairs = 30,
    kCornerStairs = 31,
    kPipe = 35,
    kBench = 41,
    kKicker = 74,
    kBarrier = 75,
    kParkingBlock = 76,
    kCones = 77,
    kBarricade = 78,
    kDrums = 79,
    kPallets = 80,
    kTyres = 81,
    kDumpster = 82,
    kTaxi = 83,
    kBikeRack = 84,
    kGuardRail = 85,
    kCrates = 86,
    kLog = 87,
    kPoleJam = 88,
    kPyramid = 89,
    kVolcano = 90,
    kSpeedBump = 91,
    kCulvert = 92,
    kGirder = 93,
    kSofa = 94,
    kHydrant = 96,
    kWallRide = 97,
    kBrickWall = 98,
    kFountain = 99,
};

/// The sides of a deck, each by the yaw of a ramp that rises to it from there.
enum Side { kSouth = 0, kWest = 90, kNorth = 180, kEast = 270 };

inline constexpr std::initializer_list<Side> kAllSides{kSouth, kWest, kNorth, kEast};

/// A raised rectangle. Places and sizes on the ground are (x, z).
struct Deck {
    Vec2 centre;
    Vec2 size;
    float height;
};

/// Sets out the parts of a section, in metres and not in scales.
class Layout {
public:
    void Put(Piece piece, Vec2 place, float yaw = 0, float height = 0);
    /// Stretched to that size along its own axes.
    void Fit(Piece piece, Vec2 place, float yaw, Vec3 size, float height = 0);

    Deck Platform(Vec2 centre, Vec2 size, float height);
    /// A ramp or stairs against the deck's sides.
    void Approach(const Deck& deck, std::initializer_list<Side> sides, Piece piece, float depth);
    /// The same along a stretch of one side, whose ends count to the right of one who rides up.
    void Approach(const Deck& deck, Side side, Piece piece, float depth, float from, float to);
    /// An outer corner between that side and the next to its left.
    void Hips(const Deck& deck, std::initializer_list<Side> sides, Piece piece, float depth);
    /// A bowl corner that is high along the side that a ramp of that yaw rises to, and to the left of it.
    void Pocket(Piece piece, Vec2 place, float yaw, float size, float height);

    /// The piece of the best length from the family of kRail, kLedge or kPipe, with its top on that line.
    void Line(Piece family, Vec3 from, Vec3 to);
    /// A level one along z.
    void Line(Piece family, float x, float height, float fromZ, float toZ);

    JibDesign Finished(std::string title);

private:
    std::vector<JibPart> parts_;
};

}  // namespace tw::jibs
