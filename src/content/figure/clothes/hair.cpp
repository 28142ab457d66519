/*
 * Models hair as a sheet over the skull, with strands and blobs added for some styles. Places on
 * the head are given as an angle round it, 0 being the front, and a descent from the crown;
 * OnScalp turns these into points for both the sheet and the tufts. A table for each sex pairs a
 * cut with an optional function for the extras. Hair under headwear goes through the same AddCut
 * with only its lower rows. TuckUnderHood works on vertices that are already in the mesh, so it
 * has to come after whatever it should squeeze.
 */
#include <array>

#include "content/figure/clothes/clothes.hpp"

namespace tw::figure {
namespace {

/// The mass of hair that lies on the skull.
struct Cut {
    /// The height at which it ends: over the brow, at the temple, before, over and behind the ear, at the
    /// nape.
    std::array<float, 6> edge;
    // In units of length, the lift off the skull; the man's hair under a hat relies on this
    // default.
    float volume = 0.02f;
    float jag = 0;    ///< How much shorter it is between two locks.
    float sweep = 0;  ///< Degrees by which the fringe is combed aside.
    float hang = 0;   ///< From 0, following the skull inward, to 1, falling straight, and on to flaring.
    bool isUnderHat = false;
};

// Degrees from the front, one for each entry of Cut::edge. They must rise and end at 180, or the
// search in EdgeHeight runs past the end.
constexpr float kEdgeAngles[] = {0, 45, 68, 90, 115, 180};
constexpr UvArea kLock{{0, 0.1f}, {0.25f, 0.9f}};

// Blends between the two nearest entries, alike on both sides of the head. For kCropped at 79
// degrees, halfway from 68 to 90, it gives 1.595, the mean of 1.585 and 1.605. The angle must lie
// within -180 and 180.
float EdgeHeight(const Cut& cut, float angle) {
    const float round = std::abs(angle);
    size_t next = 1;
    while (kEdgeAngles[next] < round) ++next;
    return Lerp(cut.edge[next - 1], cut.edge[next],
                (round - kEdgeAngles[next - 1]) / (kEdgeAngles[next] - kEdgeAngles[next - 1]));
}

/// The way from the crown down to a height, in radians of the skull.
float DescentTo(float y) {
    // Above the centre this is the angle on an ellipsoid, so the height must not exceed the top of
    // the skull, where acos has no value. Below, it grows evenly with the height, one vertical
    // radius to the radian. Both give a quarter turn at the centre, and OnScalp undoes both.
    const float above = (y - kHeadCentre.y) / kHeadRadii.y;
    return above > 0 ? std::acos(above) : kPi / 2 - above;
}

Vec3 OnScalp(float angle, float descent, float lift, float hang = 0) {
    const Vec3 radii = kHeadRadii + lift;
    if (descent <= kPi / 2) {
        const float girth = std::sin(descent);
        return kHeadCentre +
               Slice{radii.y * std::cos(descent), radii.x * girth, radii.z * girth}.Point(angle);
    }
    // Uses the bare radius and not the lifted one, so that an edge below the centre ends at the
    // height its cut asks for.
    const float y = kHeadCentre.y - (descent - kPi / 2) * kHeadRadii.y;
    // Below 1.48 the outline of that height is kept, so hair does not follow the skull's slices
    // any further down.
    const Vec3 hugging = SliceAt(SkullSlices(), std::max(y, 1.48f)).Grown(lift).At(y).Point(angle);
    // A hang above 1 goes past the straight fall: 1.25 adds a quarter of the difference between
    // straight and hugging, which flares the hair.
    return glm::mix(hugging, Slice{y, radii.x, radii.z, kHeadCentre.z}.Point(angle), hang);
}

void AddCut(MeshBuilder& mesh, const Cut& cut) {
    // Must be even: the first and last columns meet at the nape, and both have to be locks, not
    // partings.
    constexpr int kColumns = 28;
    constexpr float kFlat = 0.007f, kHatBand = 1.25f;
    // Under a hat the rows start halfway down, since the crown is covered.
    const std::vector<float> steps = cut.isUnderHat ? std::vector{0.5f, 0.68f, 0.85f, 1.0f}
                                                    : std::vector{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    Surface rows(steps.size() + 1);
    for (int column = 0; column <= kColumns; ++column) {
        const float angle = 360 * Share(column, kColumns) - 180;
        const bool isParting = column % 2 == 1 && cut.jag > 0;
        // Adding to the height shortens the descent, so partings end higher than locks.
        const float end = DescentTo(EdgeHeight(cut, angle) + (isParting ? cut.jag : 0));
        // The sweep is full at the brow, half at 37.5 degrees and gone from 75 on. Multiplied by t
        // squared below, it moves the tips most: at t = 0.4 a point has only 16 percent of it.
        const float combed = cut.sweep * Clamp01(1 - std::abs(angle) / 75);
        for (size_t row = 0; row < steps.size(); ++row) {
            const float t = steps[row], descent = t * end;
            // Hair thins to 0.6 of its volume at the edge, and partings sink by up to 30 percent.
            // With a volume of 0.03, a parting has 0.0246 at t = 0.6 and 0.0126 at its end. kFlat
            // keeps thin cuts from sinking into the skin.
            float lift = std::max(kFlat, cut.volume * (t == 1 ? 0.6f : 1) * (isParting ? 1 - 0.3f * t : 1));
            // Lies flat at a descent of 1.25 radians, where the hat grips, and has its full lift
            // at 1.75.
            if (cut.isUnderHat) lift = Lerp(kFlat, lift, (descent - kHatBand) * 2);
            rows[row].push_back({OnScalp(angle + combed * t * t, descent, lift, cut.hang),
                                 {Share(column, kColumns), descent / 3},
                                 isParting ? 1 - 0.16f * t : 1});
        }
        // Back in to the skull, so that the hair has a thickness and an inside.
        rows.back().push_back(
            {OnScalp(angle + combed, std::min(end, 2.1f), -0.012f), {Share(column, kColumns), 0.9f}, 0.6f});
    }
    AddSurface(mesh, rows);
}

// The root starts slightly inside the skull, so no gap shows beneath it. The strand first leaves
// straight outward, then bends toward `reach` and ends in a point.
void AddTuft(MeshBuilder& mesh, float angle, float descent, Vec3 reach, float radius) {
    const Vec3 root = OnScalp(angle, descent, -0.005f), out = Direction(root - kHeadCentre);
    AddStrand(mesh,
              {{root, radius},
               {root + 0.035f * out + 0.35f * reach, 0.8f * radius},
               {root + 0.045f * out + reach, 0}},
              5, kLock);
}

void AddSpikes(MeshBuilder& mesh) {
    for (const float angle : {-40.0f, 0.0f, 40.0f}) AddTuft(mesh, angle, 0.8f, {0, 0.045f, 0.015f}, 0.04f);
    // These stand at 60 to 300 degrees in steps of 60, leaving the front to the three tufts
    // before.
    for (int i = 0; i < 5; ++i) AddTuft(mesh, 60 + 60.0f * i, 0.65f, {0, 0.035f, -0.015f}, 0.042f);
    AddTuft(mesh, 0, 0.2f, {0, 0.045f, 0}, 0.045f);
}

void AddCowlick(MeshBuilder& mesh) {
    AddTuft(mesh, 170, 0.5f, {0.015f, 0.02f, -0.035f}, 0.026f);
    AddTuft(mesh, -130, 0.55f, {0.025f, 0.005f, -0.02f}, 0.022f);
}

void AddQuiff(MeshBuilder& mesh) {
    for (const float x : {-0.048f, 0.0f, 0.048f}) {
        // Lowers the outer strands by about 0.017, to follow the round of the head.
        const float drop = std::abs(x) * 0.35f;
        AddStrand(mesh,
                  {{{x, 1.7f - drop, -0.08f}, 0.02f},
                   {{x, 1.725f - drop, 0}, 0.042f},
                   {{x, 1.728f - drop, 0.085f}, 0.05f},
                   {{x * 0.8f, 1.755f - drop, 0.145f}, 0.034f},
                   {{x * 0.5f, 1.8f - drop, 0.155f}, 0}},
                  6, kLock);
    }
}

void AddTopKnot(MeshBuilder& mesh) {
    AddBlob(mesh, {0, 1.745f, -0.085f}, Vec3(0.052f), 8, kLock);
}

void AddTwinBuns(MeshBuilder& mesh) {
    OnBothSides(mesh, [&] { AddBlob(mesh, {0.105f, 1.735f, -0.025f}, Vec3(0.058f), 8, kLock); });
}

// The second point is thin, where the hair is tied, and the strand swells again after it. It falls
// to one side, as every x is negative.
void AddPonytail(MeshBuilder& mesh) {
    AddStrand(mesh,
              {{{-0.03f, 1.7f, -0.05f}, 0.03f},
               {{-0.05f, 1.75f, -0.08f}, 0.022f},
               {{-0.075f, 1.765f, -0.11f}, 0.04f},
               {{-0.112f, 1.748f, -0.138f}, 0.054f},
               {{-0.143f, 1.695f, -0.157f}, 0.06f},
               {{-0.155f, 1.62f, -0.155f}, 0.052f},
               {{-0.15f, 1.53f, -0.14f}, 0.03f},
               {{-0.18f, 1.47f, -0.15f}, 0}},
              7, kLock);
}

// Modelled for one side only; OnBothSides supplies the other.
void AddPigtails(MeshBuilder& mesh) {
    OnBothSides(mesh, [&] {
        AddStrand(mesh,
                  {{{0.1f, 1.65f, -0.04f}, 0.03f},
                   {{0.15f, 1.675f, -0.055f}, 0.02f},
                   {{0.195f, 1.645f, -0.065f}, 0.044f},
                   {{0.21f, 1.56f, -0.065f}, 0.046f},
                   {{0.195f, 1.49f, -0.06f}, 0.028f},
                   {{0.215f, 1.44f, -0.06f}, 0}},
                  6, kLock);
    });
}

// A null `addMore` means that the cut is the whole style.
struct Style {
    Cut cut;
    void (*addMore)(MeshBuilder&) = nullptr;
};

constexpr Cut kCropped{.edge = {1.672f, 1.668f, 1.585f, 1.605f, 1.55f, 1.51f}, .volume = 0.008f};
// The low entry at 68 degrees leaves a lock hanging before the ear, while the edge over the ear
// stays high. The pigtails and the ponytail share this cut.
constexpr Cut kTiedBack{.edge = {1.632f, 1.615f, 1.465f, 1.595f, 1.545f, 1.505f},
                        .volume = 0.024f,
                        .jag = 0.02f,
                        .sweep = -16,
                        .hang = 0.6f};

constexpr Style kMen[kHairStyles] = {
    {kCropped},
    {{.edge = {1.655f, 1.655f, 1.575f, 1.6f, 1.545f, 1.5f}, .volume = 0.015f, .jag = 0.014f}, AddSpikes},
    {{.edge = {1.626f, 1.628f, 1.555f, 1.585f, 1.53f, 1.49f},
      .volume = 0.03f,
      .jag = 0.03f,
      .sweep = 20,
      .hang = 0.35f},
     AddCowlick},
    {{.edge = {1.655f, 1.6f, 1.5f, 1.475f, 1.46f, 1.445f}, .volume = 0.03f, .jag = 0.04f, .hang = 1.25f}},
    {kCropped, AddQuiff},
    {{.edge = {1.678f, 1.665f, 1.575f, 1.6f, 1.55f, 1.51f}, .volume = 0.016f, .jag = 0.004f}, AddTopKnot},
};

constexpr Style kWomen[kHairStyles] = {
    {{.edge = {1.665f, 1.6f, 1.43f, 1.42f, 1.38f, 1.33f}, .volume = 0.028f, .jag = 0.025f, .hang = 1.3f}},
    {kTiedBack, AddPigtails},
    {{.edge = {1.622f, 1.62f, 1.54f, 1.58f, 1.53f, 1.495f},
      .volume = 0.026f,
      .jag = 0.034f,
      .sweep = -28,
      .hang = 0.2f}},
    {{.edge = {1.63f, 1.628f, 1.47f, 1.465f, 1.465f, 1.47f}, .volume = 0.034f, .jag = 0.006f, .hang = 0.8f}},
    {kTiedBack, AddPonytail},
    {{.edge = {1.67f, 1.635f, 1.53f, 1.598f, 1.545f, 1.505f}, .volume = 0.017f, .jag = 0.008f, .hang = 0.2f},
     AddTwinBuns},
};

}  // namespace

// `style` indexes the table unchecked, so it must be from 0 to kHairStyles - 1.
void AddHair(MeshBuilder& mesh, Sex sex, int style) {
    const auto& [cut, addMore] = (sex == Sex::Man ? kMen : kWomen)[style];
    AddCut(mesh, cut);
    if (addMore) addMore(mesh);
}

void AddHairUnderHat(MeshBuilder& mesh, Sex sex) {
    constexpr Cut kMan{.edge = {1.64f, 1.63f, 1.555f, 1.585f, 1.525f, 1.49f},
                       .jag = 0.022f,
                       .sweep = 12,
                       .hang = 0.6f,
                       .isUnderHat = true};
    constexpr Cut kWoman{.edge = {1.632f, 1.615f, 1.47f, 1.455f, 1.44f, 1.42f},
                         .volume = 0.036f,
                         .jag = 0.022f,
                         .sweep = -12,
                         .hang = 1.3f,
                         .isUnderHat = true};
    AddCut(mesh, sex == Sex::Man ? kMan : kWoman);
}

void TuckUnderHood(MeshBuilder& mesh) {
    constexpr Vec3 kRoom{0.138f, 0.158f, 0.148f};
    // Points within an ellipsoid of these radii stay put, and those outside are drawn straight in
    // to its surface. An offset of 0.276 to the side measures 2, and so is halved to 0.138.
    mesh.Edit([&](Vertex& vertex) {
        Vec3 offset = vertex.position - kHeadCentre;
        // The hood is open to the front, where a peak may stick out.
        const float ahead = std::max(offset.z, 0.0f);
        // The part ahead of the centre is set aside before the squeeze and added back after it, so
        // a peak keeps its full reach.
        offset.z -= ahead;
        vertex.position =
            kHeadCentre + offset / std::max(1.0f, glm::length(offset / kRoom)) + ahead * kForward;
    });
}

}  // namespace tw::figure
