/*
 * Builds the things that act on a skater rather than carry one: globe, tornado, hill, bears and
 * ball pool. Each pairs a visible, mostly solid shape with a trigger zone that holds the component
 * for its effect. Zones and solids sit on parts that keep still where a neighbouring part turns.
 * Some components need a link to another one, so that one is created first or in the same
 * statement.
 */
#include "content/amusement/ball_look.hpp"
#include "content/amusement/rides.hpp"
#include "content/amusement/site.hpp"
#include "engine/physics/rigid_body.hpp"
#include "park/rides/ball_pool.hpp"
#include "park/rides/bears.hpp"
#include "park/rides/force_fields.hpp"
#include "park/rides/scenery_motion.hpp"
#include "scenes/amusement/assembly.hpp"

namespace tw::amusement {
namespace {

constexpr float kBallRadius = 0.3f;
// Kinematic and without gravity, so the balls stay where they are put until something changes
// those settings.
constexpr BodySettings kBall{.mass = 0.2f,
                             .drag = 0.6f,
                             .angularDrag = 1,
                             .friction = 0.4f,
                             .bounce = 0.3f,
                             .usesGravity = false,
                             .isKinematic = true};

void AddGlobe(SceneObject& park) {
    constexpr float kReach = 11;
    SceneObject& stand = park.AddChild("globeStand", kGlobeSite);
    ShowSolid(stand, GlobeStand);
    SceneObject& globe = stand.AddChild("globe", kUp * kGlobeHeight);
    Show(globe, Globe, GlobeMaterial());
    AddSolid<SphereCollider>(globe, kGlobeRadius);
    AddZone<SphereCollider>(globe, kReach).Add<RideEarth>();

    // Turns by itself as a child, so the solid globe and its zone are not turned along with it.
    SceneObject& orbit = globe.AddChild("orbit");
    KeepTurning(orbit, KanRot::kAboutY, 0.4f);
    Show(orbit, GlobeOrbit).castsShadow = false;
}

void AddTornado(SceneObject& park) {
    constexpr float kRadius = 5;
    SceneObject& site = park.AddChild("tornado", kTornadoSite);
    // Reaches from 5 below the ground to the tornado's full height. The rounded lower end is thus
    // buried, and at ground level the zone has its whole radius.
    AddZone<CapsuleCollider>(site, kRadius, kTornadoHeight + kRadius, kUp * ((kTornadoHeight - kRadius) / 2))
        .Add<Tornado>();

    SceneObject& fan = site.AddChild("fan");
    fan.Add<Rotate>();
    Show(fan, TornadoFan).castsShadow = false;
    // A child of the fan, so its 3 degrees a step come on top of the fan's own motion.
    SceneObject& funnel = fan.AddChild("funnel");
    KeepTurning(funnel, KanRot::kAboutY, 3);
    Show(funnel, TornadoFunnel,
         MakeMaterial({.color = kWhite.WithAlpha(0.5f),
                       .blend = Blend::Transparent,
                       .isLit = false,
                       .isDoubleSided = true}))
        .receivesShadow = false;
    Show(fan.AddChild("litter"), TornadoLitter).castsShadow = false;
}

void AddHill(SceneObject& park) {
    SceneObject& site = park.AddChild("hillSite", kHillSite);
    SceneObject& hill = site.AddChild("hill");
    ShowSolid(hill, JellyHill);
    // The zone belongs to the site and not to the hill, so whatever Mount does to the hill's
    // transform leaves the zone as it is.
    AddZone<SphereCollider>(site, kHillRadius - 2.5f).Add<MountCollider>().mt = hill.Add<Mount>();
}

void AddBears(SceneObject& park) {
    SceneObject& jumper = Place(park, "jumpingBear", kJumpingBearSite, 180);
    Show(jumper, JumpingBear);
    AddSolid<CapsuleCollider>(jumper, 2.0f, 7.0f, kUp * 2.8f);
    // Wide enough for it to be clear of the ground when the skater gets there.
    AddZone<SphereCollider>(jumper.AddChild("senses"), 7.5f).Add<DBearCollider>();

    // The ring holds the solid and the zone and stays still, while the bear, a child, turns on it.
    SceneObject& ring = park.AddChild("boxingRing", kBoxingBearSite);
    Show(ring, BoxingRing).castsShadow = false;
    AddSolid<CapsuleCollider>(ring, 1.1f, 6.0f, kUp * 1.6f);
    AddZone<CapsuleCollider>(ring, 2.8f, 9.0f, kUp * 1.0f).Add<RBearCollider>();
    SceneObject& boxer = ring.AddChild("boxingBear");
    boxer.Add<Rotate>();
    Show(boxer, BoxingBear);
}

/// Two layers at rest, the upper in the hollows of the lower, from the middle outward.
std::vector<Vec3> BallPlaces() {
    constexpr int kReach = 15;
    // The pitch leaves 0.02 between neighbours. An upper ball is 0.31 off in x and in z and 0.41
    // up, which is 0.6003 from the ones below, just over the two radii of 0.6. The random extra
    // only lifts it further, so no balls overlap at the start.
    constexpr float kPitch = 2 * kBallRadius + 0.02f, kUpperRise = 0.41f;
    Random random(1);
    std::vector<Vec3> places;
    for (int row = -kReach; row <= kReach; ++row) {
        for (int column = -kReach; column <= kReach; ++column) {
            const Vec3 at(column * kPitch, kBallRadius, row * kPitch);
            places.push_back(at);
            places.push_back(at + Vec3(kPitch / 2, kUpperRise + random.Range(0.0f, 0.1f), kPitch / 2));
        }
    }
    // Distance is measured on the level, and a stable sort keeps places that are equally far in a
    // fixed order.
    std::ranges::stable_sort(places, {}, [](Vec3 place) { return glm::length(Flat(place)); });
    // Keeps the innermost places. The grid offers 31 x 31 x 2 = 1922; a larger kBalls would fill
    // the rest with zero vectors.
    places.resize(BallPool::kBalls);
    return places;
}

// Creates the balls as children of the pool and lists their bodies in the order of the places,
// from the middle outward. The colours have a sequence of their own, so they do not affect the
// places.
void AddBalls(BallPool& pool) {
    Random random(2);
    for (const Vec3& place : BallPlaces()) {
        SceneObject& ball = pool.Object().AddChild("ball");
        // Set as a position in the world, since the pool's own object is at kCentre and not at the
        // site.
        ball.SetPosition(kPoolSite + place);
        ball.tag = BallPool::kBallTag;
        // Lets a look for the ground pass through the balls.
        ball.layer = Layer::IgnoreCasts;
        pool.rigiBalls.emplace_back(ball.Add<RigidBody>(kBall));
        ball.Add<SphereCollider>(kBallRadius);
        ball.Add<BallLook>(kBallRadius, scenery::Pick(random, kRainbow));
    }
}

void AddBallPool(SceneObject& park) {
    constexpr int kCatchers = 8;
    SceneObject& basin = park.AddChild("basin", kPoolSite);
    ShowSolid(basin, PoolBasin);
    auto& pool = park.AddChild("ballPool", PoolColBall::kCentre).Add<BallPool>();
    AddBalls(pool);
    AddZone<SphereCollider>(basin, kPoolRimRadius + 1).Add<PoolCollider>().pool = pool;

    for (int i = 0; i < kCatchers; ++i) {
        // The box is off centre within its zone, so turning the zone swings the box around the
        // basin. Eight of them, 45 degrees apart, form a ring whose inner faces are 1 outside the
        // rim.
        SceneObject& catcher =
            AddZone<BoxCollider>(basin, Vec3(14, 30, 3), Vec3(0, 14, kPoolRimRadius + 2.5f));
        catcher.SetLocalEulerAngles({0, 360.0f * i / kCatchers, 0});
        catcher.Add<PoolColBall>();
    }
}

}  // namespace

void AddPlaythings(SceneObject& park) {
    AddGlobe(park);
    AddTornado(park);
    AddHill(park);
    AddBears(park);
    AddBallPool(park);
}

}  // namespace tw::amusement
