/*
 * Builds a pair of skate shoes or high-tops from a stack of slices, closed at the sole. One shoe
 * is wrapped, textured from the side and laced round the origin, then moved under the ankle for
 * both feet. Both models go through AddShoe, which expects their slices in the same order.
 */
#include "content/figure/clothes/clothes.hpp"
#include "content/figure/clothes/patterns.hpp"

// A shoe is modelled standing on the origin, with the middle of its sole there.
namespace tw::figure {
namespace {

using namespace pattern::shoes;

// The ankle lies behind the middle of the sole, so the shaft's slices are centred here.
constexpr float kAnkleZ = -kSoleFromAnkle.z;

/// A padded skate shoe.
const Slices kPadded{{0.112f, 0.02f, 0.02f, kAnkleZ, 0, 0.4f},
                     {0.122f, 0.048f, 0.062f, -0.056f},
                     {0.092f, 0.055f, 0.092f, -0.04f},
                     {0.066f, 0.057f, 0.132f, -0.005f},
                     {0.034f, 0.061f, 0.143f},
                     {0, 0.06f, 0.141f},
                     {0, 0, 0, 0, 0, 0.7f}};

/// A canvas high-top.
const Slices kThin{{0.14f, 0.02f, 0.02f, kAnkleZ, 0, 0.4f},
                   {0.146f, 0.043f, 0.05f, kAnkleZ},
                   {0.085f, 0.045f, 0.07f, -0.048f},
                   {0.052f, 0.049f, 0.126f, -0.004f},
                   {0.026f, 0.053f, 0.138f},
                   {0, 0.052f, 0.137f},
                   {0, 0, 0, 0, 0, 0.7f}};

void AddShoe(MeshBuilder& mesh, const Slices& slices) {
    Surface shoe = Wrapped(slices, {.squareness = 2.5f});
    // Replaces the wrapped coordinates with a flat view from the side, so both flanks show the
    // same picture. A toe at z = 0.143 falls at u = 0.98, and the ground at v = 1.
    for (auto& row : shoe) {
        for (SurfacePoint& point : row)
            point.uv = {0.5f + point.position.z / kLength, 1 - point.position.y / kHeight};
    }
    AddSurface(mesh, shoe);

    // Slices 1 to 3 must be the opening, the instep and the start of the toe, as the laces are
    // spread along their front points.
    const Vec3 top = slices[2].Point(0), toe = slices[3].Point(0);
    for (const Vec3& lace : {Lerp(top, slices[1].Point(0), 0.4f), top, Lerp(top, toe, 0.33f)}) {
        // The offset to one end of a lace; negating its x gives the other end, while the middle is
        // raised a little.
        const Vec3 side{0.028f, -0.002f, -0.007f};
        AddStrand(
            mesh,
            {{lace + side, 0.005f}, {lace + 0.002f * kUp, 0.006f}, {lace + side * Vec3(-1, 1, 1), 0.005f}}, 3,
            kLaces);
    }
}

}  // namespace

std::shared_ptr<Mesh> MakeShoes(bool isThin) {
    // Only the shaft of a high-top goes with the shin.
    constexpr float kShaftFrom = 0.11f;
    MeshBuilder mesh;
    mesh.Weigh([isThin](Vec3 position) {
        // The padded shoe also rises above 0.11, to 0.122, hence the test of isThin as well as the
        // height.
        return WeighLeg(isThin && position.y > kShaftFrom ? position : Flat(position));
    });
    OnBothSides(mesh, [&] {
        // Brings the middle of the sole from the origin to its place below the right ankle.
        mesh.Push(JointOf(Bone::RightFoot) + kSoleFromAnkle);
        AddShoe(mesh, isThin ? kThin : kPadded);
        mesh.Pop();
    });
    return BuildSkinned(mesh);
}

}  // namespace tw::figure
