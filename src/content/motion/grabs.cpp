/*
 * Turns tables of grabs into recipes for air tricks. A table row says where the hands hold the
 * board, how the board is tweaked and which feet leave it. Grabbing applies these to the tucked
 * stance in a fixed order, and Holding or Combining then sets the finished shapes on the trick's
 * timeline, with looser ones between. A few shapes that fit no row are posed by hand. The recipes
 * refer to the table rows instead of copying them, so the rows have to outlive them.
 */
#include "content/motion/stances.hpp"

namespace tw::motion {
namespace {

using board::kHalfLength;
using board::kHalfWidth;

/// A hand on the board.
struct Grip {
    // A pointer to a member, so a grip can name a hand before there is a posture to apply it to.
    Posture::Hand Posture::*hand;
    // In the board's frame: +x is the toe edge, -x the heel edge, and +z points to the nose.
    Vec3 point;
    float elbow = 0;
};

constexpr auto kFrontHand = &Posture::leftHand, kBackHand = &Posture::rightHand;
// Slightly outside the board, so that the hand closes round the rim and not inside the deck.
constexpr float kEdge = kHalfWidth + 0.015f, kTip = kHalfLength + 0.01f;

constexpr Grip kIndy{kBackHand, {kEdge, 0, -0.04f}, 20};
constexpr Grip kMute{kFrontHand, {kEdge, 0, 0.06f}, 20};
constexpr Grip kMelon{kFrontHand, {-kEdge, 0, 0.06f}};
constexpr Grip kStalefish{kBackHand, {-kEdge, 0, -0.08f}};
// Raised by the kick, because the nose and the tail bend up from the flat of the deck.
constexpr Grip kNose{kFrontHand, {0, board::kKickRise, kTip}};
constexpr Grip kTail{kBackHand, {0, board::kKickRise, -kTip}};
constexpr Grip kCrail{kBackHand, {0.06f, board::kKickRise, kTip - 0.02f}, 20};
// Mirrors kCrail: the front hand reaches across to the tail, 0.02 short of the tip.
constexpr Grip kSeatbelt{kFrontHand, {0.06f, board::kKickRise, 0.02f - kTip}, 20};

/// How the legs carry the board: a shift and a turn on top of what the grip needs.
struct Tweak {
    Vec3 shift = kZero;
    Vec3 angles = kZero;
    Vec3 spine = kZero;
};

constexpr Tweak kPlain;
constexpr Tweak kNoseBone{{0.06f, -0.02f, 0.34f}, {16, 0, 0}, {0, 0, 6}};
constexpr Tweak kTailBone{{0.12f, -0.06f, -0.32f}, {-20, 18, 0}, {0, 0, -6}};
constexpr Tweak kTuckKnee{{-0.26f, 0.1f, 0}, {0, 12, -52}, {-8, 0, 0}};
constexpr Tweak kFrontsideShifty{kZero, {0, -62, 0}, {0, 22, 0}};
constexpr Tweak kBacksideShifty{kZero, {0, 62, 0}, {0, -22, 0}};
constexpr Tweak kCrossBone{{0.2f, -0.04f, 0.24f}, {20, 74, 4}, {0, -20, 0}};
constexpr Tweak kMethod{{-0.3f, 0.26f, 0}, {0, 0, -72}, {-24, 0, 0}};
constexpr Tweak kKickedMethod{{-0.34f, 0.24f, -0.06f}, {14, 58, -62}, {-20, -26, 0}};

/// A foot off the board, in the skater's frame.
struct Kick {
    Vec3 sole;
    Vec3 angles;
};

constexpr Kick kFrontPastNose{{-0.08f, 0.8f, 0.84f}, {-10, 40, -40}};
constexpr Kick kFrontToToes{{0.7f, 0.84f, 0.34f}, {-50, 70, 0}};
constexpr Kick kFrontToHeels{{-0.74f, 0.5f, 0.42f}, {60, 70, 0}};
constexpr Kick kFrontDown{{-0.52f, 0.18f, 0.12f}, {50, 70, 0}};
constexpr Kick kBackPastTail{{-0.08f, 0.72f, -0.88f}, {0, 110, 45}};
constexpr Kick kBackToHeels{{-0.82f, 0.48f, -0.24f}, {66, 95, 0}};
constexpr Kick kBackToToes{{0.62f, 0.6f, -0.3f}, {-36, 100, 0}};
constexpr Kick kBackDown{{-0.28f, 0.14f, -0.36f}, {40, 100, 0}};
constexpr Kick kBackCocked{{-0.56f, 0.98f, -0.66f}, {45, 125, 20}};
// Lets a row skip the front foot and still give the back one.
constexpr std::nullopt_t kStays = std::nullopt;

struct Grab {
    std::string_view name;
    // May be empty, for tricks where only a foot leaves the board. With two grips the order
    // matters: DoubleGrab is posed for the toe edge because kIndy comes first.
    std::vector<Grip> grips;  ///< The first one decides how the board is brought to the hand.
    Tweak tweak = kPlain;
    std::optional<Kick> frontFoot = kStays;
    std::optional<Kick> backFoot = kStays;
};

const Grab kGrabs[] = {
    {"Indy", {kIndy}},
    {"IndyNoseBone", {kIndy}, kNoseBone},
    {"IndyTailBone", {kIndy}, kTailBone},
    {"IndyTuckKnee", {kIndy}, kTuckKnee},
    {"ShiftyIndy", {kIndy}, {kZero, {0, 88, 0}, {0, -22, 0}}},
    {"CrossBone", {kIndy}, kCrossBone},
    {"Mute", {kMute}},
    {"MuteNoseBone", {kMute}, kNoseBone},
    {"MuteTailBone", {kMute}, kTailBone},
    {"MuteTuckKnee", {kMute}, kTuckKnee},
    {"ShiftyMute", {kMute}, kFrontsideShifty},
    {"Melon", {kMelon}},
    {"MelonNoseBone", {kMelon}, kNoseBone},
    {"MelonTailBone", {kMelon}, {{0.2f, -0.08f, -0.26f}, {-26, 0, 16}}},
    {"MelonTuckKnee", {kMelon}, {{-0.14f, 0.08f, 0}, {0, -16, -30}}},
    {"ShiftyMelon", {kMelon}, kBacksideShifty},
    {"Method", {kMelon}, kMethod},
    {"Tweak", {kMelon}, kKickedMethod},
    {"Stalefish", {kStalefish}},
    {"StaleNoseBone", {kStalefish}, {{0.2f, -0.08f, 0.26f}, {24, 0, 16}}},
    {"StaleTailBone", {kStalefish}, kTailBone},
    {"StaleTuckKnee", {kStalefish}, {{-0.16f, 0.1f, 0}, {0, 16, -36}}},
    {"ShiftyStale", {kStalefish}, kFrontsideShifty},
    {"NoseGrab", {kNose}},
    {"ShiftyNose", {kNose}, kBacksideShifty},
    {"TailGrab", {kTail}},
    {"ShiftyTail", {kTail}, kFrontsideShifty},
    {"Crail", {kCrail}},
    {"Seatbelt", {kSeatbelt}},
    {"DoubleGrab", {kIndy, kMelon}, {{0, 0.04f, 0}, {0, 0, -14}}},
    {"Cannonball", {kNose, kTail}, {{0, 0.06f, 0}, {30, 0, 0}, {16, 0, -12}}},

    {"FrontFoot", {}, {kZero, {-14, 0, 0}}, kFrontPastNose},
    {"BackFoot", {}, {kZero, {14, 0, 0}}, kStays, kBackPastTail},
    {"OneFoot", {kIndy}, kPlain, kFrontPastNose},
    {"OneFootFS", {kIndy}, kPlain, kFrontToHeels},
    {"OneFootTailGrab", {kTail}, kPlain, kFrontPastNose},
    {"Judo", {kMelon}, kPlain, kFrontToToes},
    {"JudoNoseGrab", {kNose}, kPlain, kFrontToToes},
    {"Madonna", {kNose}, {{0.22f, 0.04f, 0}, {-8, 16, 0}}, kFrontDown},
    {"DogPiss", {kMute}, kPlain, kStays, kBackCocked},
    {"Benihana", {kTail}, {{0.22f, 0.12f, 0.44f}, {-22, 10, 0}}, kStays, kBackDown},
    {"AirWalk", {kNose}, {{0, 0.08f, 0.1f}, {-12, 0, 0}}, kFrontToToes, kBackToHeels},
    {"TailWalk", {kTail}, {{0, 0.08f, -0.1f}, {12, 0, 0}}, kFrontToHeels, kBackToToes},
    {"NoFoot", {kIndy}, {{0.2f, 0.02f, 0}}, kFrontPastNose, kBackPastTail},
};

/// One grab and then another.
struct Combination {
    // In each row the same hand takes both grips, so it has to let go in between.
    std::string_view name;
    Grip first, second;
};

constexpr Combination kCombinations[] = {
    {"StailToIndy", kStalefish, kIndy},
    {"MuteToMelon", kMute, kMelon},
    {"CrailToTail", kCrail, kTail},
    {"SeatbeltToNose", kSeatbelt, kNose},
};

/// Brings the gripped part of the board up, and the shoulder down to it.
void Offer(Posture& p, const Grip& grip) {
    // Flips the turns of the spine, so that one set of numbers serves both hands.
    const float frontHand = grip.hand == kFrontHand ? 1 : -1;
    p.deck.y = 0.6f;
    p.hips.y = 1;
    // A grip beyond the trucks is at the nose or the tail; anything nearer the middle is on an
    // edge.
    if (std::abs(grip.point.z) > board::kTruckZ) {
        const float nose = glm::sign(grip.point.z);
        // Raises the gripped end. A nose grab pitches the board by -30, which lifts the nose, and
        // a tail grab by 30.
        p.deckAngles = {-30 * nose, -18 * nose, 0};
        p.spine.z = 12 * nose;
        // Across the body the shoulders have to turn, and the board to come round.
        if (nose != frontHand) {
            // For kCrail, the back hand at the nose, the spine turns by -46 and the board's yaw
            // becomes 24 instead of -18.
            p.spine.y = 46 * frontHand;
            p.deckAngles.y = 24 * nose;
            p.deck.x = 0.1f;
        }
    } else if (grip.point.x > 0) {
        // The positive roll lifts the toe edge towards the hand; the heel edge below needs a
        // negative one.
        p.deckAngles = {-8, -24, 14};
        p.spine += Vec3(8, 24 * frontHand, 0);
    } else {
        // Brings the board back under the heels, where the hand reaches down behind the body.
        p.deck.x = -0.1f;
        p.deckAngles = {0, 10 * frontHand, -24};
        p.hips.x = -0.06f;
        p.hipsAngles.x = 6;
        p.spine = {12, -20 * frontHand, 18 * frontHand};
    }
}

void Take(Posture& p, const Grip& grip) {
    // Keeps the hand's free position, which still counts when the grip is loosened on the way in
    // and out. Set that position before or after, but not through this call.
    p.*grip.hand = {(p.*grip.hand).free, grip.point, 1, grip.elbow};
}

Posture Grabbing(const Grab& grab) {
    Posture p = Tucked();
    if (!grab.grips.empty()) {
        // Has to come before the tweak, since Offer assigns most angles outright and would wipe
        // out what was added.
        Offer(p, grab.grips.front());
        // Only for grabs that hold the board; the others keep the arms of the tucked stance.
        p.leftHand.free = p.rightHand.free = {0.46f, 0.3f, 0.04f};
    }
    for (const Grip& grip : grab.grips) Take(p, grip);

    p.deck += grab.tweak.shift;
    p.deckAngles += grab.tweak.angles;
    p.spine += grab.tweak.spine;
    // The hips go half way with the board, and the shoulders stay.
    p.hipsAngles.y += 0.5f * grab.tweak.angles.y;
    // Turns the shoulders back against the hips. With kFrontsideShifty the board yaws by -62, the
    // hips by -31, and the spine gets 18.6 on top of the tweak's own 22.
    p.spine.y -= 0.3f * grab.tweak.angles.y;
    // Feet are placed once the deck is final, as their targets are in the skater's frame and not
    // the board's.
    if (grab.frontFoot) p.PlaceFoot(p.leftFoot, grab.frontFoot->sole, grab.frontFoot->angles);
    if (grab.backFoot) p.PlaceFoot(p.rightFoot, grab.backFoot->sole, grab.backFoot->angles);
    return WithinReach(p);
}

/// Both feet on the tail, both hands on the nose, the board upright in front.
Posture Rocket() {
    Posture p = Tucked();
    p.deck = {0, 0.84f, 0.42f};
    // A pitch of -68 stands the board nearly on end, with the nose up.
    p.deckAngles = {-68, 0, 0};
    p.hips = {0, 0.86f, -0.3f};
    p.hipsAngles = {4, 8, 0};
    p.spine = {26, -8, 0};
    p.look = {6, 0};
    p.leftFoot = OnDeck(-0.26f, 0);
    p.rightFoot = OnDeck(-0.26f, 0);
    // Both feet share one place along the tail, so they are set apart sideways to stand next to
    // each other.
    p.leftFoot.sole.x = -0.06f;
    p.rightFoot.sole.x = 0.06f;
    Take(p, {kFrontHand, {-0.07f, board::kKickRise, kTip - 0.02f}});
    Take(p, {kBackHand, {0.07f, board::kKickRise, kTip - 0.02f}});
    return WithinReach(p);
}

/// Upright and straight, arms spread, the board in one hand.
Posture Cross() {
    Posture p;
    // Takes the deck position of the tucked stance, which the shape is blended with, and leaves
    // the board's own travel to flipShift.
    p.deck = Tucked().deck;
    p.flip = {-84, 0, 0};
    // Subtracting the deck makes the first vector the place where the board ends up, whatever the
    // tucked height is.
    p.flipShift = Vec3(0.9f, 1.5f, -0.06f) - p.deck;
    p.hips.y = 1.04f;
    p.hipsAngles = {-4, 8, 0};
    p.spine = {-6, -8, 0};
    p.look = {-10, 0};
    p.PlaceFoot(p.leftFoot, {-0.06f, 0.11f, 0.04f}, {40, 0, 0});
    p.PlaceFoot(p.rightFoot, {0.06f, 0.11f, 0.04f}, {40, 0, 0});
    p.leftHand.free = {0.62f, 0.04f, 0};
    Take(p, {kBackHand, {-kEdge, 0, 0}});
    return p;
}

/// Flying flat out behind the board.
Posture Flying() {
    Posture p;
    p.deck = Tucked().deck;
    p.flip = {-24, 0, 0};
    // The same sum as in Cross, here bringing the board out ahead of the body.
    p.flipShift = Vec3(0, 1.2f, 0.92f) - p.deck;
    p.hips = {0, 1, -0.1f};
    p.hipsAngles = {64, 0, 0};
    p.spine = {-16, 0, 0};
    p.look = {4, 0};
    p.PlaceFoot(p.leftFoot, {-0.26f, 0.66f, -0.94f}, {76, 0, 0});
    p.PlaceFoot(p.rightFoot, {0.26f, 0.66f, -0.94f}, {76, 0, 0});
    Take(p, {kFrontHand, {-kEdge, 0, -0.14f}});
    Take(p, {kBackHand, {kEdge, 0, -0.14f}});
    return WithinReach(p);
}

/// On the way into or out of a shape: the hands are near the board, and feet and board part
/// sideways before the one passes the other.
Posture Near(const Posture& shape) {
    // Only 0.3 of the way to the shape, but the soles below go half way, so the feet clear the
    // board early.
    Posture p = Blend(Tucked(), shape, 0.3f);
    for (const auto foot : {&Posture::leftFoot, &Posture::rightFoot}) {
        const Vec3 onDeck = (Tucked().*foot).sole;
        (p.*foot).sole = Lerp(onDeck, (shape.*foot).sole, 0.5f);
        (p.*foot).sole.y = std::max((p.*foot).sole.y, onDeck.y);
    }
    p.flipShift = Flat(0.45f * shape.flipShift);
    // Copied whole and not blended, so the hand already aims at its final grip point; only the
    // strength of the grip is reduced.
    p.leftHand = shape.leftHand;
    p.rightHand = shape.rightHand;
    p.leftHand.grip *= 0.6f;
    p.rightHand.grip *= 0.6f;
    return p;
}

Keys Holding(const Posture& shape) {
    // The shape stays still from the peak to the pause, and the same loose pose serves for the way
    // in and out.
    return {{0.2f, Near(shape)}, {kTrickPeak, shape}, {kTrickPause, shape}, {0.8f, Near(shape)}};
}

Keys Combining(const Combination& combination) {
    // Grabbing does not read the name, so it is left blank for these temporary rows.
    const Posture first = Grabbing({"", {combination.first}}), second = Grabbing({"", {combination.second}});
    Posture between = Blend(first, second, 0.5f);
    // Half way between the two grips the blended point can lie in the middle of the deck. A weaker
    // grip and a free position out in front lead the hand round the board instead.
    between.leftHand.grip *= 0.5f;
    between.rightHand.grip *= 0.5f;
    between.leftHand.free = between.rightHand.free = {0.44f, -0.2f, 0.14f};
    // Each grab is held for a while, with the change of grip centred at 0.44.
    return {{0.23f, first},  {0.33f, first},        {0.44f, between},
            {0.55f, second}, {kTrickPause, second}, {0.8f, Near(second)}};
}

}  // namespace

Recipes GrabRecipes() {
    Recipes recipes;
    // The loop variable must stay a reference. The lambdas capture it, and a copy would be gone by
    // the time one of them runs after the loop.
    for (const Grab& grab : kGrabs) {
        recipes.push_back(AirTrick(grab.name, [&grab] { return Holding(Grabbing(grab)); }));
    }
    for (const Combination& combination : kCombinations) {
        recipes.push_back(AirTrick(combination.name, [&combination] { return Combining(combination); }));
    }
    // These shapes need no table row, so their lambdas capture nothing.
    recipes.push_back(AirTrick("RocketAir", [] { return Holding(Rocket()); }));
    recipes.push_back(AirTrick("ChristAir", [] { return Holding(Cross()); }));
    recipes.push_back(AirTrick("SuperDude", [] { return Holding(Flying()); }));
    return recipes;
}

}  // namespace tw::motion
