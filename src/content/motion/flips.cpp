#include "content/motion/stances.hpp"

namespace tw::motion {
namespace {

// Whole turns of the board. A kick flip lifts the toe edge first; a backside shove-it swings the tail
// behind the heels; end over end, the nose rises unless it dives.
constexpr Vec3 kKick{0, 0, 360}, kHeel{0, 0, -360};
constexpr Vec3 kBackside{0, 360, 0}, kFrontside{0, -360, 0};
constexpr Vec3 kNoseOver{-360, 0, 0}, kNoseUnder{360, 0, 0};

/// What the feet and hands do while the board turns.
enum class Footwork {
    Scoop,      ///< The back foot swings the tail round.
    Flick,      ///< The front foot leaves by the corner of the nose that the flip calls for.
    Straddle,   ///< The same, with the legs wide: the board stands up between them.
    BackWrap,   ///< The board rolls round the back foot.
    FrontWrap,  ///< The board rolls round the front foot.
    Under,      ///< The front foot goes below the board and kicks it over.
    Casper,     ///< The front foot catches the board upside down and throws it back.
    DarkCatch,  ///< Both feet stand on the underside for a moment.
    NoseFinger,
    TailFinger,
};

struct Flip {
    std::string_view name;
    Vec3 turn;
    Footwork footwork;
    std::optional<Vec3> halfway = {};  ///< If the turn is not an even one.
};

const Flip kFlips[] = {
    {"KickFlip", kKick, Footwork::Flick},
    {"KickFlipDouble", 2.0f * kKick, Footwork::Flick},
    {"KickFlipTriple", 3.0f * kKick, Footwork::Flick},
    {"KickFlipQuad", 4.0f * kKick, Footwork::Flick},
    {"HeelFlip", kHeel, Footwork::Flick},
    {"HeelFlipDouble", 2.0f * kHeel, Footwork::Flick},
    {"HeelFlipTriple", 3.0f * kHeel, Footwork::Flick},
    {"HeelFlipQuad", 4.0f * kHeel, Footwork::Flick},
    {"PopShoveit", 0.5f * kBackside, Footwork::Scoop},
    {"PopShoveitFS", 0.5f * kFrontside, Footwork::Scoop},
    {"PopShoveit360", kBackside, Footwork::Scoop},
    {"PopShoveitFS360", kFrontside, Footwork::Scoop},
    {"VarialKickFlip", 0.5f * kBackside + kKick, Footwork::Flick},
    {"VarialHeelFlip", 0.5f * kFrontside + kHeel, Footwork::Flick},
    {"NightmareFlip", 0.5f * kBackside + 2.0f * kKick, Footwork::Flick},
    {"360Flip", kBackside + kKick, Footwork::Flick},
    {"360DoubleFlip", kBackside + 2.0f * kKick, Footwork::Flick},
    {"LaserFlip", kFrontside + kHeel, Footwork::Flick},
    {"HardFlip", 0.5f * kFrontside + kKick, Footwork::Straddle, Vec3(-62, -90, 180)},
    {"InwardHeelFlip", 0.5f * kBackside + kHeel, Footwork::Straddle, Vec3(-50, 90, -180)},
    {"360HardFlip", kFrontside + kKick, Footwork::Straddle, Vec3(-42, -180, 180)},
    {"360InwardHeelFlip", kBackside + kHeel, Footwork::Straddle, Vec3(-36, 180, -180)},
    {"ForwardFlip", 0.5f * (kNoseUnder + kKick), Footwork::Straddle},
    {"DragonFlip", 0.5f * (kNoseUnder + kKick + kBackside), Footwork::Straddle},
    {"MonsterFlip", kNoseOver + kKick, Footwork::Straddle},
    {"Impossible", kNoseOver, Footwork::BackWrap},
    {"FrontFootImpossible", kNoseUnder, Footwork::FrontWrap},
    {"UnderFlip", kKick, Footwork::Under, Vec3(0, 0, 30)},
    {"UnderHeelFlip", kHeel, Footwork::Under, Vec3(0, 0, -30)},
    {"PopShoveitUnderFlip", 0.5f * kBackside + kKick, Footwork::Under, Vec3(0, 170, 0)},
    {"HospitalFlip", 0.5f * kBackside, Footwork::Casper, Vec3(-18, 20, 175)},
    {"KickFlipDarkCatch", kKick, Footwork::DarkCatch},
    {"HeelFlipDarkCatch", kHeel, Footwork::DarkCatch},
    {"FingerFlip", kKick, Footwork::NoseFinger, Vec3(0, 0, 60)},
    {"FingerFlipTail", kHeel, Footwork::TailFinger, Vec3(0, 0, -60)},
};

// The board leaves the feet, is half way, and is caught just before the pause.
constexpr float kLaunch = 0.15f, kHalfway = 0.37f, kCatch = 0.6f;

/// The front foot drags up the grip tape and levels the board.
Posture Rising() {
    Posture p = Blend(Popped(), Tucked(), 0.55f);
    p.deckAngles.x = -24;
    return p;
}

/// With both feet clear of a board that turns below them.
Posture Hovering() {
    Posture p = Tucked();
    p.deck.y = 0.38f;
    p.hips.y = 1.04f;
    p.leftFoot.sole += Vec3(0, 0.2f, 0.04f);
    p.rightFoot.sole += Vec3(0, 0.2f, -0.02f);
    p.leftFoot.angles.x = p.rightFoot.angles.x = 12;
    p.flipPivot = {0, -0.035f, 0};
    p.deckAngles.x = 0;
    return p;
}

void FlickFrontFoot(Posture& p, Vec3 turn) {
    const bool isKick = turn.z > 0;
    p.leftFoot = isKick ? Posture::Foot{{-0.3f, 0.24f, 0.6f}, {32, 34, 0}}
                        : Posture::Foot{{0.3f, 0.26f, 0.56f}, {-30, 78, 0}};
    // The more turns, the harder the flick and the higher the arms.
    const float effort = std::abs(turn.z) / 360 - 1;
    p.leftFoot.sole.y += 0.05f * effort;
    p.leftHand.free = isKick ? Vec3(0.44f, -0.3f, 0.26f) : Vec3(0.52f, 0.2f, -0.08f);
    p.rightHand.free = isKick ? Vec3(0.48f, 0.24f, -0.16f) : Vec3(0.46f, -0.2f, 0.24f);
    p.leftHand.free.y += 0.08f * effort;
    p.rightHand.free.y += 0.05f * effort;
    p.spine.x += isKick ? 4 : -8;
}

void ScoopBackFoot(Posture& p, Vec3 turn) {
    const float backside = turn.y / 360;
    p.rightFoot.sole.x -= 0.3f * backside;
    p.rightFoot.angles.x += 24 * backside;
    p.spine.y -= 26 * backside;
}

/// `end` is 1 for the front foot and the nose, -1 for the back foot and the tail.
void WrapRound(Posture& p, float end) {
    Posture::Foot& axle = end > 0 ? p.leftFoot : p.rightFoot;
    Posture::Foot& other = end > 0 ? p.rightFoot : p.leftFoot;
    axle = {{-0.06f, -0.02f, 0.16f * end}, {24, 90, 0}};
    other = {{-0.2f, 0.42f, -0.46f * end}, {20, 90 + 20 * end, 0}, 15};
    p.flipPivot = {0, 0.04f, 0.1f * end};
    p.flipShift = {0.14f, -0.02f, 0};
    p.hips.x -= 0.06f;
}

void FlipByHand(Posture& p, float end) {
    Posture::Hand& hand = end > 0 ? p.leftHand : p.rightHand;
    hand.hold = {0, board::kKickRise, end * board::kHalfLength};
    hand.grip = 1;
    p.deck += Vec3(0.1f, 0.1f, 0);
    p.deckAngles.x = -22 * end;
    p.PlaceFoot(p.leftFoot, {-0.2f, 0.66f, 0.1f}, {30, 75, 0});
    p.PlaceFoot(p.rightFoot, {-0.2f, 0.66f, -0.2f}, {30, 95, 0});
    p.flipPivot = kZero;
}

Posture Halfway(const Flip& flip) {
    Posture p = Hovering();
    p.flip = flip.halfway.value_or(0.52f * flip.turn);
    ScoopBackFoot(p, flip.turn);
    switch (flip.footwork) {
        case Footwork::Scoop:
            p.leftFoot.sole.y -= 0.06f;
            p.rightFoot.sole.y -= 0.06f;
            break;
        case Footwork::Flick: FlickFrontFoot(p, flip.turn); break;
        case Footwork::Straddle:
            FlickFrontFoot(p, flip.turn);
            p.leftFoot.sole += Vec3(0, 0.1f, -0.02f);
            p.rightFoot.sole += Vec3(-0.08f, 0.1f, -0.22f);
            p.flipShift = {0.1f, -0.08f, 0};
            break;
        case Footwork::BackWrap: WrapRound(p, -1); break;
        case Footwork::FrontWrap: WrapRound(p, 1); break;
        case Footwork::Under:
            p.leftFoot = {{0, -0.11f, 0.32f}, {flip.turn.z > 0 ? -24 : 0, 76, 0}};
            p.flipShift = {0.18f, 0.05f, 0};
            break;
        case Footwork::Casper:
            p.leftFoot = {{-0.02f, -0.06f, 0.26f}, {-12, 70, 0}};
            p.flipShift = {0.15f, 0.04f, 0};
            break;
        case Footwork::DarkCatch:
            p.flip = 0.5f * flip.turn;
            p.flipPivot = kZero;
            p.leftFoot = {{0, 0.01f, 0.33f}, {0, 76, 0}};
            p.rightFoot = {{0, 0.01f, -0.33f}, {0, 96, 0}};
            break;
        case Footwork::NoseFinger: FlipByHand(p, 1); break;
        case Footwork::TailFinger: FlipByHand(p, -1); break;
    }
    return WithinReach(p);
}

/// Upside down under both feet, with a hop before and after.
Keys DarkCatchKeys(const Flip& flip, const Posture& standing) {
    Posture flicking = Hovering(), hopping = Hovering();
    FlickFrontFoot(flicking, flip.turn);
    flicking = Blend(Hovering(), flicking, 0.6f);
    flicking.flip = 0.25f * flip.turn;
    hopping.flip = 0.75f * flip.turn;
    return {{0.23f, flicking}, {0.31f, standing}, {0.43f, standing}, {0.52f, hopping}};
}

Keys FlipKeys(const Flip& flip) {
    const Posture launched = Rising(), halfway = Halfway(flip);
    Posture caught = Tucked();
    caught.flip = flip.turn;

    // The feet get out of the way faster than the board turns, and come back at the last moment.
    const auto apart = [&](const Posture& end) {
        Posture p = Blend(halfway, end, 0.2f);
        p.flip = Lerp(halfway.flip, end.flip, 0.55f);
        return p;
    };
    Keys keys = flip.footwork == Footwork::DarkCatch
                    ? DarkCatchKeys(flip, halfway)
                    : Keys{{0.25f, apart(launched)}, {kHalfway, halfway}, {0.49f, apart(caught)}};
    if (flip.footwork == Footwork::Under || flip.footwork == Footwork::Casper) {
        // The foot goes round the heel edge on its way below the board and back.
        keys.front().posture.leftFoot.sole = keys.back().posture.leftFoot.sole = {-0.2f, 0.12f, 0.36f};
    }
    keys.insert(keys.begin(), {kLaunch, launched});
    keys.insert(keys.end(), {{kCatch, caught}, {0.68f, caught}});
    return keys;
}

Keys Ollie() {
    Posture boned = Tucked();
    boned.deck += Vec3(0, 0.03f, 0.1f);
    boned.deckAngles.x = 9;
    boned.leftFoot = OnDeck(0.28f, 62);
    return {{kLaunch, Rising()}, {kTrickPeak, boned}, {kTrickPause, Tucked()}};
}

}  // namespace

Recipes FlipRecipes() {
    Recipes recipes{AirTrick("Ollie", Ollie)};
    for (const Flip& flip : kFlips)
        recipes.push_back(AirTrick(flip.name, [&flip] { return FlipKeys(flip); }));
    return recipes;
}

}  // namespace tw::motion
