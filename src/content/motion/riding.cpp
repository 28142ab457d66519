/*
 * Makes the keys of the clips for riding, from pushing and turning to manuals, landings and lying
 * down. The functions take a base stance by value, change their own copy and return it as keys,
 * often through Swaying. Feet are stored in the deck's frame, so tilting the deck carries them
 * along, while hips are set in the skater's frame and must be moved to suit. RidingRecipes ties
 * the functions to names, lengths and events.
 */
#include "content/motion/stances.hpp"

namespace tw::motion {
namespace {

/// `side` is 1 for a right turn, on the toes, and -1 for a left turn, on the heels.
Keys Carve(float side, float depth) {
    Posture p = Riding(depth);
    const Vec3 innerWheels{side * board::kHalfWidth, -board::kDeckHeight, 0};
    // Leans the board about the wheels on the inside of the turn. Turned about the deck's own
    // middle, it would push them into the ground.
    p.RestDeck(innerWheels, {0, side * 5, -side * 6}, AtRest(innerWheels));
    // The hips move to the inside: by 0.182 at a depth of 0.3, by 0.204 at 0.85.
    p.hips += Vec3(side * (0.17f + 0.04f * depth), -0.03f, 0);
    p.hipsAngles += Vec3(side > 0 ? 8 : -4, side * 10, 0);
    p.spine += Vec3(side > 0 ? 2 : -3, side * 16, 0);
    p.look.y += side * 24;
    p.leftHand.free = side > 0 ? Vec3(0.46f, -0.22f, -0.02f) : Vec3(0.44f, -0.38f, 0.04f);
    p.rightHand.free = side > 0 ? Vec3(0.3f, -0.46f, 0.22f) : Vec3(0.3f, -0.16f, 0.42f);
    return Swaying(p, 0.8f);
}

/// One moment of the push: the back foot's sole and how far its heel is lifted, how low the standing
/// leg sinks, and how far the front arm has swung forward.
Posture Pushing(float footY, float footZ, float heel, float sink, float swing) {
    Posture p;
    p.hips = {0.04f, 0.99f - 0.2f * sink, 0.07f + 0.12f * footZ};
    // The hips open as the foot trails: at a `footZ` of -0.68 they yaw to 31, while the last term
    // of the spine's twist takes 11 of that back.
    p.hipsAngles = {8 + 18 * sink, 16 - 22 * footZ, 0};
    p.spine = {6 + 10 * sink, -8 + 14 * swing + 16 * footZ, 0};
    p.look = {6, 0};
    p.leftFoot = OnDeck(0.15f, 14);
    // The ground does not move with the deck, so this foot is given in the skater's frame, where a
    // `footY` of 0 is the ground.
    p.PlaceFoot(p.rightFoot, {0.2f, footY, footZ}, {heel, 10, 0});
    p.leftHand.free = {0.14f, -0.46f + 0.08f * swing, 0.06f + 0.32f * swing};
    p.rightHand.free = {0.16f, -0.46f - 0.06f * swing, 0.1f - 0.32f * swing};
    // The numbers above only sketch the hips; this shifts them until both legs reach.
    return WithinReach(p);
}

// The foot is down from 0.16 to 0.32. Both keys have the same height, so the curve between them
// stays flat and the sole neither sinks nor lifts while it sweeps back. The last key leads round
// to the first.
Keys Push() {
    return {{0, Pushing(0.2f, 0.22f, 6, 0.15f, 0.5f)},     {0.16f, Pushing(0, 0.36f, 0, 0.75f, 1)},
            {0.32f, Pushing(0, -0.04f, 0, 0.9f, 0.1f)},    {0.48f, Pushing(0.07f, -0.52f, 36, 1, -0.8f)},
            {0.64f, Pushing(0.36f, -0.68f, 72, 0.7f, -1)}, {0.83f, Pushing(0.24f, -0.26f, 42, 0.25f, -0.3f)}};
}

/// Balancing on the back wheels.
Posture Wheelie(float pitch) {
    Posture p = Riding(0.25f);
    // A positive `pitch` raises the nose, and the back wheels stay where they are.
    p.RestDeck(kBackWheels, {-pitch, 0, 0}, AtRest(kBackWheels));
    p.hips = {-0.07f, 0.93f, -0.22f};
    p.spine.z = 9;
    p.leftFoot = OnDeck(0.2f, 60);
    p.rightFoot = OnDeck(-0.33f, 90);
    p.leftHand.free = {0.55f, -0.14f, 0.12f};
    p.rightHand.free = {0.53f, -0.06f, 0.14f};
    p.look = {14, 12};
    return p;
}

Keys Manual(bool isOnNose) {
    Keys keys = Swaying(Wheelie(17), 3);
    // The lines below reach for keys 1 and 3, so Swaying must return at least four. They rock the
    // board to 21 and 14 degrees, on either side of the 17 it starts from.
    keys[1].posture.RestDeck(kBackWheels, {-21, 0, 0}, AtRest(kBackWheels));
    keys[3].posture.RestDeck(kBackWheels, {-14, 0, 0}, AtRest(kBackWheels));
    if (!isOnNose) return keys;
    for (Key& key : keys) {
        // Comes after the rocking, so that the tilted decks are reversed too. The twist is changed
        // by an amount and keeps its sway; the yaw of the hips and the look are replaced.
        key.posture = Reversed(key.posture);
        key.posture.hipsAngles.y = 82;
        key.posture.spine.y -= 30;
        key.posture.look = {22, 16};
    }
    return keys;
}

Keys TailScrape() {
    Posture p = Wheelie(33);
    // With the nose this high, the hips sit lower and further back than in a manual.
    p.hips = {-0.09f, 0.85f, -0.36f};
    p.leftHand.free = {0.46f, -0.26f, 0.2f};
    p.rightHand.free = {0.4f, -0.36f, 0.1f};
    return Swaying(p, 0.7f);
}

/// Frontside: the board swings across, and the skater sits back against the slide.
Keys Powerslide() {
    Posture p = Riding(0.7f);
    p.deck.z = 0.2f;
    p.deckAngles = {0, -78, 0};
    p.hips = {0, 0.68f, -0.22f};
    p.hipsAngles = {2, 14, 0};
    p.spine = {18, 26, -8};
    p.look = {12, 0};
    // These yaws add to the deck's -78: 72 leaves the front foot at about -6 and 96 the back one
    // at 18, so both point roughly the way the skater rolls.
    p.leftFoot = OnDeck(0.24f, 72);
    p.rightFoot = OnDeck(-0.27f, 96);
    p.leftHand.free = {0.42f, 0.02f, 0.34f};
    p.rightHand.free = {0.42f, -0.38f, -0.16f};
    return Swaying(p, 1);
}

Keys Crouch(bool isNollie) {
    Posture p = Crouched();
    if (isNollie) {
        p = Reversed(p);
        // Set after Reversed, which would otherwise change these values as well.
        p.spine.y = -14;
        p.look = {30, 40};
    }
    return {{0, Blend(Riding(0.4f), p, 0.5f)}, {1, p}};
}

Keys Landing(float depth) {
    Posture touching = Blend(Airborne(), Riding(0.5f), 0.5f);
    // Blending mixes the deck's place and angles separately, which need not leave the wheels on
    // the ground. This keeps the mixed angles and puts the back wheels down again.
    touching.RestDeck(kBackWheels, touching.deckAngles, AtRest(kBackWheels));
    Posture lowest = Riding(depth);
    lowest.look.x = 30 * depth;
    lowest.leftHand.free = {0.42f, -0.38f, 0.1f};
    lowest.rightHand.free = {0.34f, -0.46f, 0.16f};
    // Only the full landing sinks this much further. A depth of 0.75 skips it, pitches the look to
    // 22.5 and rises to a riding depth of about 0.34.
    if (depth >= 1) {
        lowest.hips.y -= 0.12f;
        lowest.spine.x += 12;
    }
    return {{0, touching}, {0.35f, lowest}, {1, Riding(0.45f * depth)}};
}

/// Coming down from a trick that has taken some doing: lower, with the arms sinking.
Posture Spent() {
    Posture p = Airborne();
    p.spine.x += 8;
    p.leftHand.free.y -= 0.12f;
    p.rightHand.free = {0.42f, -0.34f, 0.18f};
    return p;
}

Posture Lying() {
    Posture p;
    p.hips = {0, 0.23f, 0.16f};
    p.hipsAngles = {-90, 0, 0};
    p.spine = {10, 0, 0};
    // The look does not count from the chest, which lies at -90 + 10 = -80, so -48 lifts the head
    // by 32 degrees.
    p.look = {-48, 0};
    p.leftFoot = {{-0.07f, 0.17f, 1.07f}, {-62, 0, 0}};
    p.rightFoot = {{0.07f, 0.17f, 1.07f}, {-62, 0, 0}};
    // Hands folded on the belly.
    p.leftHand = {.free = {-0.15f, 0.11f, 0.3f}, .elbow = 55};
    // A negative first number reaches inward across the body. The hands differ a little in height
    // and reach, so they do not lie in the same spot.
    p.rightHand = {.free = {-0.15f, 0.13f, 0.25f}, .elbow = 55};
    return p;
}

Posture SittingOnBoard() {
    Posture p;
    p.hips = {0, 0.27f, -0.12f};
    p.hipsAngles = {-24, 10, 0};
    // Against the hips' -24 this brings the chest to 6, nearly upright.
    p.spine = {30, 0, 0};
    p.leftFoot = {{-0.07f, 0.1f, 0.5f}, {-20, 0, 0}};
    p.rightFoot = {{0.08f, 0.06f, 0.4f}, {-14, 14, 0}};
    p.leftHand.free = p.rightHand.free = {0.2f, -0.3f, 0.32f};
    return p;
}

Keys LieDown() {
    // Ends in the posture that GetUp starts from and that "coffin" holds, so the three join
    // without a jump.
    return {{0, Riding(0.9f)}, {0.5f, SittingOnBoard()}, {1, Lying()}};
}

Keys GetUp() {
    return {{0, Lying()}, {0.35f, SittingOnBoard()}, {0.7f, Riding(1)}, {1, Riding(0.4f)}};
}

}  // namespace

Recipes RidingRecipes() {
    return {
        {"IdleHigh", 3.2f, kLoop, [] { return Swaying(Riding(0), 1); }},
        {"IdleMiddle", 2.4f, kLoop, [] { return Swaying(Riding(0.35f), 1.2f); }},
        {"IdleLow", 1.6f, kLoop, [] { return Swaying(Riding(0.75f), 1.2f); }},
        // The kick comes within 0.3 s, the shortest that a push can last.
        {"Push", 0.85f, kLoop, Push, {{0.3f, "PushKick"}}},
        {"TurnRight", 1.6f, kLoop, [] { return Carve(1, 0.3f); }},
        {"TurnLeft", 1.6f, kLoop, [] { return Carve(-1, 0.3f); }},
        {"TurnLowRight", 1.2f, kLoop, [] { return Carve(1, 0.85f); }},
        {"TurnLowLeft", 1.2f, kLoop, [] { return Carve(-1, 0.85f); }},
        {"BrakeTail", 0.5f, kLoop, TailScrape},
        {"BrakeSlide", 0.4f, kLoop, Powerslide},
        {"Crouch", 0.4f, kHold, [] { return Crouch(false); }},
        {"CrouchNollie", 0.45f, kHold, [] { return Crouch(true); }},
        // Short, because a demonstrated trick may land only when these are nearly through.
        {"Air", 0.2f, kHold,
         [] {
             // One key is enough: PostureAt finds the same posture on both sides of any time and
             // stands still.
             return Keys{{0, Airborne()}};
         }},
        {"PoseTired", 0.2f, kHold,
         [] {
             return Keys{{0, Spent()}};
         }},
        {"Rand", 0.45f, kHold, [] { return Landing(1); }, {{0.9f, "RandingEnd"}}},
        {"RandShort", 0.28f, kHold, [] { return Landing(0.75f); }, {{0.9f, "RandingEnd"}}},
        {"Manual", 1.5f, kLoop, [] { return Manual(false); }},
        {"NoseManual", 1.5f, kLoop, [] { return Manual(true); }},
        {"Coffin", 0.45f, kHold, LieDown},
        {"CoffinReturn", 0.5f, kHold, GetUp, {{0.95f, "CoffinEnd"}}},
        // The coffin tricks' own motion name.
        {"coffin", 1, kHold,
         [] {
             return Keys{{0, Lying()}};
         }},
    };
}

}  // namespace tw::motion
