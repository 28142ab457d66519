/*
 * Builds the robot as one skinned mesh, and paints the picture which that mesh samples. The two
 * agree through texture coordinates alone: the screen on the head shows the middle of the painted
 * face, and the other solids take their colour from one of four swatches below it. The head, the
 * chest and the hips are rigid on single bones, while the bellows between them and the legs get
 * their weights from a function. An arm and a leg are modelled once and handed to helpers that
 * place them on both sides.
 */
#include "content/figure/bodies/mascot.hpp"

namespace tw::figure {
namespace {

using namespace mascot;

// The index is a place in the colour list that PaintRobot gives to BeginPicture, so the two orders
// must agree. Plain(0) samples u = 1/8, which is pixel 32 of 256, the middle of the first block of
// 64.
constexpr UvArea kShell = Plain(0), kJoint = Plain(1), kTrim = Plain(2), kLamp = Plain(3);
constexpr Color kGlow = Rgb(0x6ff7e8);

// Repeats the first and last slice with no radius at the same height and centre, which closes both
// ends with flat lids. There must be at least one slice.
void AddCasing(MeshBuilder& mesh, const Slices& slices, UvArea color, float squareness = 3, int sides = 12) {
    Slices closed = slices;
    const auto lid = [](Slice slice) { return Slice{slice.y, 0, 0, slice.z, slice.x}; };
    closed.insert(closed.begin(), lid(slices.front()));
    closed.push_back(lid(slices.back()));
    AddWrapped(mesh, closed, {.sides = sides, .uv = color, .squareness = squareness});
}

/// An old television set.
void AddHead(MeshBuilder& mesh) {
    mesh.Bone(IndexOf(Bone::Head));
    In(mesh, kShell).BevelledBox({0, 1.59f, 0.01f}, {0.31f, 0.25f, 0.25f}, 0.035f);
    // The quad is 0.236 by 0.174, flatter than the square face, so it shows only rows 36 to 220 of
    // the 256. It stands 0.002 before the front of the box, which would otherwise hide it.
    In(mesh, {kFace.At({0, 0.14f}), kFace.At({1, 0.86f})});
    mesh.Quad({0.118f, 1.677f, 0.137f}, {-0.118f, 1.677f, 0.137f}, {-0.118f, 1.503f, 0.137f},
              {0.118f, 1.503f, 0.137f});
    In(mesh, kTrim).Cylinder({-0.18f, 1.59f, 0}, {0.18f, 1.59f, 0}, 0.05f, 10);
    In(mesh, kJoint).Cylinder({0.04f, 1.7f, 0}, {0.07f, 1.81f, -0.01f}, 0.007f, 5);
    AddBlob(mesh, {0.073f, 1.82f, -0.01f}, Vec3(0.024f), 8, kTrim);
}

void AddTrunk(MeshBuilder& mesh) {
    Slices bellows;
    // Seven rings from 1.16 down to 0.98, with every second one 0.014 wider for the folds. They
    // reach into the chest casing, which ends at 1.12, and into the hips, which begin at 1, so the
    // waist shows no gap.
    for (int i = 0; i < 7; ++i)
        bellows.push_back(Slice{1.16f - 0.03f * i, 0.085f, 0.068f}.Grown(i % 2 * 0.014f));
    mesh.Weigh(WeighTrunk);
    AddWrapped(mesh, bellows, {.sides = 10, .uv = kJoint});
    AddWrapped(mesh, {{1.5f, 0.04f, 0.04f}, {1.38f, 0.045f, 0.045f}}, {.sides = 8, .uv = kJoint});

    // From here the solids are rigid; only the bellows and the neck are weighed by WeighTrunk.
    mesh.Bone(IndexOf(Bone::Chest));
    AddCasing(mesh,
              {{1.41f, 0.11f, 0.075f},
               {1.375f, 0.155f, 0.11f},
               {1.25f, 0.155f, 0.122f},
               {1.14f, 0.125f, 0.1f},
               {1.12f, 0.1f, 0.08f}},
              kShell, 3.5f, 16);
    In(mesh, kJoint).Cylinder({0, 1.28f, 0.1f}, {0, 1.28f, 0.126f}, 0.056f);
    AddBlob(mesh, {0, 1.28f, 0.125f}, {0.04f, 0.04f, 0.014f}, 10, kLamp);
    In(mesh, kTrim).BevelledBox({0, 1.27f, -0.135f}, {0.19f, 0.19f, 0.07f}, 0.018f);
    for (const float x : {-0.05f, 0.0f, 0.05f})
        In(mesh, kLamp).Box({x, 1.27f, -0.17f}, {0.026f, 0.1f, 0.008f});

    mesh.Bone(IndexOf(Bone::Hips));
    AddCasing(mesh,
              {{1, 0.115f, 0.085f}, {0.975f, 0.14f, 0.1f}, {0.92f, 0.125f, 0.098f}, {0.84f, 0.04f, 0.06f}},
              kTrim);
}

// Modelled hanging down from a shoulder at the origin; OnBothArms does the placing.
void AddArm(MeshBuilder& mesh) {
    AddBlob(mesh, {0.008f, 0, 0}, Vec3(0.068f), 10, kTrim);
    AddWrapped(mesh, {{0, 0.028f, 0.028f}, {-0.24f, 0.028f, 0.028f}, {-0.33f, 0.028f, 0.028f}},
               {.sides = 6, .uv = kJoint});
    // The casings leave the arm bare from -0.22 to -0.33, where the tube and the elbow's blob show
    // and can bend.
    AddCasing(mesh, {{-0.08f, 0.044f, 0.046f}, {-0.22f, 0.04f, 0.042f}}, kShell, 2, 8);
    AddBlob(mesh, {0, -0.283f, 0}, Vec3(0.042f), 6, kJoint);
    AddCasing(mesh, {{-0.33f, 0.042f, 0.044f}, {-0.48f, 0.058f, 0.06f}, {-0.525f, 0.05f, 0.052f}}, kShell, 2,
              10);
    AddHand(mesh, 1.15f, 0.0125f, kJoint);
}

void AddLeg(MeshBuilder& mesh) {
    // Shifts only x, so the heights below still count from the ground. The Pop at the end must
    // match this Push.
    mesh.Weigh(WeighLeg).Push({JointOf(Bone::RightThigh).x, 0, 0});
    AddBlob(mesh, {0, 0.87f, 0}, Vec3(0.06f), 6, kJoint);
    AddCasing(mesh, {{0.82f, 0.06f, 0.066f}, {0.74f, 0.068f, 0.074f}, {0.54f, 0.052f, 0.056f}}, kShell, 2.4f,
              10);
    AddBlob(mesh, {0, 0.485f, 0.004f}, {0.054f, 0.066f, 0.058f}, 8, kJoint);
    AddCasing(mesh, {{0.43f, 0.052f, 0.056f}, {0.2f, 0.072f, 0.08f}, {0.13f, 0.074f, 0.084f}}, kShell, 2.4f,
              10);
    AddBlob(mesh, {0, 0.1f, 0}, Vec3(0.05f), 6, kJoint);
    AddCasing(mesh,
              {{0.085f, 0.04f, 0.09f, 0.035f}, {0.055f, 0.062f, 0.135f, 0.055f}, {0, 0.064f, 0.14f, 0.055f}},
              kTrim);
    mesh.Pop();
}

}  // namespace

std::shared_ptr<Mesh> MakeRobot() {
    MeshBuilder mesh;
    AddHead(mesh);
    AddTrunk(mesh);
    OnBothArms(mesh, [&] { AddArm(mesh); });
    OnBothSides(mesh, [&] { AddLeg(mesh); });
    return BuildSkinned(mesh);
}

Image PaintRobot(Color shell) {
    Painter picture(kWidth, kHeight, shell);
    // In the order of kShell, kJoint, kTrim and kLamp. Two of the shell colours take a cream trim
    // in place of the orange one.
    BeginPicture(picture,
                 {shell, Rgb(0x565d70),
                  shell == kRobotColors[1] || shell == kRobotColors[3] ? kCream : Rgb(0xff8a3c), kGlow});
    // The origin is now at the top middle, so x runs from -126 to 126. Rows 38 to 218 just fit
    // into the part of the face that the head shows.
    picture.Rect({-126, 38}, {252, 180}, 36)
        .Fill(Paint::Linear({0, 38}, {0, 218}, Rgb(0x27405c), Rgb(0x141c30)));
    for (const float x : {-52.0f, 52.0f})
        picture.Rect({x - 17, 78}, {34, 62}, 17).Fill(kGlow, kGlow.WithAlpha(0.25f), 7);
    picture.MoveTo({-34, 168}).CurveTo({0, 196}, {34, 168}).Stroke(kGlow, 11);
    return picture.ToImage();
}

}  // namespace tw::figure
