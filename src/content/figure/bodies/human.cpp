/*
 * Builds the human body in two parts, skin and face, and paints a picture for each. The covering
 * and the trousers decide how much of trunk, arms and legs is modelled at all. The slices come
 * from the shared measures, cut to leave a little skin inside the clothes. AddHead goes first and
 * leaves the skin as the current part for the helpers after it.
 */
#include "content/figure/bodies/bodies.hpp"
#include "content/figure/palette.hpp"
#include "engine/image/painter.hpp"

namespace tw::figure {
namespace {

// The order is a promise to the callers, who expect the skin as the first part and the face as the
// second.
enum Part { kSkinPart, kFacePart };

// The middles of the left and right halves of the picture from PaintSkin, which is 8 wide and has
// its blush from x = 4.
constexpr UvArea kPlainSkin = Swatch({0.25f, 0.5f}), kRosySkin = Swatch({0.75f, 0.5f});
constexpr Color kBlush = Rgb(0xf0685c);

void AddHead(MeshBuilder& mesh, Sex sex) {
    PushHead(mesh).Part(kFacePart);
    AddWrapped(mesh, SkullSlices(), FaceWrapping());

    // A face that leans to the light stays fresh, where the shadow of its own roundness would be grey.
    mesh.Edit([](Vertex& vertex) { vertex.normal = Direction(vertex.normal + Vec3(0, 0.45f, 0.35f)); });

    // The trunk, arms and legs set no part of their own and rely on this one.
    mesh.Part(kSkinPart);
    const float nose = sex == Sex::Man ? 1 : 0.8f;
    AddBlob(mesh, {0, 1.547f, 0.139f}, nose * Vec3(0.017f, 0.014f, 0.016f), 6, kRosySkin);
    OnBothSides(mesh, [&] {
        mesh.Push({0.13f, 1.56f, 0.008f}, {0, -42, -8});
        AddBlob(mesh, kZero, {0.014f, 0.03f, 0.026f}, 6, kRosySkin);
        mesh.Pop();
    });
    mesh.Pop();
}

void AddTrunk(MeshBuilder& mesh, Sex sex, Covering covering) {
    const Slices& trunk = TrunkSlices(sex);
    const Slice neck = trunk[1];
    mesh.Weigh(WeighTrunk);
    // Under a top only the neck is left. It goes straight down from the collar at 1.425 to 1.385,
    // so that its edge is hidden.
    AddWrapped(mesh, covering == Covering::None ? trunk : Slices{trunk[0], neck, neck.At(1.385f)},
               {.sides = kTrunkSides, .uv = kPlainSkin, .squareness = kTrunkSquareness});
}

void AddArms(MeshBuilder& mesh, Sex sex, Covering covering) {
    constexpr float kWithinSleeve = 0.05f;
    Slices arm = ArmSlices(sex);
    if (covering != Covering::None) {
        const float sleeveEnd = covering == Covering::ShortSleeves ? kShortSleeveEnd : kWrist;
        // The skin starts 0.05 up inside the sleeve: at -0.13 for a short one that ends at -0.18,
        // and at -0.495 for a long one that ends at the wrist.
        arm = Between(arm, sleeveEnd + kWithinSleeve, kWrist);
    }
    OnBothArms(mesh, [&] {
        AddWrapped(mesh, arm, {.sides = 8, .uv = kPlainSkin});
        AddHand(mesh, sex == Sex::Man ? 1.06f : 0.94f, 0.0125f, kPlainSkin);
    });
}

void AddLegs(MeshBuilder& mesh, Sex sex, bool hasLongPants) {
    // Long trousers leave just the ankles, from 0.18 down to 0.08, for which 6 sides are enough.
    const float top = hasLongPants ? 0.18f : sex == Sex::Man ? 0.62f : 0.77f;
    const Slices leg = Between(LegSlices(sex), top, 0.08f);
    mesh.Weigh(WeighLeg);
    OnBothSides(mesh, [&] { AddWrapped(mesh, leg, {.sides = hasLongPants ? 6 : 10, .uv = kPlainSkin}); });
}

/// The one on the right of the picture, round the origin.
void PaintEye(Painter& face, Sex sex, float side) {
    const bool isWoman = sex == Sex::Woman;
    const Vec2 radii = isWoman ? Vec2(21, 24) : Vec2(20, 21);
    // The clip cuts the iris and pupil to the white of the eye. It has to be restored before the
    // lid, lashes and brow, which lie outside.
    face.Save().Ellipse({0, 0}, radii).Clip().Wash(kWhite);
    face.Ellipse({-3, 1}, {14.5f, 19}).Fill(Paint::Linear({0, -8}, {0, 22}, Rgb(0x33221e), Rgb(0x96592e)));
    face.Ellipse({-3, 0}, {8, 11}).Fill(kInk);
    // The caller mirrors the left eye. Multiplying by side undoes that for the highlights, so the
    // large one lies left of the pupil in both eyes.
    face.Circle({-3 - 5 * side, -7}, 5).Circle({-3 + 6 * side, 9}, 2.2f).Fill(kWhite).Restore();

    face.MoveTo({-radii.x, -2})
        .CurveTo({-radii.x + 1, -radii.y - 6}, {radii.x - 2, -radii.y - 6}, {radii.x + 1, -3});
    face.Stroke(kInk, isWoman ? 5.5f : 4.5f);
    if (isWoman) face.Line({{18, -11}, {28, -16}}).Line({{13, -18}, {21, -25}}).Stroke(kInk, 3.5f);
    face.MoveTo({-17, -36})
        .CurveTo({3, isWoman ? -46 : -43}, {22, -35})
        .Stroke(Rgb(0x3d2a22), isWoman ? 4 : 8);
}

void PaintSmile(Painter& face, Sex sex) {
    const float width = sex == Sex::Man ? 27 : 21;
    face.Save().Translate({0, 190});
    // Draws the same outline twice, first to fill it and then as a clip. The teeth are an ellipse
    // 6 wider than the mouth on either side and need that clip to stay within the lips.
    const auto outline = [&]() -> Painter& {
        return face.MoveTo({-width, -2})
            .CurveTo({0, 4}, {width, -4})
            .CurveTo({width * 0.6f, 23}, {-width * 0.6f, 23}, {-width, -2})
            .Close();
    };
    outline().Fill(Rgb(0x6e2a2e), sex == Sex::Man ? Rgb(0x8a4038) : Rgb(0xd4555e), 1.8f);
    outline().Clip().Ellipse({0, 19}, {13, 8}).Fill(Rgb(0xf07a78));
    face.Ellipse({0, -3}, {width + 6, 10}).Fill(kWhite).Restore();
}

}  // namespace

std::shared_ptr<Mesh> MakeHuman(Sex sex, Covering covering, bool hasLongPants) {
    MeshBuilder mesh;
    AddHead(mesh, sex);
    AddTrunk(mesh, sex, covering);
    AddArms(mesh, sex, covering);
    AddLegs(mesh, sex, hasLongPants);
    return BuildSkinned(mesh);
}

Image PaintSkin(Color skin) {
    return Painter(8, 8, skin).Rect({4, 0}, {4, 8}).Fill(kBlush.WithAlpha(0.1f)).ToImage();
}

Image PaintFace(Sex sex, Color skin) {
    Painter face(256, 256, skin);
    // Puts x = 0 in the middle of the picture, so that a scale of -1 mirrors one half onto the
    // other. The eyes end up at 128 - 47 = 81 and 128 + 47 = 175.
    face.Translate({128, 0});
    const Color blush = kBlush.WithAlpha(sex == Sex::Man ? 0.25f : 0.42f);
    for (const float side : {-1.0f, 1.0f}) {
        face.Save().Scale({side, 1});
        face.Circle({72, 168}, 28).Fill(Paint::Radial({72, 168}, 28, blush, blush.WithAlpha(0)));
        PaintEye(face.Translate({47, 129}), sex, side);
        face.Restore();
    }
    PaintSmile(face, sex);
    return face.ToImage();
}

}  // namespace tw::figure
