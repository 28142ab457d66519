/*
 * Holds the body's measures as stacks of slices from top to bottom, along with the face mapping,
 * the weights for clothes and the model of a hand. A slice gives a height, a half-width, a
 * half-depth and then offsets forward and sideways. Skull, trunk and legs are measured in the
 * figure's own space, but arms and hands hang from an origin at the shoulder, so they need the
 * frame that OnBothArms sets up.
 */
#include "content/figure/anatomy.hpp"

namespace tw::figure {

// Down to 1.595 the radii follow the ellipsoid of kHeadCentre and kHeadRadii: at 1.712, sqrt(1 -
// (0.117 / 0.14)^2) is 0.55, and 0.55 * 0.126 gives 0.069. Change them together. Below that the
// slices narrow and move forward to form the chin.
const Slices& SkullSlices() {
    static const Slices kSkull{
        {1.735f, 0, 0, 0.012f},           {1.712f, 0.069f, 0.072f, 0.012f}, {1.66f, 0.112f, 0.116f, 0.012f},
        {1.595f, 0.126f, 0.131f, 0.012f}, {1.55f, 0.123f, 0.127f, 0.014f},  {1.51f, 0.11f, 0.115f, 0.019f},
        {1.476f, 0.082f, 0.09f, 0.028f},  {1.455f, 0.042f, 0.052f, 0.042f}, {1.45f, 0, 0, 0.042f}};
    return kSkull;
}

// Both lists keep the collar as the second slice, because the skin of the neck is taken from the
// first two by index. The reference stays valid for the rest of the program.
const Slices& TrunkSlices(Sex sex) {
    static const Slices kMan{
        {1.5f, 0.046f, 0.048f, 0, 0, 0.72f}, {kCollarHeight, 0.05f, 0.05f}, {1.408f, 0.11f, 0.066f, -0.004f},
        {1.378f, 0.182f, 0.08f, -0.004f},    {1.31f, 0.172f, 0.098f},       {1.23f, 0.152f, 0.104f, 0.005f},
        {1.13f, 0.136f, 0.095f, 0.004f},     {1.04f, 0.128f, 0.088f},       {0.98f, 0.124f, 0.084f}};
    static const Slices kWoman{{1.5f, 0.039f, 0.041f, 0, 0, 0.72f},
                               {kCollarHeight, 0.041f, 0.042f},
                               {1.403f, 0.1f, 0.058f, -0.004f},
                               {1.372f, 0.177f, 0.07f, -0.004f},
                               {1.31f, 0.157f, 0.088f, 0.004f},
                               {1.235f, 0.135f, 0.104f, 0.018f},
                               {1.15f, 0.114f, 0.083f, 0.006f},
                               {1.06f, 0.11f, 0.078f},
                               {0.98f, 0.118f, 0.08f}};
    return sex == Sex::Man ? kMan : kWoman;
}

Slices ArmSlices(Sex sex) {
    const Slices arm{{kShoulderTop, 0, 0},      {0.026f, 0.031f, 0.038f}, {-0.02f, 0.047f, 0.053f},
                     {-0.13f, 0.046f, 0.049f},  {-0.245f, 0.038f, 0.04f}, {-0.283f, 0.038f, 0.038f},
                     {-0.335f, 0.042f, 0.043f}, {-0.51f, 0.027f, 0.031f}, {kWrist, 0.025f, 0.029f}};
    if (sex == Sex::Man) return arm;
    Slices slender = Grown(arm, -0.006f);
    // Written afresh after Grown, so that the shoulder still closes in a point with radii of 0.
    // The top drops from 0.04 to 0.032, and the next slice is lowered with it.
    slender.front() = {kShoulderTop - 0.008f, 0, 0};
    slender[1].y -= 0.006f;
    return slender;
}

Slices LegSlices(Sex sex) {
    constexpr float x = JointOf(Bone::RightThigh).x;
    const Slices leg{{0.8f, 0.074f, 0.08f, 0, x},         {0.68f, 0.072f, 0.078f, 0.002f, x},
                     {0.535f, 0.056f, 0.059f, 0.003f, x}, {0.485f, 0.053f, 0.057f, 0.005f, x},
                     {0.435f, 0.051f, 0.054f, 0, x},      {0.35f, 0.055f, 0.06f, -0.008f, x},
                     {0.18f, 0.037f, 0.04f, 0, x},        {0.08f, 0.034f, 0.037f, 0, x}};
    return sex == Sex::Man ? leg : Grown(leg, -0.004f);
}

Wrapping FaceWrapping(UvArea picture) {
    // The picture is 125 degrees wide, which is about as many centimetres as it is high.
    constexpr float kTurns = 360.0f / 125;
    return {.sides = 16,
            .uv = {picture.At({0.5f - kTurns / 2, 0}), picture.At({0.5f + kTurns / 2, 1})},
            .uvTop = 1.715f,
            .uvBottom = 1.445f};
}

// Between the two heights the hips hand over to the thighs, and the three weights add up to 1. At
// y = 0.875 and x = 0 the hips get 0.5 and each thigh 0.25. From x = 0.06 outwards the whole thigh
// share goes to one side.
BoneWeights WeighClothes(Vec3 position) {
    constexpr float kSeatTop = 0.95f, kCrotch = 0.8f, kSeamWidth = 0.06f;
    if (position.y >= kSeatTop) return WeighTrunk(position);
    if (position.y <= kCrotch) return WeighLeg(position);
    const float thighs = glm::smoothstep(0.0f, kSeatTop - kCrotch, kSeatTop - position.y);
    const float right = glm::smoothstep(-kSeamWidth, kSeamWidth, position.x);
    return {{IndexOf(Bone::Hips), IndexOf(Bone::RightThigh), IndexOf(Bone::LeftThigh)},
            {1 - thighs, thighs * right, thighs * (1 - right)}};
}

void AddHand(MeshBuilder& mesh, float size, float fingerRadius, UvArea uv) {
    // Plumper than it is long, for the clips count on its reach.
    mesh.Push({0, kWrist, 0}, kZero, size * Vec3(1.2f, 1, 1.12f));
    AddWrapped(
        mesh,
        {{0.012f, 0.022f, 0.026f}, {-0.035f, 0.024f, 0.044f}, {-0.088f, 0.018f, 0.048f}, {-0.104f, 0, 0}},
        {.sides = 8, .uv = uv});
    for (const float across : {-1.0f, -0.33f, 0.33f, 1.0f}) {
        // The square makes the outer fingers shorter: their tips lie at -0.15, those of the inner
        // two at about -0.166. All start at -0.08, inside the palm, which ends at -0.104, so no
        // gap opens.
        const float z = 0.033f * across, tip = -0.168f + 0.018f * across * across;
        AddStrand(mesh,
                  {{{0.002f, -0.08f, z}, fingerRadius * 1.1f},
                   {{-0.016f, tip + 0.012f, z * 1.15f}, fingerRadius},
                   {{-0.022f, tip, z * 1.15f}, 0}},
                  5, uv);
    }
    AddStrand(mesh,
              {{{-0.004f, -0.025f, 0.024f}, fingerRadius * 1.5f},
               {{-0.022f, -0.078f, 0.066f}, fingerRadius * 1.1f},
               {{-0.027f, -0.09f, 0.07f}, 0}},
              5, uv);
    mesh.Pop();
}

}  // namespace tw::figure
