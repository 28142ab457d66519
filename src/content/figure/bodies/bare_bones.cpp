/*
 * Models a skeleton as one skinned mesh and paints the picture that goes with it. The mesh takes
 * its colours from plain swatches by number, and PaintBareBones has to supply them in the same
 * order. Each helper sets its own bone or weights before it adds shapes, except for the arms,
 * which get theirs from OnBothArms.
 */
#include "content/figure/bodies/mascot.hpp"

namespace tw::figure {
namespace {

using namespace mascot;

// These numbers are places in the colour list that PaintBareBones gives to BeginPicture: bone,
// ink, cloth.
constexpr UvArea kBone = Plain(0), kHollow = Plain(1), kScarf = Plain(2);

/// A shaft with a knob at each end, straight down.
void AddLongBone(MeshBuilder& mesh, float x, float top, float bottom, float radius) {
    // A radius of 0.02 gives knobs of 0.038. The slices at top - 0.08 and bottom + 0.08 have to
    // stay in descending order, so a bone must be longer than 0.16. The tips reach 0.01 past both
    // ends, which makes two bones that share a joint overlap.
    const float knob = 1.9f * radius;
    const auto at = [x](float y, float girth) { return Slice{y, girth, girth * 0.9f, 0, x}; };
    AddWrapped(mesh,
               {at(top + 0.01f, 0), at(top - 0.008f, knob * 0.9f), at(top - 0.035f, knob),
                at(top - 0.08f, radius), at(bottom + 0.08f, radius), at(bottom + 0.035f, knob),
                at(bottom + 0.008f, knob * 0.9f), at(bottom - 0.01f, 0)},
               {.sides = 7, .uv = kBone});
}

void AddSkull(MeshBuilder& mesh) {
    // Keeps only the cranium. The slices added next must go on downwards from 1.55; they step in
    // sharply and forward to form the jaw.
    Slices skull = Between(SkullSlices(), 1.735f, 1.55f);
    skull.insert(skull.end(), {{1.52f, 0.108f, 0.11f, 0.026f},
                               {1.505f, 0.08f, 0.088f, 0.042f},
                               {1.46f, 0.074f, 0.08f, 0.046f},
                               {1.445f, 0, 0, 0.05f}});
    // Scaling by 1.115 and lowering by 0.17 leaves the height 1.478 where it is, so the skull
    // grows away from about the chin: its top goes from 1.735 to 1.764.
    mesh.Bone(IndexOf(Bone::Head)).Push({0, -0.17f, 0}, kZero, Vec3(1.115f));
    AddWrapped(mesh, skull, FaceWrapping(kFace));
    mesh.Pop();
}

void AddRibCage(MeshBuilder& mesh) {
    Slices spine;
    // Nineteen slices from 1.5 down to 0.942. Every second one is 0.014 thicker, which makes the
    // vertebrae.
    for (int i = 0; i <= 18; ++i)
        spine.push_back(Slice{1.5f - 0.031f * i, 0.018f, 0.018f, -0.03f}.Grown(i % 2 * 0.014f));
    mesh.Weigh(WeighTrunk);
    AddWrapped(mesh, spine, {.sides = 6, .uv = kBone});

    // From here on everything rides stiffly on the chest, whereas the spine above bends with the
    // trunk's weights. The dark blob stays within the ribs and fills the cage.
    mesh.Bone(IndexOf(Bone::Chest));
    AddBlob(mesh, {0, 1.26f, 0.005f}, {0.108f, 0.125f, 0.072f}, 8, kHollow);
    for (const Slice& rib : Slices{{1.335f, 0.115f, 0.078f},
                                   {1.28f, 0.135f, 0.094f},
                                   {1.225f, 0.133f, 0.094f},
                                   {1.17f, 0.112f, 0.08f}}) {
        std::vector<Knot> hoop;
        // Eleven knots at steps of 36 degrees: the last, at 360, falls on the first and closes the
        // hoop.
        for (int i = 0; i <= 10; ++i) hoop.push_back({rib.Point(36.0f * i), 0.017f});
        AddStrand(mesh, hoop, 4, kBone);
    }
    AddBlob(mesh, {0, 1.27f, 0.098f}, {0.022f, 0.095f, 0.016f}, 6, kBone);
    AddStrand(mesh, {{{-0.17f, 1.36f, 0}, 0.02f}, {{0, 1.375f, 0.02f}, 0.016f}, {{0.17f, 1.36f, 0}, 0.02f}},
              5, kBone);

    AddWrapped(
        mesh,
        Hemmed({{1.44f, 0.03f, 0.03f, -0.02f}, {1.43f, 0.066f, 0.066f, -0.01f}, {1.385f, 0.088f, 0.086f}}),
        {.sides = 8, .uv = kScarf});
    AddStrand(mesh, {{{0, 1.41f, 0.05f}, 0.05f}, {{0, 1.37f, 0.085f}, 0.036f}, {{0, 1.3f, 0.13f}, 0}}, 5,
              kScarf);
}

void AddLeg(MeshBuilder& mesh) {
    constexpr float x = JointOf(Bone::RightThigh).x;
    mesh.Bone(IndexOf(Bone::Hips)).Push({0.066f, 0.94f, -0.005f}, {0, 0, -35});
    AddBlob(mesh, kZero, {0.058f, 0.085f, 0.055f}, 8, kBone);
    // The tilt was for the pelvis alone. It has to go before the leg bones, which are given in the
    // figure's own space.
    mesh.Pop().Weigh(WeighLeg);
    AddLongBone(mesh, x, 0.89f, 0.485f, 0.024f);
    AddLongBone(mesh, x, 0.485f, 0.075f, 0.021f);
    AddBlob(mesh, {x, 0.035f, 0.02f}, {0.048f, 0.036f, 0.09f}, 8, kBone);
    for (const float toe : {-0.03f, 0.0f, 0.03f}) {
        AddStrand(mesh,
                  {{{x + toe * 0.7f, 0.03f, 0.07f}, 0.016f},
                   {{x + toe * 1.2f, 0.018f, 0.17f}, 0.018f},
                   {{x + toe * 1.2f, 0.016f, 0.19f}, 0}},
                  5, kBone);
    }
}

}  // namespace

std::shared_ptr<Mesh> MakeBareBones() {
    MeshBuilder mesh;
    AddSkull(mesh);
    AddRibCage(mesh);
    OnBothArms(mesh, [&] {
        AddLongBone(mesh, 0, 0.03f, -0.283f, 0.02f);
        AddLongBone(mesh, 0, -0.283f, kWrist, 0.017f);
        AddHand(mesh, 1.05f, 0.009f, kBone);
    });
    OnBothSides(mesh, [&] { AddLeg(mesh); });
    return BuildSkinned(mesh);
}

Image PaintBareBones(Color bone) {
    Painter picture(kWidth, kHeight, bone);
    BeginPicture(picture, {bone, kInk, kClothColors[6]});
    for (const float side : {-1.0f, 1.0f}) {
        picture.Ellipse({50 * side, 122}, {33, 36}).Fill(kInk, bone.Shaded(0.85f), 4);
        picture.Circle({45 * side, 122}, 9).Fill(kWhite);
    }
    picture.Polygon({{0, 158}, {-10, 178}, {10, 178}}).Fill(kInk, kInk, 3);
    picture.MoveTo({-76, 206}).CurveTo({0, 232}, {76, 206});
    // The teeth follow the mouth's curve, whose middle is at 219: at x = 0 they run from 207 to
    // 231, at x = 54 from about 200.5 to 224.5. They join the path that is still open, so one
    // stroke draws it all.
    for (const float x : {-54.0f, -27.0f, 0.0f, 27.0f, 54.0f})
        picture.Line({{x, 207 - x * x / 450}, {x, 231 - x * x / 450}});
    return picture.Stroke(kInk, 4.5f).ToImage();
}

}  // namespace tw::figure
