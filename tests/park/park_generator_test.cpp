/*
 * Generates the first park from many seeds and measures with rays whether its pieces fit together.
 * One test looks at the joints between ramps or corners and the boxes, the other at rails and
 * ledges above the surface they lie on. The fixture clears the park and reseeds the random numbers
 * before each run, so a seed named in a failure message gives the same park again. Heights come
 * from the colliders in the scene, not from the numbers the generator worked with.
 */
#include "park/park_generator.hpp"

#include "content/jibs/jib_design.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/random.hpp"
#include "support/own_park.hpp"

namespace tw {
namespace {

constexpr int kSeeds = 40;
constexpr int kBox = 2;

bool IsAnyOf(int id, std::initializer_list<int> ids) {
    return std::ranges::count(ids, id) > 0;
}

struct FirstPark : OwnPark {
    /// The five boxes with all that belongs to them, without the larger pieces around.
    std::vector<SceneObject*> Generate(int seed) {
        // The old park has to go first, or its objects would still be standing among the new ones.
        Editor().HidePark();
        Rng() = Random(seed);
        Editor().generator->Generate(false);
        Editor().ActivateRunPlate(false);
        std::vector<SceneObject*> objects = List().Standing();
        // Ids above 36 are not part of the boxes and what adjoins them, and would match none of
        // the checks below.
        std::erase_if(objects, [](const SceneObject* object) { return jib::CatalogueId(*object) > 36; });
        return objects;
    }

    /// Of that object's surface; -1 where it has none.
    float HeightOf(const SceneObject& object, Vec3 at) const {
        // The ray starts at a height of 20 and collects everything beneath it, because another
        // object may cover the one that is asked for. Hits on other objects are passed over.
        for (const RayHit& hit : game.CurrentScene().Get<Physics>().RaycastAll({at.x, 20, at.z}, -kUp)) {
            if (hit.object == &object) return hit.point.y;
        }
        return -1;
    }
};

TEST_F(FirstPark, EveryRampEndsFlushWithABoxAndEveryCornerAtOnesCorner) {
    for (int seed = 0; seed < kSeeds; ++seed) {
        const std::vector<SceneObject*> objects = Generate(seed);
        EXPECT_LE(List().GetJibsCount(), Editor().NumJibMax);
        for (const SceneObject* piece : objects) {
            const int id = jib::CatalogueId(*piece);
            const bool isSide = IsAnyOf(id, {5, 8, 9, 10, 17, 30, 32});
            // Boxes, rails and the rest have no joint to check.
            if (!isSide && !IsAnyOf(id, {6, 7, 11, 12, 13, 18, 31, 33})) continue;

            // Just either side of the place where it should touch the box.
            const Bounds& bounds = FindJibDesign(id)->bounds;
            // A straight piece meets its box at the middle of its front edge, so side is 0. A
            // corner piece meets it at one front corner, on the right for 6 and 7 and on the left
            // for the others.
            const float side = isSide ? 0 : id <= 7 ? 1 : -1;
            // The depth also serves as the width, as corner pieces are square. With a depth of 2,
            // the joint of piece 6 is at (2, 0, 2) in its own space.
            const Vec3 joint = piece->ToWorld({side * bounds.high.z, 0, bounds.high.z});
            // One centimetre forward, and for a corner also one to the side, so that the step
            // leads diagonally over the box's corner.
            const Vec3 across = (piece->Forward() + piece->Right() * side) * 0.01f;
            const float height = HeightOf(*piece, joint - across);
            EXPECT_TRUE(std::ranges::any_of(objects,
                                            [&](const SceneObject* box) {
                                                // The box must have no surface on the piece's side
                                                // of the joint, where the height is -1, and on the
                                                // far side one within a centimetre of the piece's
                                                // height. This rules out both a gap and an overlap.
                                                return jib::CatalogueId(*box) == kBox &&
                                                       HeightOf(*box, joint - across) < 0 &&
                                                       std::abs(HeightOf(*box, joint + across) - height) <
                                                           0.01f;
                                            }))
                << "seed " << seed << ", " << piece->name << " at height " << height;
        }
    }
}

TEST_F(FirstPark, RailsAndLedgesStandClearOfWhatTheyLieOn) {
    Physics& physics = game.CurrentScene().Get<Physics>();
    int rails = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        for (const SceneObject* rail : Generate(seed)) {
            // Not the round pipes, which come out of the ground or run into their ramp.
            if (!IsAnyOf(jib::CatalogueId(*rail), {20, 21, 25, 26, 28})) continue;
            ++rails;
            // These are fractions of the collider's length, since its own space is scaled with it:
            // the middle and a point towards either end.
            for (const float along : {-0.3f, 0.0f, 0.3f}) {
                const Vec3 point = rail->Child("col").ToWorld(kForward * along);
                // Starting ten metres up, the ray finds the topmost surface next to the rail,
                // whether box, slope or ground.
                const auto heightBeside = [&](float metres) {
                    return physics.Raycast(point + rail->Right() * metres + kUp * 10.0f, -kUp).point.y;
                };
                // On a seam, the slope to one side may be the higher one.
                EXPECT_GT(point.y - std::min(heightBeside(-1.2f), heightBeside(1.2f)), 0.05f)
                    << "seed " << seed << ", " << rail->name;
            }
        }
    }
    // More than ten per seed on average. Without this the test would pass even if no rails were
    // generated.
    EXPECT_GT(rails, 10 * kSeeds);
}

}  // namespace
}  // namespace tw
