/*
 * Registers the template "SkaterPeer" and builds a skater from it. The root carries the rigid
 * body, the main collider and the components for riding, scoring, replay, bots and network; its
 * children carry the trigger sensors, the labels, the effects and the places for cameras.
 * BuildSkater wires these as it goes: the sensors, the look and the effects are handed the Skater
 * or the SkaterGrind, so those two are added before them.
 */
#include "scenes/skater_template.hpp"

#include "bots/skater_ai.hpp"
#include "content/effects/effects.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "online/rooms/net_view.hpp"
#include "replay/bill_boarder.hpp"
#include "replay/skater_replay.hpp"
#include "skater/figures.hpp"
#include "skater/sensors/center_col.hpp"
#include "skater/sensors/nose_tail_col.hpp"
#include "skater/sensors/penetrate_guard.hpp"
#include "skater/sensors/under_col.hpp"
#include "skater/skater.hpp"
#include "skater/skater_edit.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_run.hpp"
#include "skater/skater_score.hpp"
#include "skater/surfaces.hpp"
#include "skater/third_person_network.hpp"

// The root lies under the wheels. The riding rules measure from these sizes, so they are the feel of
// the game: docs/riding.md tells what each has to fit.
namespace tw {
namespace {

// Kinematic and without gravity, so physics alone does not make a new skater fall.
constexpr BodySettings kBody{
    .mass = 60, .drag = 0.03f, .glides = true, .usesGravity = false, .isKinematic = true};
constexpr float kMainRadius = 0.4f;

struct Ball {
    Vec3 centre;
    float radius;
    float lift = 0;  ///< Of the ball above its object, from which the rules cast their rays.
};
constexpr Ball kBodySensor{{0, 1, 0}, 0.4f};
/// It touches the ground at every tilt short of a fall, or a flip that ends askew would never land.
constexpr Ball kLandingSensor{{0, 0.1f, 0}, 0.35f, 0.2f};
// Nose and tail mirror each other along z, each covering 0.22 to 0.5 from the middle. Their lowest
// point is 0.1 - 0.14 = -0.04, just under the root, so they reach ground that is level with the
// wheels.
constexpr Ball kNoseSensor{{0, 0.1f, 0.36f}, 0.14f};
constexpr Ball kTailSensor{{0, 0.1f, -0.36f}, 0.14f};

constexpr Vec3 kGuardCentre{0, 1.05f, 0};
constexpr float kGuardRadius = 0.12f;
constexpr float kGuardHeight = 0.5f;

struct Viewpoint {
    const char* name;
    Vec3 position;
    Vec3 angles;
};
// Positions and angles are relative to the root, so the viewpoints move and turn with the skater.
// The menu's one stands 2.2 to the side and is turned by -90 to look back across.
constexpr Viewpoint kViewpoints[] = {
    {"defCamLocator", {0, 2, -2.7f}, {17, 0, 0}},
    // High enough for the face picture, which is taken level from 0.37 above it.
    {"menuCamLocator", {2.2f, 1.25f, 0.08f}, {7, -90, 0}},
    {"gachaCamLocator", {0, 1.9f, -2.6f}, {}},
    {"gachaNCamLocator", {0, 1.9f, 2.6f}, {}},
};

// Makes a child for the sensor at the ball's centre and returns the component, for the caller to
// wire.
template <class Sensor>
Sensor& AddSensor(SceneObject& root, std::string name, Ball ball) {
    SceneObject& object = root.AddChild(std::move(name), ball.centre);
    // The lift moves the ball but not its object. For the landing sensor the object stays at 0.1
    // while the ball's middle is at 0.3, so with a radius of 0.35 it spans -0.05 to 0.65. As a
    // trigger it reports what it touches and pushes nothing.
    object.Add<SphereCollider>(ball.radius, kUp * ball.lift).SetTrigger(true);
    return object.Add<Sensor>();
}

void AddSensors(SceneObject& root, Skater& skater) {
    auto& body = AddSensor<CenterCol>(root, "CenterOfBalance", kBodySensor);
    body.skater = skater;
    // The impact effect is attached to the sensor's object, not to the root, so it sits at the
    // height of the body.
    body.effImpact = AddImpact(body.Object());
    AddSensor<UnderCol>(root, "UnderOfBalance", kLandingSensor).skater = skater;
    AddSensor<NoseTailCol>(root, "colNose", kNoseSensor);
    AddSensor<NoseTailCol>(root, "colTail", kTailSensor);

    SceneObject& guard = root.AddChild("penetrateGuard", kGuardCentre);
    guard.Add<CapsuleCollider>(kGuardRadius, kGuardHeight).SetTrigger(true);
    guard.Add<PenetrateGuard>().skater = skater;
}

WorldText& AddLabel(SceneObject& root, std::string name, float height, float typeSize) {
    auto& label = root.AddChild(std::move(name), kUp * height).Add<WorldText>();
    label.height = typeSize;
    label.facesCamera = true;
    label.Object().Add<BillBoarder>();
    return label;
}

// The sparks hang directly on the root and are kept by the SkaterGrind. The draw effects share one
// child object and are kept by the Skater. Both arrays are filled at 0, 1 and 2.
void AddEffects(SceneObject& root, Skater& skater, SkaterGrind& grind) {
    SceneObject& stage = root.AddChild("effectsGacha");
    for (int i = 0; i < 3; ++i) {
        grind.sparks[i] = AddSparks(root, i);
        skater.effectsGacha[i] = AddDrawEffect(stage, i);
    }
}

void BuildSkater(SceneObject& root) {
    root.tag = surface::kSkater;
    root.layer = Layer::Skater;
    root.Add<RigidBody>(kBody);
    // Raised by its own radius, the sphere has its lowest point at the root's origin, under the
    // wheels.
    root.Add<SphereCollider>(kMainRadius, kUp * kMainRadius);
    root.Add<NetView>();

    auto& skater = root.Add<Skater>();
    auto& grind = root.Add<SkaterGrind>();
    root.Add<SkaterScore>();
    root.Add<SkaterRun>();
    root.Add<SkaterReplay>();
    root.Add<SkaterAI>();
    root.Add<ThirdPersonNetwork>();

    AddSensors(root, skater);
    AddLook(root).skater = skater;
    AddEffects(root, skater, grind);
    skater.txmName = AddLabel(root, "txName", 1.9f, 0.42f);
    skater.txmRank = AddLabel(root, "txRank", 2.25f, 0.7f);
    // Both labels get a BillBoarder from AddLabel; only the one for the rank, 0.35 above the name,
    // is marked as a rank number.
    skater.txmRank->Object().Get<BillBoarder>().IsRankNumber = true;
    for (const Viewpoint& view : kViewpoints)
        root.AddChild(view.name, view.position).SetLocalEulerAngles(view.angles);
}

}  // namespace

void RegisterSkaterTemplate() {
    Resources::Register<Template>("SkaterPeer", [](std::string_view rest) {
        // Only the bare name gives a template. With anything after it the result is null.
        return rest.empty() ? std::make_shared<Template>(Template{"SkaterPeer", BuildSkater}) : nullptr;
    });
}

}  // namespace tw
