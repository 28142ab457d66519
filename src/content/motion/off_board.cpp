#include "content/motion/stances.hpp"

// On foot the skater faces +z, and the deck's frame lies on the ground.
namespace tw::motion {
namespace {

/// Hangs the board from the right hand, by its edge, with its art outward.
void Carry(Posture& p, Vec3 hand, float pitch) {
    p.rightHand = {.hold = {board::kHalfWidth, 0, 0}, .grip = 1};
    p.flip = {pitch, 0, 90};
    p.flipShift = hand - FromEuler(p.flip) * p.rightHand.hold;
}

Posture Standing() {
    Posture p;
    p.deck = kZero;
    p.hips.y = 0.915f;
    p.spine = {3, 0, 0};
    p.leftFoot = {{-0.14f, 0, 0.08f}, {0, -12, 0}};
    p.rightFoot = {{0.13f, 0, 0.02f}, {0, 12, 0}};
    p.leftHand.free = {0.1f, -0.58f, 0.07f};
    Carry(p, {0.29f, 0.78f, 0.05f}, -10);
    return p;
}

/// One foot's way through a stride, from the moment when it lands: height, reach, and lift of the heel.
constexpr std::array<Vec3, 8> kStride{{{0.02f, 0.4f, -10},
                                       {0, 0.02f, 0},
                                       {0.1f, -0.42f, 42},
                                       {0.38f, -0.66f, 85},
                                       {0.52f, -0.48f, 100},
                                       {0.42f, -0.08f, 62},
                                       {0.36f, 0.36f, 18},
                                       {0.2f, 0.6f, -14}}};

/// Step 0 is the landing of the left foot, step 4 that of the right.
Posture Striding(size_t step) {
    constexpr std::array<float, 4> kBounce{0.87f, 0.83f, 0.88f, 0.93f};
    const auto foot = [](size_t at, float x) {
        const Vec3 way = kStride[at % kStride.size()];
        return Posture::Foot{{x, way.x, way.y}, {way.z, 0, 0}};
    };
    const float leftLeads = std::cos(2 * kPi * (static_cast<float>(step) + 1) / kStride.size());

    Posture p = Standing();
    p.hips = {0, kBounce[step % kBounce.size()], 0};
    p.hipsAngles = {12, 10 * leftLeads, 0};
    p.spine = {7, -22 * leftLeads, 0};
    p.look = {4, 0};
    p.leftFoot = foot(step, -0.08f);
    p.rightFoot = foot(step + 4, 0.08f);
    p.leftHand.free = {0.08f, -0.33f - 0.1f * leftLeads, 0.08f - 0.3f * leftLeads};
    Carry(p, {0.33f, p.hips.y - 0.02f, 0.1f + 0.2f * leftLeads}, -8 - 16 * leftLeads);
    return p;
}

Keys Run() {
    Keys keys;
    for (size_t step = 0; step < kStride.size(); ++step) {
        keys.push_back({static_cast<float>(step) / kStride.size(), Striding(step)});
    }
    return keys;
}

/// Marking time while the rules turn the skater: `side` is 1 to the right.
Keys TurnOnSpot(float side) {
    Posture p = Standing();
    p.spine.y = side * 14;
    p.look.y = side * 35;
    p.hips.y -= 0.015f;
    Keys keys{{0, p}, {0.25f, p}, {0.5f, p}, {0.75f, p}};
    for (Posture::Foot* lifted : {&keys[1].posture.leftFoot, &keys[3].posture.rightFoot}) {
        lifted->sole.y = 0.11f;
        lifted->angles += Vec3(16, side * 20, 0);
    }
    return keys;
}

Posture Squatting(float depth) {
    Posture p = Standing();
    p.hips += Vec3(0, -0.3f, -0.12f) * depth;
    p.hipsAngles.x = 26 * depth;
    p.spine.x = 18 * depth;
    p.leftHand.free = {0.28f, -0.4f, 0.24f};
    Carry(p, {0.38f, 0.8f - 0.28f * depth, 0.16f}, -10);
    return p;
}

Keys Leap() {
    Posture top = Standing();
    top.hips.y = 0.98f;
    top.hipsAngles.x = 8;
    top.spine.x = 14;
    top.leftFoot = {{-0.11f, 0.52f, 0.3f}, {20, 0, 0}};
    top.rightFoot = {{0.11f, 0.5f, -0.26f}, {75, 0, 0}};
    top.leftHand.free = {0.5f, 0.1f, -0.1f};
    Carry(top, {0.6f, 1.14f, 0.2f}, -24);
    return {{0, Striding(2)}, {kTrickPeak, top}, {kTrickPause, top}, {1, Blend(top, Squatting(0.2f), 0.85f)}};
}

/// Stamps on the tail, catches the board and is off.
Keys StepOff() {
    Posture catching = Squatting(0.5f);
    catching.hipsAngles.y = 30;
    Carry(catching, {0.34f, 0.66f, 0.22f}, -50);
    return {{0, Riding(0.3f)}, {0.45f, catching}, {0.9f, Striding(0)}};
}

Keys StepOn() {
    Posture hop = Airborne();
    hop.hipsAngles.y = 50;
    return {{0, Standing()}, {0.55f, hop}, {1, Riding(0.6f)}};
}

/// For the menus: the board stands on its tail and shows its art, under a hand on its nose. The
/// skater faces +x, as when riding, for that is where the menus' camera stands.
Keys ShowOff() {
    Posture p = Standing();
    p.deckAngles.y = p.look.y = 90;
    p.hips = {0, 0.922f, 0.035f};
    p.hipsAngles = {0, 84, -4};
    p.spine = {0, 8, 6};
    p.leftFoot = {{-0.12f, 0, 0.03f}, {0, -14, 0}};
    p.rightFoot = {{0.17f, 0, 0.1f}, {0, 24, 0}};
    p.leftHand = {.free = {0.03f, -0.38f, 0.03f}, .elbow = 62};
    p.rightHand = {.hold = {0, board::kKickRise, board::kHalfLength + 0.02f}, .grip = 1};
    p.flip = {-84, 12, 0};
    p.flipShift = {0.4f, board::kHalfLength + 0.005f, 0.18f};
    return Swaying(p, 0.6f);
}

/// The rides hold this clip still: at 0.2 in the cart, at 0.8 in the roller coaster. The skater sits
/// on the board, which lies on the root.
Keys RideAlong() {
    Posture steering;
    steering.hips = {0, 0.24f, -0.1f};
    steering.hipsAngles = {-14, 0, 0};
    steering.spine = {16, 0, 0};
    steering.leftFoot = {{-0.16f, -0.07f, 0.56f}, {-16, -6, 0}};
    steering.rightFoot = {{0.16f, -0.07f, 0.56f}, {-16, 6, 0}};
    steering.leftHand.free = steering.rightHand.free = {0.02f, -0.1f, 0.5f};

    Posture cheering = steering;
    cheering.spine.x = 4;
    cheering.look.x = -12;
    cheering.leftHand.free = cheering.rightHand.free = {0.26f, 0.52f, 0.12f};
    return {{0.4f, steering}, {0.6f, cheering}};
}

}  // namespace

Recipes OffBoardRecipes() {
    constexpr float kStrideSeconds = 0.52f;
    return {
        {"RunStart", 0.4f, kHold, StepOff},
        {"Running", kStrideSeconds, kLoop, Run},
        {"Running2", kStrideSeconds, kLoop, Run},
        {"RunWait", 3, kLoop, [] { return Swaying(Standing(), 0.8f); }},
        {"RunTurnRight", 0.5f, kLoop, [] { return TurnOnSpot(1); }},
        {"RunTurnLeft", 0.5f, kLoop, [] { return TurnOnSpot(-1); }},
        {"RunJump", 0.7f, kHold, Leap, {{kTrickPause, "PauseTrick"}}},
        {"RunRand",
         0.3f,
         kHold,
         [] {
             return Keys{{0, Squatting(0.3f)}, {0.4f, Squatting(1)}, {1, Squatting(0.3f)}};
         },
         {{0.9f, "RunRandingEnd"}}},
        {"RunEnd", 0.4f, kHold, StepOn, {{0.95f, "RunEnd"}}},
        {"Pose", 4, kLoop, ShowOff},
        {"AmuseMove", 1, kHold, RideAlong},
    };
}

}  // namespace tw::motion
