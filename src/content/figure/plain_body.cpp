/*
 * Builds a skater's body and shoes from lofted ovals, ellipsoids and capsules, and hangs them on a
 * skeleton. AddPlainBody is the way in: it passes MakeBody and MakeShoes on under names and
 * attaches the meshes, with the skateboard, to the model. The builder carries its settings from
 * one call to the next, so the helpers for trunk, head, arm and leg each set their own weights,
 * part and paint before they add a shape. The pieces overlap instead of being joined.
 */
#include "content/figure/plain_body.hpp"

#include "content/figure/skateboard.hpp"
#include "content/figure/skinning.hpp"
#include "engine/scene/resources.hpp"

namespace tw {
namespace {

// The order is that of the material list in AddPlainBody: 0 and 1 get the skin, 2 gets the cloth.
// Change both together.
enum Part { kSkinPart, kFacePart, kClothesPart };

// kSkin goes into a material. The other colours are painted on the mesh, over a material that is
// given no colour.
constexpr Color kSkin = Rgb(0xf0b98f), kHair = Rgb(0x4a2f1e), kInk = Rgb(0x2a2430), kLips = Rgb(0xb5624f);
constexpr Color kShirt = Rgb(0xf4623a), kStripe = Rgb(0xfff4e0), kJeans = Rgb(0x3d5f94), kCap = Rgb(0x19a7a0);
constexpr Color kSuede = Rgb(0xf6f3ec), kGum = Rgb(0xc98b4a);

/// An oval cut through a shape that is lofted along y.
struct Slice {
    // The face looks along +z, so a negative z moves an oval backwards: {0.87, 0.155, 0.105,
    // -0.008} reaches from z = -0.113 to 0.097.
    float y, halfWidth, halfDepth, z = 0;
};

// Each slice stretches the same unit circle, so all rings have `sides` points and point n of one
// ring lies over point n of the next. The callers list their slices from the lowest y to the
// highest.
void LoftSlices(MeshBuilder& mesh, std::initializer_list<Slice> slices, int sides = 12) {
    std::vector<Polyline> rings;
    for (const Slice& slice : slices) {
        Polyline& ring = rings.emplace_back();
        for (const Vec2& point : CircleOutline(1, sides)) {
            ring.push_back({point.x * slice.halfWidth, slice.y, slice.z + point.y * slice.halfDepth});
        }
    }
    mesh.Loft(rings);
}

void AddTrunk(MeshBuilder& mesh) {
    mesh.Weigh(WeighTrunk).Part(kClothesPart).Paint(kJeans);
    LoftSlices(mesh,
               {{0.82f, 0.08f, 0.06f},
                {0.87f, 0.155f, 0.105f, -0.008f},
                {0.94f, 0.16f, 0.11f, -0.008f},
                {1, 0.14f, 0.095f}},
               16);
    // The shirt starts at 0.93, below the top of the jeans at 1, and is wider there (0.178 against
    // 0.16), so it hides their upper edge.
    mesh.Paint(kShirt);
    LoftSlices(
        mesh,
        {{0.93f, 0.178f, 0.125f}, {1.02f, 0.168f, 0.118f}, {1.1f, 0.164f, 0.116f}, {1.17f, 0.168f, 0.12f}},
        16);
    // The stripe repeats the shirt's ovals at 1.17 and 1.24 exactly. Move one and the other must
    // follow, or a step appears.
    mesh.Paint(kStripe);
    LoftSlices(mesh, {{1.17f, 0.168f, 0.12f}, {1.24f, 0.174f, 0.122f}}, 16);
    mesh.Paint(kShirt);
    LoftSlices(
        mesh,
        {{1.24f, 0.174f, 0.122f}, {1.32f, 0.182f, 0.112f}, {1.38f, 0.165f, 0.085f}, {1.415f, 0.065f, 0.058f}},
        16);
    // White here leaves the skin's colour to the material. The neck starts at 1.38, inside the
    // shirt, which closes at 1.415.
    mesh.Part(kSkinPart).Paint(kWhite);
    LoftSlices(mesh, {{1.38f, 0.05f, 0.05f}, {1.44f, 0.045f, 0.046f}, {1.52f, 0.048f, 0.05f}}, 10);
}

void AddHead(MeshBuilder& mesh) {
    mesh.Bone(IndexOf(Bone::Head)).Part(kFacePart).Paint(kWhite);
    mesh.Ellipsoid({0, 1.585f, 0.012f}, {0.102f, 0.128f, 0.112f}, 16);
    mesh.Ellipsoid({0, 1.565f, 0.12f}, {0.015f, 0.019f, 0.017f}, 8);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Part(kFacePart).Paint(kWhite).Ellipsoid({side * 0.101f, 1.575f, 0.008f},
                                                     {0.012f, 0.027f, 0.018f}, 8);
        // Eyes, brows, mouth, hair and cap have painted colours, so they belong to the clothes
        // part, whose material is given no colour of its own.
        mesh.Part(kClothesPart)
            .Paint(kInk)
            .Ellipsoid({side * 0.04f, 1.592f, 0.11f}, {0.011f, 0.016f, 0.008f}, 8);
        mesh.Paint(kHair).Capsule({side * 0.025f, 1.622f, 0.115f}, {side * 0.058f, 1.62f, 0.1f}, 0.005f, 6);
    }
    mesh.Paint(kLips).Tube({{-0.026f, 1.53f, 0.109f}, {0, 1.522f, 0.11f}, {0.026f, 1.53f, 0.109f}}, 0.004f,
                           5);
    // Set back by 0.018, the hair ends at z = 0.084 in front, behind the face at 0.124, but covers
    // the back of the head.
    mesh.Paint(kHair).Ellipsoid({0, 1.6f, -0.018f}, {0.106f, 0.1f, 0.102f});
    mesh.Paint(kCap);
    LoftSlices(mesh,
               {{1.636f, 0.112f, 0.125f},
                {1.675f, 0.105f, 0.116f},
                {1.71f, 0.078f, 0.086f},
                {1.73f, 0.025f, 0.028f}},
               16);
    mesh.Push({0, 1.646f, 0.13f}, {4, 0, 0}).Ellipsoid(kZero, {0.088f, 0.009f, 0.085f}).Pop();
}

/// Modelled hanging straight down from the shoulder, and then raised into the bind pose.
void AddArm(MeshBuilder& mesh, float side) {
    // `side` mirrors both the shoulder's x and the turn of 45 degrees. This frame stays pushed
    // until the Pop after the thumb.
    mesh.Weigh(WeighArm).Push(JointOf(Bone::RightArm) * Vec3(side, 1, 1), {0, 0, 45 * side});
    mesh.Part(kClothesPart).Paint(kShirt);
    LoftSlices(mesh, {{-0.17f, 0.06f, 0.062f},
                      {-0.06f, 0.063f, 0.066f},
                      {0, 0.06f, 0.064f},
                      {0.035f, 0.046f, 0.05f},
                      {0.055f, 0.015f, 0.02f}});
    mesh.Part(kSkinPart).Paint(kWhite);
    // The forearm reaches up to -0.14, inside the sleeve that ends at -0.17, so no gap shows at
    // its hem.
    LoftSlices(mesh,
               {{-0.56f, 0.025f, 0.029f},
                {-0.5f, 0.027f, 0.031f},
                {-0.36f, 0.041f, 0.042f},
                {-0.31f, 0.04f, 0.04f},
                {-0.283f, 0.039f, 0.04f},
                {-0.25f, 0.041f, 0.042f},
                {-0.14f, 0.047f, 0.048f}},
               10);
    mesh.Ellipsoid({0, -0.6f, 0}, {0.024f, 0.062f, 0.045f}, 10);
    mesh.Push({-side * 0.014f, -0.66f, 0}, {0, 0, -side * 28})
        .Ellipsoid(kZero, {0.018f, 0.046f, 0.041f}, 10)
        .Pop();
    mesh.Capsule({0, -0.58f, 0.03f}, {-side * 0.022f, -0.628f, 0.058f}, 0.014f, 6).Pop();
}

void AddLeg(MeshBuilder& mesh, float side) {
    // Only x is shifted, so the heights below are the model's own. The leg ends at 0.95, within
    // the hips of the trunk.
    mesh.Weigh(WeighLeg).Part(kClothesPart).Paint(kJeans).Push({side * JointOf(Bone::RightThigh).x, 0, 0});
    LoftSlices(mesh, {{0.105f, 0.058f, 0.062f},
                      {0.17f, 0.062f, 0.066f},
                      {0.36f, 0.066f, 0.07f},
                      {0.44f, 0.067f, 0.07f},
                      {0.485f, 0.069f, 0.075f, 0.004f},
                      {0.53f, 0.071f, 0.074f},
                      {0.7f, 0.08f, 0.086f},
                      {0.82f, 0.085f, 0.096f},
                      {0.89f, 0.078f, 0.096f},
                      {0.95f, 0.05f, 0.07f}});
    mesh.Pop();
}

std::shared_ptr<Mesh> MakeBody() {
    MeshBuilder mesh;
    mesh.Crease(65);
    AddTrunk(mesh);
    AddHead(mesh);
    for (const float side : {-1.0f, 1.0f}) {
        AddArm(mesh, side);
        AddLeg(mesh, side);
    }
    return BuildSkinned(mesh);
}

std::shared_ptr<Mesh> MakeShoes() {
    MeshBuilder mesh;
    for (const Bone foot : {Bone::LeftFoot, Bone::RightFoot}) {
        // The frame lies at the sole, below the ankle joint, so y = 0 is the underside of the
        // shoe.
        mesh.Bone(IndexOf(foot)).Crease(65).Push(JointOf(foot) + kSoleFromAnkle);
        mesh.Paint(kGum).ExtrudeY(RoundedRectOutline({0.11f, 0.28f}, 0.05f), 0, 0.024f);
        mesh.Paint(kSuede);
        // The upper begins where the gum sole ends, at 0.024. Higher ovals shrink and move back
        // towards the heel: the top one spans z = -0.116 to 0, which leaves the toe low.
        LoftSlices(mesh, {{0.024f, 0.056f, 0.14f},
                          {0.056f, 0.054f, 0.132f},
                          {0.078f, 0.05f, 0.09f, -0.036f},
                          {0.115f, 0.044f, 0.058f, -0.058f}});
        mesh.Pop();
    }
    return BuildSkinned(mesh);
}

}  // namespace

void AddPlainBody(SceneObject& model, std::span<SceneObject* const> bones) {
    const auto skin =
        Resources::Shared<Material>("plain body/skin", [] { return MakeMaterial({.color = kSkin}); });
    const auto cloth = Resources::Shared<Material>("plain body/cloth", [] { return MakeMaterial(); });
    // Skin stands twice because the face is a part of its own, so that slot can be given another
    // material.
    AddSkinnedPart(model, "body", bones, Resources::Shared<Mesh>("plain body", MakeBody),
                   {skin, skin, cloth});
    AddSkinnedPart(model, "Shoes", bones, Resources::Shared<Mesh>("plain shoes", MakeShoes), {cloth});
    AddSkinnedPart(model, "skateboard", bones, SkateboardMesh(), SkateboardMaterials());
}

}  // namespace tw
