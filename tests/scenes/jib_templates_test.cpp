/*
 * Builds the park's objects one at a time and checks their measures, their parts and how they
 * ride. Geometry is probed with rays cast downwards by Below, and behaviour by sending a skater at
 * an object and waiting for a state or a place. ClearPark runs between the objects of a riding
 * loop, because a leftover one would catch the rays or the skater.
 */
#include "scenes/jib_templates.hpp"

#include <map>

#include "content/jibs/palette.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "park/db_jib.hpp"
#include "skater/sensors/grind_col.hpp"
#include "skater/sensors/warp_col.hpp"
#include "support/skate_yard.hpp"

namespace tw {
namespace {

class Jibs : public SkateYard {
protected:
    /// The first solid thing below a point.
    RayHit Below(Vec3 point) {
        // Triggers are passed over, as they would hide the surface beneath them. The result relies
        // on the order in which RaycastAll lists its hits; with no solid hit it is an empty
        // RayHit.
        for (const RayHit& hit : game.CurrentScene().Get<Physics>().RaycastAll(point, -kUp)) {
            if (!hit.collider->IsTrigger()) return hit;
        }
        return {};
    }
};

TEST_F(Jibs, EveryRowOfTheCatalogueHasAnObjectOfItsLength) {
    // These have the depths by which the first park is fitted together.
    const std::map<int, float> fitted{{8, 5}, {9, 5}, {11, 5}, {12, 5}, {13, 3}};
    DBJib catalogue;
    for (int id = 0; id < 600; ++id) {
        const JibStockInfo* row = catalogue.GetStockInfo(id);
        // Row and template must exist together or be absent together, so a gap in the ids is fine
        // only if both have it.
        ASSERT_EQ(row != nullptr, Resources::Load<Template>("Prefab/jib/" + std::to_string(id)) != nullptr)
            << id;
        if (!row) continue;
        const Vec3 size = FindJibDesign(id)->bounds.Size();
        const float expected = fitted.contains(id) ? fitted.at(id) : row->Size;
        // The tree is measured by its height, the others by their longer horizontal side. The
        // tolerance is 3 percent, so a length of 5 may be off by 0.15.
        const bool isTree = id == 67;
        EXPECT_NEAR(isTree ? size.y : std::max(size.x, size.z), expected, 0.03f * expected) << id;
    }
}

TEST_F(Jibs, TheyHaveTheChildrenThatTheRulesAskFor) {
    const std::pair<std::vector<int>, std::vector<std::string>> children[]{
        {{3, 4}, {"colYoko1", "colYoko2"}},
        {{20, 21, 22, 23, 24}, {"col", "col (1)"}},
        {{25, 26, 27, 28, 29, 35, 36, 37, 38, 39, 40}, {"col", "touchCol"}},
        {{30, 31, 32, 33, 34}, {"runPlate"}},
        {{41}, {"col", "col (2)"}},
        {{42, 43}, {"colTate1", "colTate2", "colYoko1", "colYoko2"}},
        {{44}, {"col", "col (7)"}},
        {{70}, {"col", "col (5)"}},
        {{72}, {"072trampoline", "colJump"}},
    };
    for (const auto& [ids, names] : children) {
        for (const int id : ids) {
            const SceneObject& jib = Put(id, {100, 0, 0});
            for (const std::string& name : names) EXPECT_TRUE(jib.FindChild(name)) << id << ' ' << name;
        }
    }
    EXPECT_EQ(Put(61, kZero).Get<MeshRenderer>().materials[0]->name, "boostRail");
    EXPECT_EQ(Put(44, kZero).Get<MeshRenderer>().materials,
              std::vector{PaletteMaterials()[kFirstContainerMaterial]});
    EXPECT_FALSE(Put(500, kZero).Get<Collider>().IsEnabled());
}

TEST_F(Jibs, CornersMeetTheirRampsWithoutAStep) {
    struct Match {
        int ramp, corner;
        float cornerX;  ///< Beside a ramp at the origin.
    };
    // One element has to name Match, because the bare lists beside it give the loop no type to
    // deduce.
    for (const auto [ramp, corner, x] : {Match{5, 6, -4},
                                         {5, 7, -4},
                                         {8, 11, 4.5f},
                                         {9, 12, 4.5f},
                                         {10, 13, 3.5f},
                                         {17, 18, 8},
                                         {30, 31, 4},
                                         {32, 33, 8}}) {
        ClearPark();
        const Bounds& bounds = FindJibDesign(ramp)->bounds;
        Put(ramp, kZero);
        Put(corner, kRight * x);
        // The seam is the ramp's edge on the side where the corner stands: a negative x selects
        // -high.x, which takes the ramp to be symmetrical about its origin.
        const float seam = std::copysign(bounds.high.x, x);
        for (float z = bounds.low.z + 0.13f; z < bounds.high.z; z += 0.25f) {
            // Heights are compared 2 mm to either side of the seam, so a slope adds next to
            // nothing and a step above 4 mm shows.
            EXPECT_NEAR(Below({seam - 0.002f, 9, z}).point.y, Below({seam + 0.002f, 9, z}).point.y, 0.004f)
                << corner << ' ' << z;
        }
    }
}

/// The parameter stretches each object as the editor can.
struct JibGrinds : Jibs, testing::WithParamInterface<bool> {};

TEST_P(JibGrinds, WhoeverComesDownOnALineGrindsIt) {
    for (const int id : JibIds()) {
        ClearPark();
        SceneObject& jib = Put(id, kZero, GetParam() ? 35 : 0);
        // These objects are only scaled evenly; the others get a different factor on each axis.
        const bool keepsItsShape = id >= kFirstSectionId || id == 40 || id == 65 || id == 66 || id == 71;
        if (GetParam()) jib.SetLocalScale(keepsItsShape ? Vec3(1.5f) : Vec3(2, 1.4f, 3));

        const std::vector<GrindCol*> lines = jib.FindAllInChildren<GrindCol>();
        for (size_t i = 0; i < lines.size(); i += 1 + lines.size() / 8) {
            // Called once the final scale is set, and before the line's position and heading are
            // read.
            lines[i]->SetEdgeScale();
            const SceneObject& line = lines[i]->Object();
            const bool isContainersUnderside = id == 44 && line.Position().y < 0.1f;
            // Nobody can come down from above on the lines at the container's foot.
            if (isContainersUnderside) continue;
            SCOPED_TRACE(std::to_string(id) + ' ' + line.Parent()->name + ' ' + line.name);
            // The line has to lie on the solid surface, within 4 cm, or the skater would grind in
            // the air or inside the object.
            EXPECT_NEAR(Below(line.Position() + kUp * 0.3f).point.y, line.Position().y, 0.04f);

            // He starts 0.35 above the line and 0.4 behind its middle, heading along it. At a
            // speed of 2.5 he makes up that distance in 0.16, well within the limit of 0.5.
            Roll(line.Position() + kUp * 0.35f - Direction(Flat(line.Forward())) * 0.4f, line.EulerAngles().y,
                 2.5f);
            UntilState(State::GRIND, 0.5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, JibGrinds, testing::Bool());

TEST_F(Jibs, APipeTakesWhoeverRollsOnToIt) {
    Put(37, kZero);
    // The second start comes in at an angle: from 1.5 to the side at 15 degrees he meets the
    // pipe's line after about 5.6, near z -1.4.
    for (const auto& [start, yaw] : {std::pair(Vec3(0, 0, -9), 0.0f), std::pair(Vec3(-1.5f, 0, -7), 15.0f)}) {
        Roll(start, yaw, 8);
        UntilState(State::GRIND, 1);
        Until([&] { return Where().z > 5.5f; }, 2.5);
        EXPECT_EQ(Doing(), State::GRIND) << yaw;
    }
}

TEST_F(Jibs, CurvedRailsAreGroundToTheirEnds) {
    struct Ride {
        int id;
        Vec3 start;
        float speed;
        Vec3 end;
    };
    for (const Ride& ride : {Ride{40, {0, 0, -19}, 9, {0, 0.28f, 15}},
                             {65, {0, 0, -9}, 9, {0, 0.5f, 6}},
                             {66, {8.9f, 0, 2}, 14, {-5.5f, 2.6f, 0}},
                             {71, {0, 1.4f, -5.4f}, 5, {0, 1.1f, 4.8f}}}) {
        ClearPark();
        Put(ride.id, kZero);
        Roll(ride.start, ride.id == 66 ? 180 : 0, ride.speed);
        SCOPED_TRACE(ride.id);
        // Reaching the end is not enough, since he could roll there on the ground; the trace must
        // also hold a grind.
        EXPECT_TRUE(Until([&] { return glm::distance(Where(), ride.end) < 0.6f; }, 15).Saw(State::GRIND));
    }
}

TEST_F(Jibs, TheLoopIsRiddenRoundAndTheTrampolineThrowsBack) {
    Put(64, kZero);
    Roll({-1.76f, 0, -12}, 0, 16);
    const Trace loop = Until([&] { return Where().z > 9; }, 5);
    // A height above 6 shows that he went over the top and did not just pass through.
    EXPECT_GT(loop.highest, 6);
    EXPECT_FALSE(loop.Saw(State::FALLOVER));

    ClearPark();
    Put(72, kZero);
    Roll({1, 2.5f, 0}, 0, 0);
    // He starts at 2.5 without speed, so only a throw can take him above 4.
    EXPECT_GT(Watch(2.5).highest, 4);
}

TEST_F(Jibs, AGateLeadsToItsTwin) {
    Put(59, kZero).FindInChildren<WarpCol>()->ToWarp = Put(59, {40, 0, 0});
    Roll({0, 0, -4}, 0, 6);
    // He rolls along z, so an x beyond 39 can only come from the warp to the gate at 40.
    Until([&] { return Where().x > 39; }, 1.5);
}

TEST_F(Jibs, TablesGapsAndHipsAreRiddenOver) {
    const std::pair<int, float> lines[]{{500, 0},    {501, 0},    {503, -4}, {505, 1.2f}, {507, 0}, {512, 2},
                                        {513, 0},    {514, 1.5f}, {515, -2}, {516, 2},    {517, 0}, {518, 2},
                                        {519, 1.5f}, {520, -1},   {521, 0},  {522, 1.5f}, {523, 0}, {531, 2},
                                        {537, 0},    {539, 0},    {540, 0},  {541, 0},    {542, 0}, {543, 0},
                                        {549, 0},    {56, 0},     {57, 0},   {63, 0}};
    for (const auto& [id, x] : lines) {
        ClearPark();
        Put(id, kZero);
        const Bounds& bounds = FindJibDesign(id)->bounds;
        // The x picks a lane that can be ridden, and the start lies 3 ahead of the object's near
        // edge whatever its length.
        Roll({x, 0, bounds.low.z - 3}, 0, 11);
        SCOPED_TRACE(id);
        EXPECT_FALSE(Until([&] { return Where().z > bounds.high.z; }, 9).Saw(State::FALLOVER));
    }
}

}  // namespace
}  // namespace tw
