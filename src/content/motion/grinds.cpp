#include "content/motion/stances.hpp"

// The skater's root runs along the top of the rail, and the rules turn it across for a slide.
namespace tw::motion {
namespace {

constexpr float kHangerY = -0.085f, kUndersideY = -0.014f;
constexpr float kKickZ = 0.33f;

constexpr Vec3 kBackTruck{0, kHangerY, -board::kTruckZ};
constexpr Vec3 kFrontTruck{0, kHangerY, board::kTruckZ};
constexpr Vec3 kUnderTail{0, kUndersideY + board::KickAt(kKickZ), -kKickZ};
constexpr Vec3 kUnderNose{0, kUndersideY + board::KickAt(kKickZ), kKickZ};
/// The 50-50 on both hangers and the board slide on the deck share a clip, which splits the difference.
constexpr Vec3 kBetweenTrucks{0, -0.065f, 0};

struct Grind {
    std::string_view name;
    Vec3 contact;  ///< The point of the board that is on the rail.
    Vec3 angles;
    float frontFoot, backFoot;
    Vec3 flip = kZero;
};

constexpr Grind kGrinds[] = {
    {"Grind", kBetweenTrucks, kZero, 0.23f, -0.25f},
    {"GrindTail", kUnderTail, {-4, 0, 0}, 0.17f, -kKickZ},
    {"GrindNose", kUnderNose, {4, 0, 0}, kKickZ, -0.17f},
    {"GrindTail_NoseUp", kBackTruck, {-24, 0, 0}, 0.19f, -kKickZ},
    {"GrindTail_NoseDown", kBackTruck, {15, 20, 0}, 0.25f, -0.26f},
    {"GrindNose_TailUp", kFrontTruck, {22, 0, 0}, kKickZ, -0.18f},
    {"GrindNose_TailDown", kFrontTruck, {-15, 20, 0}, 0.25f, -0.26f},
    // Upside down on the tip of the tail; on its side; upside down and across.
    {"GrindCasper", {0, -board::kKickRise, -board::kHalfLength}, {-24, 0, 0}, 0.2f, -kKickZ, {0, 0, 180}},
    {"GrindPrimo", {0, -2 * board::kHalfWidth, 0}, kZero, 0.23f, -0.23f, {0, 0, 90}},
    {"GrindDark", kZero, {0, -70, 0}, kKickZ, -kKickZ, {0, 0, 180}},
};

/// The feet find what there is to stand on when the grip tape is not on top.
void StandOnUpturnedBoard(Posture& p, const Grind& grind) {
    p.flip = grind.flip;
    if (grind.flip.z < 180) {
        p.flipShift = {-0.04f, -board::kHalfWidth, 0};
        return;
    }
    for (Posture::Foot* foot : {&p.leftFoot, &p.rightFoot}) {
        foot->sole.y = -foot->sole.y - kUndersideY;
        foot->angles.z = -foot->angles.z;
    }
    // In a casper the front foot holds the board up from below.
    if (grind.angles.x < 0) p.leftFoot.sole = {-0.13f, -0.075f, grind.frontFoot};
}

Keys Grinding(const Grind& grind) {
    Posture p = Riding(0.5f);
    p.RestDeck(grind.contact, grind.angles, kZero);
    p.leftFoot = OnDeck(grind.frontFoot, 66);
    p.rightFoot = OnDeck(grind.backFoot, 92);
    if (grind.flip != kZero) StandOnUpturnedBoard(p, grind);

    // The weight is over the rail, and the shoulders lean the other way over the free end.
    const float overhang = -grind.contact.z;
    p.hips = FromEuler({0, grind.angles.y, 0}) * Vec3(-0.11f, 0.7f + 0.5f * p.deck.y, 0.22f * overhang);
    p.hipsAngles.y += 0.7f * grind.angles.y;
    p.spine.z += 26 * overhang;
    p.look = {24, 20};
    p.leftHand.free = {0.54f, -0.14f - 0.3f * overhang, 0.08f};
    p.rightHand.free = {0.5f, -0.06f + 0.4f * overhang, 0.18f};
    return Swaying(WithinReach(p), 2.4f);
}

}  // namespace

Recipes GrindRecipes() {
    Recipes recipes;
    for (const Grind& grind : kGrinds) {
        recipes.push_back({grind.name, 1.1f, kLoop, [&grind] { return Grinding(grind); }});
    }
    return recipes;
}

}  // namespace tw::motion
