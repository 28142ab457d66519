/*
 * Blends postures as flat rows of floats. ForEachValue fixes one order of fields, which ValuesOf
 * and PostureOf share to turn a posture into numbers and back, so Blend and PostureAt treat
 * positions and angles alike, one number at a time. PostureAt picks the four knots around a time,
 * derives slopes from them and runs a cubic between the middle two.
 */
#include "content/motion/keys.hpp"

namespace tw::motion {
namespace {

using Values = std::array<float, sizeof(Posture) / sizeof(float)>;

/// Visits every float of a posture, always in the same order.
template <class AnyPosture, class Visitor>
void ForEachValue(AnyPosture& p, Visitor visit) {
    for (auto* v : {&p.deck, &p.deckAngles, &p.flip, &p.flipPivot, &p.flipShift, &p.hips, &p.hipsAngles,
                    &p.spine, &p.leftFoot.sole, &p.leftFoot.angles, &p.rightFoot.sole, &p.rightFoot.angles,
                    &p.leftHand.free, &p.leftHand.hold, &p.rightHand.free, &p.rightHand.hold}) {
        for (auto* value : {&v->x, &v->y, &v->z}) visit(*value);
    }
    for (auto* value : {&p.look.x, &p.look.y, &p.leftFoot.knee, &p.rightFoot.knee, &p.leftHand.grip,
                        &p.leftHand.elbow, &p.rightHand.grip, &p.rightHand.elbow}) {
        visit(*value);
    }
}
static_assert(std::tuple_size_v<Values> == 16 * 3 + 8, "ForEachValue must list every field of Posture");

Values ValuesOf(const Posture& posture) {
    Values values;
    ForEachValue(posture, [next = values.begin()](float value) mutable { *next++ = value; });
    return values;
}

Posture PostureOf(const Values& values) {
    Posture posture;
    ForEachValue(posture, [next = values.begin()](float& value) mutable { value = *next++; });
    return posture;
}

struct Knot {
    float time;
    Values values;
};

/// Past the ends, the keys of a loop repeat and the others stand still.
Knot KnotAt(const Keys& keys, int index, bool isLoop) {
    // The keys must not be empty, since their count divides here. With keys at 0.4 and 0.6, index
    // 2 gives pass 1: without a loop that is the last posture again, at 1.6.
    const int count = static_cast<int>(keys.size());
    const int pass = index < 0 ? -1 : index / count;
    const Key& key = keys[isLoop ? index - pass * count : std::clamp(index, 0, count - 1)];
    return {key.time + static_cast<float>(pass), ValuesOf(key.posture)};
}

/// The harmonic mean of the slopes on both sides of a key, and none at a peak.
float Tangent(float before, float after) {
    // Slopes of 1 and 3 give 1.5, nearer to the flatter side, which keeps the curve from
    // overshooting. The test also keeps the divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Posture Blend(const Posture& from, const Posture& to, float share) {
    Values values = ValuesOf(from);
    const Values others = ValuesOf(to);
    for (size_t i = 0; i < values.size(); ++i) values[i] = Lerp(values[i], others[i], share);
    return PostureOf(values);
}

Posture PostureAt(const Keys& keys, float time, bool isLoop) {
    const int next = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    const Knot a = KnotAt(keys, next - 2, isLoop), b = KnotAt(keys, next - 1, isLoop);
    const Knot c = KnotAt(keys, next, isLoop), d = KnotAt(keys, next + 1, isLoop);
    const auto slope = [](const Knot& from, const Knot& to, size_t i) {
        // Past the ends of keys that do not loop, two knots can share a time; the slope between
        // them is then 0 instead of a division by zero.
        return to.time > from.time ? (to.values[i] - from.values[i]) / (to.time - from.time) : 0;
    };

    const float span = c.time - b.time;
    const float t = Clamp01((time - b.time) / span), rest = 1 - t;
    Values values;
    for (size_t i = 0; i < values.size(); ++i) {
        const float middle = slope(b, c, i);
        const float leaving = Tangent(slope(a, b, i), middle), arriving = Tangent(middle, slope(c, d, i));
        // A cubic Hermite curve: the first term alone would come to rest at each key; the second
        // brings in the slopes and vanishes at both keys.
        values[i] = Lerp(b.values[i], c.values[i], t * t * (3 - 2 * t)) +
                    span * t * rest * (leaving * rest - arriving * t);
    }
    return PostureOf(values);
}

}  // namespace tw::motion
