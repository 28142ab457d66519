/*
 * Builds whole-body postures as plain values, most of them from another one. Crouched starts from
 * the low end of Riding, Popped and Tucked from Crouched, and Airborne from a partly bent Riding,
 * so a field that one of them leaves alone follows its source when that changes. Reversed and
 * Swaying work on finished postures, and AirTrick frames a trick's own keys with these shared
 * ones.
 */
#include "content/motion/stances.hpp"

namespace tw::motion {
namespace {

/// The pause comes after 0.54 s, just before even the smallest ollie is released to land.
constexpr float kTrickSeconds = 0.85f;

}  // namespace

Posture Riding(float depth) {
    Posture tall;
    tall.hips = {-0.045f, 0.975f, -0.02f};
    tall.hipsAngles = {4, 72, 0};
    tall.spine = {7, -18, 0};
    tall.look = {5, 8};
    tall.leftFoot = OnDeck(0.19f, 52);
    tall.rightFoot = OnDeck(-0.26f, 88);
    tall.leftHand.free = {0.17f, -0.56f, 0.05f};
    tall.rightHand.free = {0.15f, -0.54f, 0.15f};

    Posture low = tall;
    low.hips = {-0.17f, 0.64f, -0.05f};
    low.hipsAngles = {30, 76, 0};
    low.spine = {24, -22, 4};
    low.look = {12, 14};
    low.leftHand.free = {0.36f, -0.38f, 0.14f};
    low.rightHand.free = {0.32f, -0.42f, 0.18f};
    return Blend(tall, low, depth);
}

Posture Crouched() {
    Posture p = Riding(1);
    p.hips = {-0.18f, 0.6f, -0.09f};
    p.hipsAngles = {34, 84, 0};
    p.spine = {26, -8, 0};
    p.look = {28, 32};
    p.leftFoot = OnDeck(0.11f, 68);
    p.rightFoot = OnDeck(-0.33f, 92, -8);
    p.leftHand.free = {0.16f, -0.56f, 0.06f};
    p.rightHand.free = {0.24f, -0.5f, -0.16f};
    return p;
}

Posture Popped() {
    Posture p = Crouched();
    // The back wheels' target is their resting place lowered by 0.04, with the deck pitched by -36
    // degrees.
    p.RestDeck(kBackWheels, {-36, 0, 0}, AtRest(kBackWheels) - 0.04f * kUp);
    p.hips = {-0.07f, 0.93f, -0.1f};
    p.hipsAngles = {12, 84, 0};
    p.spine = {14, -8, 6};
    p.look = {30, 45};
    p.leftHand.free = {0.42f, -0.12f, 0.22f};
    p.rightHand.free = {0.46f, -0.2f, 0.12f};
    return p;
}

Posture Tucked() {
    Posture p = Crouched();
    p.deck.y = 0.46f;
    // Askew, or the camera behind would see the board end on.
    p.deckAngles = {-9, -24, 0};
    p.hips = {-0.16f, 0.98f, -0.04f};
    p.hipsAngles = {22, 74, 0};
    p.spine = {20, -8, 0};
    p.look = {34, 48};
    p.leftFoot = OnDeck(0.23f, 70, 6);
    p.rightFoot = OnDeck(-0.26f, 92, 6);
    p.leftHand.free = {0.5f, -0.12f, 0.2f};
    p.rightHand.free = {0.52f, 0.04f, -0.04f};
    return p;
}

Posture Airborne() {
    Posture p = Riding(0.4f);
    // Deck and hips are raised relative to Riding, while the look, left foot and free hands are
    // replaced outright.
    p.deck.y += 0.06f;
    p.deckAngles.x = -7;
    p.hips.y += 0.08f;
    p.look = {22, 24};
    p.leftFoot = OnDeck(0.21f, 60);
    p.leftHand.free = {0.52f, -0.2f, 0.06f};
    p.rightHand.free = {0.5f, -0.14f, 0.18f};
    return p;
}

// Mirrors the posture in z. Yaw becomes 180 minus itself, so hips at 72 face 108, and sides are
// then swapped. Free hand points change sides without a change of sign. Applied twice, it restores
// the posture.
Posture Reversed(Posture p) {
    const auto mirror = [](Vec3& point) { point.z = -point.z; };
    const auto turnAbout = [](Vec3& angles) { angles = {angles.x, 180 - angles.y, -angles.z}; };
    for (Vec3* point : {&p.deck, &p.hips, &p.flipPivot, &p.flipShift, &p.leftFoot.sole, &p.rightFoot.sole,
                        &p.leftHand.hold, &p.rightHand.hold}) {
        mirror(*point);
    }
    for (Vec3* angles : {&p.hipsAngles, &p.leftFoot.angles, &p.rightFoot.angles}) turnAbout(*angles);
    // The board gets the plain mirror image without the added half turn: {-9, -24, 0} becomes {9,
    // 24, 0}.
    p.deckAngles *= Vec3(-1, -1, 1);
    p.flip *= Vec3(-1, -1, 1);
    p.spine *= Vec3(1, -1, -1);
    p.look.y = 180 - p.look.y;
    std::swap(p.leftFoot, p.rightFoot);
    std::swap(p.leftHand, p.rightHand);
    return p;
}

Keys Swaying(const Posture& posture, float amount) {
    Keys keys;
    // There is no key at 1, where sine and cosine are back at their values for 0. With an amount
    // of 1 the hips sink by 0, 0.008, 0.016 and 0.008.
    for (const float time : {0.0f, 0.25f, 0.5f, 0.75f}) {
        const float swing = amount * std::sin(2 * kPi * time), give = amount * (1 - std::cos(2 * kPi * time));
        Posture p = posture;
        p.hips.y -= 0.008f * give;
        p.spine += Vec3(0.8f * give, 2 * swing, 1.5f * swing);
        p.leftHand.free += Vec3(0, -0.025f, 0.02f) * swing;
        p.rightHand.free += Vec3(0, 0.025f, -0.02f) * swing;
        keys.push_back({time, p});
    }
    return keys;
}

// The trick's keys must be in order and lie between 0.07 and 1, since the shared ones are put
// before and after them unsorted. All of this waits until the recipe's keys are asked for.
Recipe AirTrick(std::string_view name, std::function<Keys()> keys) {
    auto whole = [own = std::move(keys)] {
        Keys all = own();
        all.insert(all.begin(), {{0, Blend(Crouched(), Popped(), 0.25f)}, {0.07f, Popped()}});
        all.push_back({1, Airborne()});

        // A board that ends the wrong way round would spin back in the next cross-fade. Both of its
        // ends look alike, so the half turn is taken off at the start instead.
        const Vec3 turned = 180.0f * glm::round(all[all.size() - 2].posture.flip / 180.0f);
        // The landing takes the last trick key's flip rounded to half turns: 350 becomes 360, and
        // 190 becomes 180.
        all.back().posture.flip = turned;
        if ((FromEuler(turned) * kForward).z < 0) {
            for (Key& key : all) {
                Posture& p = key.posture;
                p.flip = {-p.flip.x, p.flip.y + 180, -p.flip.z};
            }
        }
        return all;
    };
    return {name, kTrickSeconds, kHold, std::move(whole), {{kTrickPause, "PauseTrick"}}};
}

}  // namespace tw::motion
