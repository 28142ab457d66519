/*
 * Moves scenery with no regard to the skater: spins, swings, bobs, pulses, climbs and scrolling
 * water. Motions in OnFrame scale with the time passed, while those in OnStep advance by a fixed
 * amount a step, so their speed hangs on the step rate. Phases are wrapped to stay small, and the
 * random building is changed once, at the start.
 */
#include "park/rides/scenery_motion.hpp"

#include "engine/platform/random.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"

namespace tw {
namespace {

constexpr float kSpinPerSecond = 100;
constexpr float kSwingPhasePerStep = 0.01f;
constexpr float kFastestSwingPerStep = 1 / 1.5f;
constexpr float kBobPhasePerStep = 0.04f;
constexpr float kBobMetres = 2;
constexpr float kPulsePeriod = 6.28f;
constexpr float kMeanPulseHeight = 1.5f;

void Scroll(Material& water, std::string_view layer, float speed) {
    // Whole repeats are dropped, or the water would grow coarse as the hours pass.
    const Vec2 offset(std::fmod(Time::Now() * speed, 1.0), 0);
    if (layer == "_MainTex") water.offset = offset;
    if (layer == "_SpecTex") water.secondOffset = offset;
}

}  // namespace

void Rotate::OnStart() {
    angle = Object().EulerAngles();
}

void Rotate::OnFrame() {
    // The angle is kept here and not read back from the object, so the other two axes hold their
    // starting values.
    angle.y = WrapDegrees(angle.y + kSpinPerSecond * Time::Delta());
    Object().SetEulerAngles(angle);
}

void SteppedMotion::OnCreate() {
    Object().SetSmoothed(true);
}

void KanRot::OnStep() {
    // Any value of jiku other than the x and y ones turns about the forward axis.
    Object().Turn((jiku == kAboutX ? kRight : jiku == kAboutY ? kUp : kForward) * speed);
}

void Ship::OnStep() {
    rf = std::fmod(rf + kSwingPhasePerStep, 2 * kPi);
    // This is a turn added in each step, not an angle. The cosine sums to about zero over its 628
    // steps, so the ship swings back and doesn't drift.
    Object().Turn(kRight * (std::cos(rf) * kFastestSwingPerStep));
}

void Plane::OnCreate() {
    // The override replaces the base's method, so smoothing would be lost without this call.
    SteppedMotion::OnCreate();
    posDef = Object().LocalPosition();
}

void Plane::OnStep() {
    rf = std::fmod(rf + kBobPhasePerStep, 2 * kPi);
    Object().SetLocalPosition(posDef + kUp * (kBobMetres * std::sin(rf)));
}

void Mount::OnStep() {
    h += speed;
    // The sine is almost zero at 6.28, so starting over makes no visible jump. The height runs
    // between 0.5 and 2.5, and MountCollider reads its change from ScaleHeight.
    if (h > kPulsePeriod) h = 0;
    ScaleHeight = std::sin(h) + kMeanPulseHeight;
    Object().SetLocalScale({1, ScaleHeight, 1});
}

void Mover::OnStep() {
    Object().Move(kUp * spd);
    // Going down by a set distance, not to a set place, keeps whatever it rose beyond hMax, so the
    // spacing between movers holds.
    if (Object().Position().y > hMax) Object().Move(-kUp * height);
}

void RdmBldPSR::OnStart() {
    Random& random = Rng();
    const Vec3 growth{random.Range(1.0f, 2.0f), random.Range(0.8f, 1.5f), random.Range(1.0f, 2.0f)};
    Object().SetLocalScale(Object().LocalScale() * growth);
    // Multiplies the distance from the world's z 0, so a building at z 10 ends up between 10 and
    // 40.
    Object().SetPosition(Object().Position() * Vec3(1, 1, random.Range(1.0f, 4.0f)));
}

void WaterScroll::OnStart() {
    if (!WaterRenderer) WaterRenderer = Object().Get<MeshRenderer>();
}

void WaterScroll::OnFrame() {
    Material& water = WaterRenderer->OwnMaterial();
    Scroll(water, name1, scrollSpeed1);
    Scroll(water, name2, scrollSpeed2);
}

}  // namespace tw
