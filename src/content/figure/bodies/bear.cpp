/*
 * Models a bear as one skinned mesh and paints its picture, a face with plain colours that the
 * mesh picks by number. It borrows the human skull, stretched, but has its own, thicker slices for
 * trunk, arms and legs. These still sit on the human joints, so the bear can use the same weights.
 */
#include "content/figure/bodies/mascot.hpp"

namespace tw::figure {
namespace {

using namespace mascot;

// The numbers follow the colour list in PaintBear: fur, pale fur, ink, cloth. Reorder both or
// neither.
constexpr UvArea kFur = Plain(0), kPaleFur = Plain(1), kNose = Plain(2), kScarf = Plain(3);

void AddHead(MeshBuilder& mesh) {
    // A person's skull, only much rounder.
    PushHead(mesh).Push(kHeadCentre, kZero, {1.5f, 1.2f, 1.28f}).Push(-kHeadCentre);
    AddWrapped(mesh, SkullSlices(), FaceWrapping(kFace));
    // Takes off the stretch but keeps PushHead, so the muzzle, nose and ears are not distorted.
    // The last Pop in this function removes PushHead's own.
    mesh.Pop().Pop();
    AddBlob(mesh, {0, 1.528f, 0.16f}, {0.075f, 0.058f, 0.062f}, 10, kPaleFur);
    AddBlob(mesh, {0, 1.553f, 0.213f}, {0.028f, 0.019f, 0.018f}, 8, kNose);
    OnBothSides(mesh, [&] {
        // Half a mouth, starting at x = 0 so that it meets its mirror image below the nose.
        AddStrand(mesh,
                  {{{0, 1.535f, 0.221f}, 0.004f},
                   {{0.008f, 1.512f, 0.22f}, 0.004f},
                   {{0.026f, 1.506f, 0.213f}, 0.004f},
                   {{0.043f, 1.516f, 0.208f}, 0.003f}},
                  4, kNose);
        AddBlob(mesh, {0.135f, 1.735f, 0}, {0.062f, 0.062f, 0.032f}, 8, kFur);
        AddBlob(mesh, {0.135f, 1.735f, 0.02f}, {0.036f, 0.036f, 0.018f}, 8, kPaleFur);
    });
    mesh.Pop();
}

void AddTrunk(MeshBuilder& mesh) {
    const Slices trunk{
        {1.48f, 0.09f, 0.08f},           {1.39f, 0.16f, 0.115f},         {1.3f, 0.19f, 0.145f, 0.005f},
        {1.18f, 0.218f, 0.18f, 0.015f},  {1.06f, 0.24f, 0.205f, 0.022f}, {0.93f, 0.252f, 0.205f, 0.016f},
        {0.81f, 0.235f, 0.175f, 0.005f}, {0.72f, 0.15f, 0.11f},          {0.69f, 0, 0}};
    mesh.Weigh(WeighTrunk);
    AddWrapped(mesh, trunk, {.sides = 16, .uv = kFur});
    AddBlob(mesh, {0, 0.9f, -0.195f}, Vec3(0.055f), 8, kPaleFur);

    // An oval patch that follows the trunk. The angle polar goes from 0 to pi, so the height falls
    // from 1.27 to 0.83 while the reach opens from 0 to 42 degrees to either side at 1.05 and
    // closes again.
    Surface belly;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        const float polar = kPi * Share(i, kSteps), reach = 42 * std::sin(polar);
        // Taking the slice from the trunk itself keeps the patch on its shape if the trunk
        // changes. The extra 0.007 lifts it clear of the fur.
        const Slice slice = SliceAt(trunk, 1.05f + 0.22f * std::cos(polar)).Grown(0.007f);
        // A single slice gives a single row, hence front(). With 6 sides each time, the rows have
        // equal numbers of points and can be joined.
        belly.push_back(
            Wrapped({slice}, {.sides = 6, .uv = kPaleFur, .fromAngle = -reach, .toAngle = reach}).front());
    }
    AddSurface(mesh, belly);

    AddWrapped(
        mesh,
        {{1.46f, 0.1f, 0.09f}, {1.445f, 0.145f, 0.128f}, {1.405f, 0.168f, 0.14f}, {1.38f, 0.14f, 0.115f}},
        {.uv = kScarf});
    AddStrand(
        mesh,
        {{{0.07f, 1.42f, -0.11f}, 0.03f}, {{0.1f, 1.33f, -0.135f}, 0.036f}, {{0.12f, 1.24f, -0.165f}, 0}}, 5,
        kScarf);
}

void AddArm(MeshBuilder& mesh) {
    // The tube runs on past the wrist at -0.545 and closes at -0.705, so the paw is part of the
    // arm and AddHand is not used.
    AddWrapped(mesh,
               {{0.065f, 0, 0},
                {0.04f, 0.055f, 0.06f},
                {-0.03f, 0.078f, 0.082f},
                {-0.23f, 0.07f, 0.073f},
                {-0.283f, 0.068f, 0.07f},
                {-0.34f, 0.067f, 0.07f},
                {-0.52f, 0.056f, 0.062f},
                {-0.61f, 0.056f, 0.072f},
                {-0.68f, 0.04f, 0.054f},
                {-0.705f, 0, 0}},
               {.sides = 10, .uv = kFur});
    AddBlob(mesh, {-0.044f, -0.62f, 0}, {0.016f, 0.045f, 0.04f}, 6, kPaleFur);
}

void AddLeg(MeshBuilder& mesh) {
    // The slices are modelled round x = 0 and moved to the joint here, 0.012 further out to give
    // the thick legs room.
    mesh.Weigh(WeighLeg).Push({JointOf(Bone::RightThigh).x + 0.012f, 0, 0});
    AddWrapped(mesh,
               {{0.98f, 0.07f, 0.1f},
                {0.88f, 0.108f, 0.135f},
                {0.76f, 0.128f, 0.145f},
                {0.54f, 0.115f, 0.124f},
                {0.485f, 0.112f, 0.12f},
                {0.43f, 0.108f, 0.116f},
                {0.14f, 0.09f, 0.096f},
                {0.05f, 0.074f, 0.08f}},
               {.sides = 10, .uv = kFur});
    AddWrapped(mesh,
               {{0.125f, 0, 0, 0.03f},
                {0.1f, 0.058f, 0.11f, 0.045f},
                {0.05f, 0.08f, 0.145f, 0.055f},
                {0.018f, 0.078f, 0.145f, 0.055f}},
               {.uv = kFur});
    // Starts with the very slice on which the fur of the foot ends, so that no gap shows between
    // foot and sole. Change the two together.
    AddWrapped(mesh, {{0.018f, 0.078f, 0.145f, 0.055f}, {0, 0.066f, 0.13f, 0.055f}, {0, 0, 0, 0.055f}},
               {.uv = kPaleFur});
    mesh.Pop();
}

}  // namespace

std::shared_ptr<Mesh> MakeBear() {
    MeshBuilder mesh;
    AddHead(mesh);
    AddTrunk(mesh);
    OnBothArms(mesh, [&] { AddArm(mesh); });
    OnBothSides(mesh, [&] { AddLeg(mesh); });
    return BuildSkinned(mesh);
}

Image PaintBear(Color fur) {
    const Color pale = Mix(fur, Rgb(0xffe9c8), 0.72f);
    Painter picture(kWidth, kHeight, fur);
    BeginPicture(picture, {fur, pale, kInk, kClothColors[8]});
    for (const float side : {-1.0f, 1.0f}) {
        // The highlight's -3 is not multiplied by side: it sits to the left in both eyes, as if
        // lit from one direction, while the eyes themselves are mirrored.
        picture.Ellipse({48 * side, 112}, {11, 17})
            .Fill(kInk, pale, 3)
            .Ellipse({48 * side - 3, 105}, {4, 5.5f})
            .Fill(kWhite);
        picture.Ellipse({82 * side, 156}, {17, 14}).Fill(Rgb(0xf0685c, 0.4f));
        picture.MoveTo({38 * side, 80}).CurveTo({49 * side, 72}, {60 * side, 81}).Stroke(fur.Shaded(0.6f), 5);
    }
    return picture.ToImage();
}

}  // namespace tw::figure
