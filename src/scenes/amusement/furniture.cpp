/*
 * Dresses the island with its gate, signs, stalls, obstacles, lamps and plants. Signs, stalls and
 * obstacles come from tables of spots, while lamps follow the paths and plants a loose grid. Both
 * of these ask IsTaken, which reads the same tables, so a row that is added or moved takes its
 * clear space with it. Plants are drawn from a fixed seed, and their layout depends on the order
 * of the draws.
 */
#include "content/amusement/furniture.hpp"

#include "content/amusement/coaster_track.hpp"
#include "content/amusement/site.hpp"
#include "content/jibs/palette.hpp"
#include "engine/scene/scene.hpp"
#include "park/rides/scenery_motion.hpp"
#include "scenes/amusement/assembly.hpp"
#include "state/language.hpp"

namespace tw::amusement {
namespace {

/// Where something stands, and the heading of somebody who walks up to its front.
struct Spot {
    // Everything stands at height 0; the heading is in degrees.
    float x, z, heading;

    Vec3 Position() const { return {x, 0, z}; }
};

// A text in both languages. Text() chooses between them when it is called, which for a board is
// when the board is built.
struct Words {
    const char *japanese, *english;

    std::string Text() const { return Tr(japanese, english); }
};

struct Sign {
    Spot spot;
    Color color;
    Words title, hint;
};

constexpr Words kOllieOff{"オーリーで降りる", "OLLIE to get off"};
constexpr Words kRideTheLift{"リフトで上へ", "Ride the lift up"};

constexpr Sign kSigns[] = {
    {{33, 12.5f, 70}, kRed, {"ロケットコースター", "ROCKET COASTER"}, kOllieOff},
    {{-19.5f, -76.5f, 250}, kOrange, {"ゴーカート", "GO-KARTS"}, kOllieOff},
    {{-8.5f, -80, 190}, kPink, {"観覧車", "BIG WHEEL"}, {"ゴンドラに乗ろう", "Roll into a gondola"}},
    {{-19.5f, -25, 200}, kTeal, {"海賊船", "PIRATE SHIP"}, {"桟橋から乗り込もう", "Board from the jetty"}},
    {{20, -19.5f, 160}, kRed, {"メリーゴーランド", "CAROUSEL"}, {"くるくる回ろう", "Round and round"}},
    {{16, -64, 130}, kBlue, {"トルネード", "TORNADO"}, {"飛び込んで空へ", "Roll in and fly"}},
    {{-13, -5.5f, 250}, kViolet, {"ゼリーの丘", "JELLY HILL"}, {"ぽよんと跳ねる", "It bounces!"}},
    {{-39, -12.5f, 290}, kPink, {"ボールプール", "BALL POOL"}, {"ボール1000個", "1,000 balls"}},
    {{-56, -38, 0}, kPink, {"虹のすべり台", "RAINBOW SLIDE"}, kRideTheLift},
    {{-69.5f, -45, 330},
     kViolet,
     {"小さな惑星", "LITTLE PLANET"},
     {"リフトで上へ・オーリーで脱出", "Lift up, OLLIE off"}},
    {{54, -3, 30}, kTeal, {"ティーパーティー", "TEA PARTY"}, {"お皿の上で止まろう", "Stop on a saucer"}},
    {{7.5f, -43, 170},
     kOrange,
     {"ジャンプくま", "JUMPING BEAR"},
     {"しゃがんで加速！", "Crouch for speed, and charge"}},
    {{9.5f, -1, 150}, kRed, {"ボクサーくま", "BOXING BEAR"}, {"パンチに注意", "Mind the gloves"}},
};

// The order matters: a stall's wares are its index modulo 3, so these nine give three of each
// kind, and a row put in the middle changes the wares of those after it.
constexpr Spot kStalls[] = {{-14, 22, 230}, {14.5f, 22, 130}, {-9, -30, 270}, {8, -63, 90},  {-10, -65, 270},
                            {33, -16, 130}, {-62, -49, 0},    {-62, -9, 180}, {52, -33, 180}};

/// Something from the catalogue to skate on, and its paint; -1 leaves it its own.
struct Obstacle {
    // The number that ends the name "Prefab/jib/...". It may occur in several rows.
    int id;
    Spot spot;
    int paint = -1;
};

// Indices into PaletteMaterials(), which have to follow any change in its order.
constexpr int kTealPaint = 4, kCoralPaint = 5, kSunflowerPaint = 6, kDoodles = 14;

constexpr Obstacle kObstacles[] = {
    {500, {-26, 33, 90}, kCoralPaint},
    {522, {26, 33, 90}, kSunflowerPaint},
    {502, {24, -106, 90}, kDoodles},
    {540, {78, -57, 0}, kTealPaint},
    {42, {-5.6f, 6, 0}},
    {42, {5.6f, 6, 0}},
    {37, {-3, -35, 0}},
    {65, {3, -35, 0}},
    {41, {-9, -21, 45}},
    {41, {10, -5.5f, 235}},
    {74, {-22, -61, 270}, kSunflowerPaint},
    {38, {-40, -60.5f, 93}},
    {70, {13, -55, 20}},
    {74, {31, -86, 0}, kCoralPaint},
    {43, {81, -38, 0}, kCoralPaint},
    {89, {49, -22, 45}, kSunflowerPaint},
    {9, {-56, -87, 180}, kCoralPaint},
    {72, {-62, 34, 0}},
};

// Every board has the same name and so the same model. What differs must therefore go into the
// material, as text and colour do, or into the scale, as the width does.
void AddBoard(SceneObject& parent, Vec3 centre, float width, const Words& title, const Words& hint,
              Color color) {
    SceneObject& board = parent.AddChild("board", centre);
    board.SetLocalScale(Vec3(width));
    Show(board, Board, BoardMaterial(title.Text(), hint.Text(), color)).receivesShadow = false;
}

void AddGate(SceneObject& park) {
    SceneObject& gate = Place(park, "gate", kGateSite, 180);
    Show(gate, Gate);
    // Only the two towers are solid, which leaves the way between them open. Each capsule reaches
    // from -3 to 11, so its rounded lower end is below the ground.
    for (const float x : {-kGateHalfWidth, kGateHalfWidth})
        AddSolid<CapsuleCollider>(gate, kGateTowerRadius, 14.0f, Vec3(x, 4, 0));
    AddBoard(gate, kGateBoardCentre, kGateBoardWidth, {"TARNWICK LAND", "TARNWICK LAND"},
             {"ようこそ！ぜんぶ乗り放題", "Welcome! Every ride is free"}, kRed);

    SceneObject& star = gate.AddChild("star", kUp * 11.6f);
    star.Add<Rotate>();
    Show(star, [](MeshBuilder& mesh) { Star(mesh.Paint(kYellow), kZero, 1.2f); }).castsShadow = false;
}

void AddSignsAndStalls(SceneObject& park) {
    for (const Sign& sign : kSigns) {
        SceneObject& posts = Place(park, "sign", sign.spot.Position(), sign.spot.heading);
        Show(posts, SignPosts);
        AddBoard(posts, kSignBoardCentre, kSignBoardWidth, sign.title, sign.hint, sign.color);
    }
    Show(Place(park, "gantry", kKartSite - kRight * 6.5f, 90), StartGantry);
    for (int number = 0; const Spot& spot : kStalls) {
        const int wares = number++ % 3;
        // The wares are part of the name, so stalls that sell the same share a model and the
        // others do not.
        SceneObject& stall = Place(park, "stall" + std::to_string(wares), spot.Position(), spot.heading);
        Show(stall, [wares](MeshBuilder& mesh) { Stall(mesh, static_cast<Wares>(wares)); });
        AddSolid<CapsuleCollider>(stall, kStallRadius, 8.0f, kZero);
    }
}

// Makes an obstacle from its prefab and returns it, so that the caller can go on to change it.
// Paint replaces just the default bank material, wherever a renderer in the prefab uses it; other
// materials stay as they are.
SceneObject& AddObstacle(SceneObject& park, const Obstacle& obstacle) {
    SceneObject& jib = park.GetScene().Instantiate("Prefab/jib/" + std::to_string(obstacle.id), &park);
    jib.SetPose(obstacle.spot.Position(), FromEuler({0, obstacle.spot.heading, 0}));
    if (obstacle.paint < 0) return jib;
    for (MeshRenderer* look : jib.FindAllInChildren<MeshRenderer>())
        std::ranges::replace(look->materials, DefaultMaterial(Finish::Bank),
                             PaletteMaterials()[obstacle.paint]);
    return jib;
}

/// Whether a lamp or a plant there would stand in the way of something.
bool IsTaken(Vec3 point) {
    // Measured from the middle of a spot. Spots lie at height 0 and so do the points asked about,
    // so this is a distance along the ground.
    constexpr float kElbowRoom = 5.5f;
    const auto isNear = [point](Spot spot) { return glm::distance(spot.Position(), point) < kElbowRoom; };
    // A box along the axes, 48 by 14. It fits the wheel because that faces along z; another
    // heading would need another test.
    const bool isUnderWheel = std::abs(point.x - kWheelSite.x) < 24 && std::abs(point.z - kWheelSite.z) < 7;
    const bool isUnderSlide =
        std::abs(point.x - kSlideLiftSite.x) < 6 && IsBetween(point.z, kSlideLiftSite.z, kPoolSite.z);
    return isUnderWheel || isUnderSlide || glm::distance(point, kGateSite) < 12 ||
           DistanceToCoaster(point) < 5 || std::ranges::any_of(kStalls, isNear) ||
           std::ranges::any_of(kSigns, isNear, &Sign::spot) ||
           std::ranges::any_of(kObstacles, isNear, &Obstacle::spot);
}

// Puts a lamp at every third point of a path, on alternate sides: point 3 on the left, 6 on the
// right, 9 on the left. Counting starts at 1 because the side is worked out from the stretch that
// leads up to the point.
void AddLamps(SceneObject& park) {
    constexpr float kAside = kPathHalfWidth + 1;
    for (const Polyline& path : Paths()) {
        for (size_t i = 1; i < path.size(); ++i) {
            const Vec3 right = Direction(glm::cross(kUp, path[i] - path[i - 1]));
            const Vec3 at = path[i] + right * (i % 2 == 0 ? kAside : -kAside);
            // A lamp stands 1 beyond the edge of its own path, so less than 0.7 means that a bend
            // or another path comes too close.
            if (i % 3 != 0 || DistanceToPaving(at) < 0.7f || IsTaken(at)) continue;
            Show(park.AddChild("lamp", at), Lamp);
        }
    }
}

// Walks a grid of 7 by 7 cells and puts at most one plant in each. Less than 2.3 from the paving
// nothing grows, from there to 3.5 there are flowers, and further out a tree in about three cells
// of ten.
void AddPlants(SceneObject& park) {
    constexpr float kSpacing = 7, kTreeRoom = 3.5f, kTreeShare = 0.3f;
    constexpr int kTreeDesigns = 7;
    // The grid ends 3.5 inside the edge and the scatter adds up to 3, so a plant stays at least
    // 0.5 within the island.
    const Vec2 reach = kIslandSize / 2.0f - kSpacing / 2;
    // All draws come from this one sequence, and cells that are skipped draw less. A change to a
    // spot, a path or a limit can therefore alter all the plants after it.
    Random random(14);
    for (float z = -reach.y; z < reach.y; z += kSpacing) {
        for (float x = -reach.x; x < reach.x; x += kSpacing) {
            // Braces fix the order of evaluation, so the scatter in x is drawn before that in z.
            // Parentheses would leave the order to the compiler.
            const Vec3 at =
                kIslandCentre + Vec3{x + random.Range(0.0f, 3.0f), 0, z + random.Range(0.0f, 3.0f)};
            const float room = DistanceToPaving(at);
            if (room < 2.3f || IsTaken(at)) continue;
            if (room < kTreeRoom) {
                // The product serves as a heading that varies from bed to bed without using up a
                // draw.
                Show(Place(park, "flowers", at, x * z), FlowerBed).castsShadow = false;
            } else if (random.Value() < kTreeShare) {
                const int design = random.Range(0, kTreeDesigns);
                SceneObject& tree = park.AddChild("tree" + std::to_string(design), at);
                tree.SetLocalScale(Vec3(random.Range(5.5f, 8.0f)));
                // Given in the tree's own scale: at a scale of 8 the radius of 0.05 comes to 0.4.
                AddSolid<CapsuleCollider>(tree, 0.05f, 1.0f, kUp * 0.3f);
                Show(tree, [design](MeshBuilder& mesh) {
                    // Seeded by the design alone, so the shared model is the same whichever tree
                    // has it built, and the layout's own sequence is left untouched.
                    Random looks(design);
                    scenery::Tree(mesh, looks, kZero, 1);
                });
            }
        }
    }
}

}  // namespace

void AddFurniture(SceneObject& park) {
    constexpr int kFountain = 99;
    AddGate(park);
    AddSignsAndStalls(park);
    for (const Obstacle& obstacle : kObstacles) AddObstacle(park, obstacle);
    // Placed by its site and doubled in size, which a row of the table has no field for.
    AddObstacle(park, {kFountain, {kFountainSite.x, kFountainSite.z, 0}}).SetLocalScale(Vec3(2));
    AddLamps(park);
    AddPlants(park);
}

}  // namespace tw::amusement
