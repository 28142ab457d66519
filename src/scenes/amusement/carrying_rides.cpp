/*
 * Builds the rides that carry a skater along, each as a tree of objects in which a moving parent
 * takes its children with it. A still base or stand usually holds the tree, and below it come the
 * turning or rising parts, the solids to stand on and trigger zones with a riding component.
 * Turning rates are in degrees per step. Where a model varies in colour or size, its object's name
 * varies too, because objects of one name share one model.
 */
#include "content/amusement/rides.hpp"
#include "content/amusement/site.hpp"
#include "engine/scene/time.hpp"
#include "park/rides/carriers.hpp"
#include "park/rides/scenery_motion.hpp"
#include "scenes/amusement/assembly.hpp"

namespace tw::amusement {
namespace {

using scenery::Bearing;

constexpr float kFacingTheGate = 180;
// The wheel turns by this and each gondola by its negative, so the two must stay equal in size.
constexpr float kWheelDegreesPerStep = 0.1f;

// Hangs one gondola on the rim, with a floor, three walls and a riding zone that all move with it.
// The colour index is whole-number arithmetic: numbers 0 to 6 give 0, 1, 2, 4, 5, 6 and 8, so
// every fourth colour is skipped.
void AddGondola(SceneObject& wheel, int number, const MaterialPtr& glass) {
    constexpr float kWallHeight = 2.6f, kHalf = kGondolaWidth / 2;
    const Vec3 way = Bearing(360.0f * number / kGondolas, kWheelRadius);
    // Bearing gives a point on the level; putting its z into y stands the circle upright in the
    // wheel's plane.
    SceneObject& gondola = wheel.AddChild("gondola" + std::to_string(number), {way.x, way.z, 0});
    // Cancels the turn inherited from the wheel. Without it the floor would tip over on the way
    // round.
    KeepTurning(gondola, KanRot::kAboutZ, -kWheelDegreesPerStep);
    MeshRenderer& look =
        Show(gondola, [number](MeshBuilder& mesh) { Gondola(mesh, Rainbow(number * 4 / 3)); });

    constexpr Vec3 kFloor = kUp * -kGondolaDrop, kMiddle = kFloor + kUp * (kWallHeight / 2);
    // The box is 0.2 thick and centred 0.1 below the floor, so its top is level with the floor.
    AddSolid<BoxCollider>(gondola, Vec3(kGondolaWidth, 0.2f, kGondolaWidth), kFloor - kUp * 0.1f);
    // One wall across and, below, one on either side. The side towards negative z stays open as
    // the way in.
    AddSolid<BoxCollider>(gondola, Vec3(kGondolaWidth, kWallHeight, 0.2f), kMiddle + kForward * kHalf);
    for (const float x : {-kHalf, kHalf})
        AddSolid<BoxCollider>(gondola, Vec3(0.2f, kWallHeight, kGondolaWidth), kMiddle + kRight * x);

    // The zone stops short of the walls, so as not to take along somebody who is outside them.
    SceneObject& zone =
        AddZone<BoxCollider>(gondola, Vec3(kGondolaWidth - 0.6f, kWallHeight, kGondolaWidth - 0.6f), kMiddle);
    zone.Add<Riding>();
    auto& cabin = zone.Add<Gondora>();
    cabin.GonRen = look;
    // Read after Show, which has to have given the renderer its materials first.
    cabin.DefMat = look.materials.front();
    cabin.AlpMat = glass;
}

// Only the wheel, a child at hub height, turns; the stand and its solids keep still.
void AddWheel(SceneObject& park) {
    SceneObject& stand = Place(park, "wheelStand", kWheelSite, kFacingTheGate);
    ShowSolid(stand, WheelStand);
    SceneObject& wheel = stand.AddChild("wheel", kUp * kWheelHub);
    KeepTurning(wheel, KanRot::kAboutZ, kWheelDegreesPerStep);
    Show(wheel, Wheel);

    // One pane of glass is shared by all the gondolas.
    const MaterialPtr glass = MakeMaterial({.color = kWhite.WithAlpha(0.4f), .blend = Blend::Transparent});
    for (int number = 0; number < kGondolas; ++number) AddGondola(wheel, number, glass);
}

void AddShip(SceneObject& park) {
    SceneObject& stand = Place(park, "shipStand", kShipSite, kFacingTheGate);
    ShowSolid(stand, ShipStand);
    // The pivot is put at the axle and the hull hangs below it. A quarter turn lays the ship's
    // length, its z axis, across the stand.
    SceneObject& ship = Place(stand, "ship", kUp * kShipAxle, 90);
    ship.Add<Ship>();
    Show(ship, PirateShip);
    MakeSolid(ship, PirateShipSolid);

    // The box is 4 high and centred 2 above the deck, so it begins exactly at deck level. In width
    // it ends 0.6 short of the hull on either side.
    auto& deck = AddZone<BoxCollider>(ship, Vec3(2 * kShipHalfWidth - 1.2f, 4, 13), kUp * (2 - kShipDeckDrop))
                     .Add<RideShip>();
    // A skater is carried 1.2 times as far as these points, which makes up for their being nearer the axle.
    deck.TraR = ship.AddChild("bow", {0, -kShipDeckDrop / 1.2f, 6});
    deck.TraL = ship.AddChild("stern", {0, -kShipDeckDrop / 1.2f, -6});
}

// Sets one horse on the circle. The scales of pole and horse cancel out, 0.2 times 5, so the horse
// keeps its size, while a shift of 1 within the pole's space comes out as 0.2.
void AddHorse(SceneObject& carousel, int number) {
    constexpr float kBobScale = 0.2f;
    const float heading = 360.0f * number / kHorses;
    SceneObject& pole = Place(carousel, "pole", Bearing(heading, kHorseCircle) + kUp * 1.9f, heading);
    pole.SetLocalScale(Vec3(kBobScale));
    SceneObject& horse = pole.AddChild("horse" + std::to_string(number));
    horse.SetLocalScale(Vec3(1 / kBobScale));
    // Neighbours are half a turn apart: 0 for even numbers, pi for odd ones.
    horse.Add<Plane>().rf = kPi * (number % 2);
    Show(horse, [number](MeshBuilder& mesh) { Horse(mesh, Rainbow(number)); });
}

// The solids and the zone belong to the base, which does not turn; only the visible carousel does.
// Its rate is taken from RideCarousel, converted from seconds to steps, so that the picture and
// the ride share one speed.
void AddCarousel(SceneObject& park) {
    SceneObject& base = park.AddChild("carouselBase", kCarouselSite);
    MakeSolid(base, CarouselSolid);
    AddZone<SphereCollider>(base, kCarouselRadius, kUp * 1.0f).Add<RideCarousel>();

    SceneObject& carousel = base.AddChild("carousel");
    KeepTurning(carousel, KanRot::kAboutY, RideCarousel::kDegreesPerSecond * kStepSeconds);
    Show(carousel, Carousel);
    for (int number = 0; number < kHorses; ++number) AddHorse(carousel, number);
}

void AddTeaParty(SceneObject& park) {
    constexpr int kSaucers = 4;
    SceneObject& teapot = park.AddChild("teapot", kTeaPartySite);
    KeepTurning(teapot, KanRot::kAboutY, 0.4f);
    Show(teapot, Teapot);
    AddSolid<SphereCollider>(teapot, 2.8f, kUp * 2.1f);
    for (int number = 0; number < kSaucers; ++number) {
        SceneObject& saucer =
            teapot.AddChild("saucer" + std::to_string(number), Bearing(360.0f * number / kSaucers, 8));
        // Undoes the teapot's turn, so a saucer circles the pot while keeping its own heading.
        KeepTurning(saucer, KanRot::kAboutY, -0.4f);
        ShowSolid(saucer, [number](MeshBuilder& mesh) { Saucer(mesh, Rainbow(2 * number + 1)); });
        AddZone<SphereCollider>(saucer, kSaucerRadius - 0.6f).Add<Riding>();
    }
}

/// An endless chain of platforms, which come out of the ground and vanish a little above the deck.
SceneObject& AddLift(SceneObject& park, const std::string& name, Vec3 site, float height, Color color) {
    constexpr float kSunk = 0.4f, kOvershoot = 2, kSpacing = 5, kRisePerStep = 0.04f;
    SceneObject& tower = park.AddChild(name, site);
    Show(tower, [=](MeshBuilder& mesh) { LiftTower(mesh, height, color); });
    MakeSolid(tower, [=](MeshBuilder& mesh) { LiftTowerSolid(mesh, height); });

    // For a height of 7 the travel is 0.4 + 7 + 2 = 9.4, and 9.4 / 5 rounds to 2 platforms. They
    // are then 4.7 apart rather than exactly 5, which keeps the gaps even all along the chain.
    const float travel = kSunk + height + kOvershoot;
    const int count = RoundToInt(travel / kSpacing);
    for (int i = 0; i < count; ++i) {
        SceneObject& platform = tower.AddChild("liftPlatform", kUp * (travel * i / count - kSunk));
        auto& mover = platform.Add<Mover>();
        // The top of the run; less the travel it gives the sunken start, here 9 - 9.4 = -0.4.
        mover.hMax = height + kOvershoot;
        mover.height = travel;
        mover.spd = kRisePerStep;
        Show(platform, LiftPlatform);
        // The top of the solid is level with the platform's origin, and the zone rests on it, 0.2
        // high.
        AddSolid<BoxCollider>(platform, Vec3(kLiftWidth, 0.24f, kLiftWidth), kUp * -0.12f);
        AddZone<BoxCollider>(platform, Vec3(kLiftWidth - 0.6f, 0.2f, kLiftWidth - 0.6f), kUp * 0.1f)
            .Add<Riding>();
    }
    return tower;
}

void AddLifts(SceneObject& park) {
    // The globe's height is that of its centre, so adding the radius gives its top, and the
    // gangway runs half a unit above that.
    constexpr float kSlideHeight = 7, kGangwayHeight = kGlobeHeight + kGlobeRadius + 0.5f;
    ShowSolid(AddLift(park, "slideLift", kSlideLiftSite, kSlideHeight, kPink).AddChild("slide"),
              [](MeshBuilder& mesh) { Slide(mesh, kSlideHeight); });
    ShowSolid(AddLift(park, "globeLift", kGlobeLiftSite, kGangwayHeight, kViolet).AddChild("gangway"),
              [](MeshBuilder& mesh) { Gangway(mesh, kGangwayHeight); });
}

}  // namespace

void AddCarryingRides(SceneObject& park) {
    AddWheel(park);
    AddShip(park);
    AddCarousel(park);
    AddTeaParty(park);
    AddLifts(park);
}

}  // namespace tw::amusement
