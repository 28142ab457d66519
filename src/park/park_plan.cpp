/*
 * Plans one section of the random park as a list of ids and transforms, without touching the
 * scene. Section draws the size of its box, lines the four sides with banks, pipes or stairs,
 * fills the corners, and last puts rails, ledges and round pipes on the spots collected on the
 * way. The order matters: a corner depends on the last piece of one side and the first of the
 * next, and spots_ is complete only after both sides and corners are done.
 */
#include "park/park_plan.hpp"

#include <array>
#include <optional>

#include "engine/platform/random.hpp"

namespace tw {
namespace {

constexpr int kBox = 2;
constexpr float kBoxHalfSize = 6;

/// What can line a box. kTop stands for the box itself.
enum Piece {
    kBank,
    kMellowBank,
    kFlatBank,
    kLowPipe,
    kPipe,
    kSteepPipe,
    kLongBank,
    kStairs,
    kLongStairs,
    kTop
};

/// At a box of height 1.
struct PieceType {
    int sideId, cornerId;
    // Multiplied by the box's height, like the scale in y, so a piece keeps its slope at any
    // height.
    float depthScale;
    float halfDepth;    ///< Of the template, in metres.
    float heightScale;  ///< Brings its lip level with the box.
};

// Indexed by Piece, so the rows have to follow the order of the enum. kTop has no row and must not
// be looked up.
constexpr PieceType kPieceTypes[] = {
    {5, 6, 1, 2, 1},     {5, 7, 1.5f, 2, 1},      {5, 7, 2, 2, 1},
    {8, 11, 1, 2.5f, 1}, {9, 12, 1, 2.5f, 0.75f}, {10, 13, 1, 1.5f, 0.6f},
    {17, 18, 1, 4, 1},   {30, 31, 1, 2, 1},       {32, 33, 1, 4, 1},
};

bool IsBank(Piece piece) {
    // Relies on the order of the enum. kLongBank lies outside this range and is handled on its
    // own.
    return piece <= kFlatBank;
}

bool IsPipe(Piece piece) {
    return piece >= kLowPipe && piece <= kSteepPipe;
}

bool IsStairs(Piece piece) {
    return piece == kStairs || piece == kLongStairs;
}

/// A side, named by the yaw of its pieces. The sides come in the order in which their pieces follow
/// each other round the box.
struct Side {
    float yaw;
    Vec3 outward;
    Vec3 backward;  ///< From its last piece toward its first.
};

constexpr Side kSides[] = {{180, {0, 0, 1}, {-1, 0, 0}},
                           {270, {1, 0, 0}, {0, 0, 1}},
                           {0, {0, 0, -1}, {1, 0, 0}},
                           {90, {-1, 0, 0}, {0, 0, -1}}};

/// A place for a rail or a ledge.
struct InfoUwamonoPosition {
    Vec3 pos;
    Piece baseN;  ///< What it stands on.
    float rot;
};

bool IsDrawnAbove(float threshold) {
    return Rng().Value() > threshold;
}

class Section {
public:
    Section(int index, float height, float middleHeight) : index_(index), height_(height) {
        constexpr Vec3 kArms[] = {kZero, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
        // The two reaches add up to the distance between the centres: a middle height of 2 and an
        // own height of 1 give 32 + 27 = 59. Section 0 has a zero arm and stays in the middle.
        centre_ = kArms[index] * (Reach(middleHeight) + Reach(height));
    }

    std::vector<PlannedJib> generate() && {
        const auto [nx, nz] = DrawSize();
        // Size 1 keeps the template's length and size 3 doubles it: nx = 3 gives a scale of 2 and
        // a half extent of 12 metres.
        const Vec3 scale(0.5f * nx + 0.5f, height_, 0.5f * nz + 0.5f);
        half_ = Flat(scale) * kBoxHalfSize;
        plan_.push_back({kBox, centre_, 0, scale});

        std::array<int, 4> counts{};
        // Even sides run along x and odd ones along z. Size 1 yields 2 pieces and size 5 yields 2
        // to 4. Dividing by 2.001 instead of 2 keeps a draw of 1 from reaching the next number.
        for (int i = 0; i < 4; ++i)
            counts[i] = static_cast<int>(Rng().Value() * ((i % 2 ? nz : nx) + 1) / 2.001f) + 2;
        std::array<Ends, 4> ends{};
        for (int i = 0; i < 4; ++i) ends[i] = generateSideJibs(counts[i], kSides[i]);
        for (int i = 0; i < 4; ++i) {
            const int next = (i + 1) % 4;
            generateKadoJibs(kSides[i], kSides[next], ends[i].last, ends[next].first);
        }
        // Only a box of medium length gets a rail on top, laid along its longer side.
        if (const int longer = std::max(nx, nz); longer >= 2 && longer <= 4) {
            spots_.push_back({centre_ + kUp * height_, kTop, nz > nx ? 0.0f : 90.0f});
        }
        for (const InfoUwamonoPosition& spot : spots_) generateUwamono(spot);
        return std::move(plan_);
    }

private:
    struct Ends {
        Piece first, last;
    };

    /// The room that a section takes from its centre, in metres.
    static float Reach(float height) { return 5 * height + 22; }

    /// In half box lengths beyond the first, along x and z. No box is long both ways.
    static std::pair<int, int> DrawSize() {
        const int a = DrawBelow(6), b = DrawBelow(6);
        // Here z is the longer side: a = 4 and b = 1 give 1 by 4. The shorter side stays at 1 or
        // 2, because a b of 3 or more is replaced by a draw below 3 and zero is lifted to 1.
        if (a > b) return {std::max(1, b >= 3 ? DrawBelow(3) : b), a < 3 ? a + 1 : a};
        if (a <= 2) return {b + 1, std::max(1, a)};
        return {b, std::max(1, DrawBelow(3))};
    }

    float DepthScale(Piece piece) const {
        return (piece == kLowPipe && index_ > 0 ? 1.5f : kPieceTypes[piece].depthScale) * height_;
    }
    // For a mellow bank at height 2 this is 2 * (1.5 * 2) = 6 metres.
    float HalfDepth(Piece piece) const { return kPieceTypes[piece].halfDepth * DepthScale(piece); }
    float HalfExtent(Vec3 direction) const { return std::abs(glm::dot(half_, direction)); }

    /// The skater enters the park here, and has to be able to roll up.
    bool IsEntrance(const Side& side) const { return index_ == 1 && side.yaw == 270; }

    Piece DrawPiece(const Side& side, int count) const {
        constexpr float kHighestStairs = 1.5f;
        constexpr Piece kGentle[] = {kMellowBank, kFlatBank, kLongBank};

        auto piece = static_cast<Piece>(DrawBelow(kTop));
        // Both kinds of stairs come last before kTop, so a draw below kStairs cannot give stairs
        // again.
        if (IsStairs(piece) && height_ > kHighestStairs) piece = static_cast<Piece>(DrawBelow(kStairs));
        const bool isTooSteep = piece == kSteepPipe && (count == 2 || IsEntrance(side));
        // The condition is the whole disjunction: a steep pipe on a side of two pieces or at the
        // entrance, and stairs at the entrance, give way to one of the gentle banks.
        return isTooSteep || (IsStairs(piece) && IsEntrance(side)) ? kGentle[DrawBelow(3)] : piece;
    }

    static bool HasRoomForRail(Piece piece, float lengthScale) {
        return lengthScale >= (IsStairs(piece) ? 3 : piece == kLongBank ? 8 : 6);
    }

    Ends generateSideJibs(int div, const Side& side) {
        constexpr float kJunctionInset = 0.1f, kEntranceFromX = 50;

        const int count = IsEntrance(side) ? 3 : std::min(div, 4);
        // With a half extent of 12 and 3 pieces, each is 8 metres long and their centres lie at 8,
        // 0 and -8 along backward. lengthScale is then 2, counted in templates of 4 metres.
        const float length = 2 * HalfExtent(side.backward) / count;
        const float lengthScale = length / 4;
        Ends ends{};
        std::optional<Piece> previous;
        for (int i = 0; i < count; ++i) {
            const Piece piece = ends.last = DrawPiece(side, count);
            if (i == 0) ends.first = piece;

            const Vec3 position = centre_ + side.backward * (length * (count - 1 - 2 * i) / 2) +
                                  side.outward * (HalfExtent(side.outward) + HalfDepth(piece));
            // These two count as twice as long as the rest, so half the scale fills the same
            // length.
            const bool isWide = piece == kLongBank || piece == kLongStairs;
            plan_.push_back({kPieceTypes[piece].sideId,
                             position,
                             side.yaw,
                             {isWide ? lengthScale / 2 : lengthScale,
                              height_ * kPieceTypes[piece].heightScale, DepthScale(piece)}});
            // Keeps rails off the middle one of the three entrance pieces, whose z is exactly 0.
            if (position.x > kEntranceFromX && position.z == 0) continue;

            if (HasRoomForRail(piece, lengthScale)) spots_.push_back({position, piece, side.yaw});
            if (i > 0 && piece != kBank && piece != kStairs) {
                if (previous == kLongStairs && IsBank(piece)) continue;
                // The seam with the piece before, moved 0.1 metres into this one.
                spots_.push_back({position + side.backward * (length / 2 - kJunctionInset), piece, side.yaw});
            }
            previous = piece;
        }
        return ends;
    }

    /// Joins `jn`, the last piece of `side`, to `je`, the first of `next`.
    void generateKadoJibs(const Side& side, const Side& next, Piece jn, Piece je) {
        // The gap between a bank and a pipe stays open. IsBank does not cover long banks, so these
        // go on.
        if ((IsBank(jn) && IsPipe(je)) || (IsPipe(jn) && IsBank(je))) return;
        const bool jnLeads = jn == kMellowBank || jn == kFlatBank || jn == kLowPipe || jn == kLongBank;
        const Piece piece = jnLeads ? jn : je;
        // The product is taken component by component, so the sum of the two outward directions
        // picks the box's corner between both sides.
        const Vec3 corner = centre_ + half_ * (side.outward + next.outward);

        if (IsBank(piece)) {
            if (jn == kLongStairs || je == kLongStairs) return;
            // A long bank is as steep as a plain one up to its lip.
            if (jn == kLongBank) jn = kBank;
            if (je == kLongBank) je = kBank;
            // Each direction takes the depth of the side that it continues. At height 1 a flat jn
            // and a plain je put the centre 4 metres out along side and 2 along next, with a scale
            // of 1 in x and 2 in z.
            plan_.push_back({kPieceTypes[piece].cornerId,
                             corner + side.outward * HalfDepth(jn) + next.outward * HalfDepth(je),
                             side.yaw,
                             {DepthScale(je), height_, DepthScale(jn)}});
            return;
        }
        const Vec3 position = corner + (side.outward + next.outward) * HalfDepth(piece);
        plan_.push_back({kPieceTypes[piece].cornerId,
                         position,
                         side.yaw + 90,
                         {DepthScale(piece), height_ * kPieceTypes[piece].heightScale, DepthScale(piece)}});
        AddCornerSpot(side, next, jn, je, piece, position);
    }

    /// Down the middle of a corner of stairs, or along the seam where the corner meets another kind.
    void AddCornerSpot(const Side& side, const Side& next, Piece jn, Piece je, Piece piece, Vec3 position) {
        constexpr float kSeamInset = 0.02f;

        if (jn == je) {
            if (IsStairs(piece)) spots_.push_back({position, piece, side.yaw + 45});
            return;
        }
        const Piece other = piece == je ? jn : je;
        if (piece == kStairs && other != kBank) return;

        const float halfDepth = IsPipe(piece) ? 2.5f : kPieceTypes[piece].halfDepth;
        // Leads from the corner's centre almost to its border: a kPipe at height 1 gives 2.5 *
        // 0.98 = 2.45, which stays 0.05 metres inside.
        const float toSeam = halfDepth * (DepthScale(piece) - kSeamInset);
        // The seam lies toward the side whose piece differs from the corner's, so the rail takes
        // that side's yaw.
        const Side &seamSide = piece == je ? side : next, &farSide = piece == je ? next : side;
        spots_.push_back({position - farSide.outward * toSeam, piece, seamSide.yaw});
    }

    void generateUwamono(const InfoUwamonoPosition& spot) {
        constexpr int kShortLedge = 20, kLedge = 21, kShortRail = 25, kRail = 26, kLongRail = 28;
        constexpr float kSteep = -20.5f, kMellow = -14, kFlat = -10.5f, kUpPipe = -15;

        const auto ledgeOrRail = [&](float railShare, int ledge, int rail, float tilt) {
            IsDrawnAbove(railShare) ? AddLedge(ledge, spot, tilt) : AddRail(rail, spot, tilt);
        };
        switch (spot.baseN) {
            case kBank: return ledgeOrRail(0.5f, kShortLedge, kShortRail, kSteep);
            case kMellowBank: return ledgeOrRail(0.5f, kLedge, kRail, kMellow);
            case kFlatBank: return ledgeOrRail(0.5f, kLedge, kRail, kFlat);
            case kLowPipe:
            case kLongBank: return ledgeOrRail(0.3f, kLedge, kRail, IsDrawnAbove(0.3f) ? kMellow : 0);
            case kPipe: return AddRoundPipe(spot, IsDrawnAbove(0.5f) ? kUpPipe : 0);
            case kSteepPipe: return AddRoundPipe(spot, kUpPipe);
            case kStairs: return AddRail(kShortRail, spot, kSteep);
            case kLongStairs: return AddRail(kRail, spot, kFlat);
            case kTop:
                AddRail(kLongRail, spot, 0);
                plan_.back().scale = kOne;
                return;
        }
    }

    void AddLedge(int id, const InfoUwamonoPosition& spot, float tilt) {
        // At height 2 a tilted ledge goes down by 1.8 and a level one by 0.4.
        const float sunk = (tilt == 0 ? 0.2f : 0.9f) * height_;
        plan_.push_back({id, spot.pos - kUp * sunk, spot.rot, {1, 0.7f * (height_ - 1) + 1, height_}, tilt});
    }

    void AddRail(int id, const InfoUwamonoPosition& spot, float tilt) {
        // Zero at height 1. At height 3 a level rail rises by 1 and a tilted one drops by 0.5,
        // while the scale stops at 2.
        const float raised = (tilt == 0 ? 0.5f : -0.25f) * (height_ - 1);
        plan_.push_back({id, spot.pos + kUp * raised, spot.rot, Vec3(std::min(height_, 2.0f)), tilt});
    }

    void AddRoundPipe(const InfoUwamonoPosition& spot, float tilt) {
        constexpr int kRoundPipe = 36;
        const Vec3 offset = tilt == 0 ? Vec3(0, height_ - 0.08f, -2) : Vec3(0.5f, 0, -6);
        plan_.push_back(
            {kRoundPipe, spot.pos + AngleAxis(spot.rot, kUp) * offset, spot.rot, {1, 1, height_}, tilt});
    }

    int index_;
    float height_;  ///< The box's scale in y.
    Vec3 centre_;
    Vec3 half_;  ///< The box's half extents on the ground.
    std::vector<InfoUwamonoPosition> spots_;
    std::vector<PlannedJib> plan_;
};

}  // namespace

int DrawBelow(int count) {
    // The 0.001 keeps the result below count even if Value returns 1: for 6 that is 5.999, cut to
    // 5.
    return static_cast<int>(Rng().Value() * (count - 0.001f));
}

std::vector<PlannedJib> PlanSection(int indSec, float height, float middleHeight) {
    return Section(indSec, height, middleHeight).generate();
}

}  // namespace tw
