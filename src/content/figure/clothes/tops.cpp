/*
 * Builds T-shirts, checked shirts, hoodies and the little that is worn without them. Each follows
 * the same path: slices are taken from the body, grown by an ease, shaped at the ends and wrapped
 * with the texture area of the trunk, the sleeve or a plain colour. Layers are kept apart by their
 * ease alone, so an inner one needs less than the one over it. Outer wear that is open at the
 * front also gets a strip of T-shirt as a second mesh part. Trunks are modelled in place, and
 * sleeves along an arm that OnBothArms puts on both sides.
 */
#include "content/figure/clothes/clothes.hpp"
#include "content/figure/clothes/patterns.hpp"

namespace tw::figure {
namespace {

using namespace pattern::tops;

enum Part { kMainPart, kShirtUnderPart };

// The texture is laid by fixed heights and not by the ends of a garment, so a print sits at the
// same place on a short bodice as on a long one.
constexpr Wrapping kRoundTrunk{
    .sides = kTrunkSides, .uv = kTrunk, .uvTop = kTop, .uvBottom = kBottom, .squareness = kTrunkSquareness};
constexpr Wrapping kRoundArm{.sides = 9, .uv = kSleeve, .uvTop = 0.08f, .uvBottom = -0.56f};

/// How far cloth stands off the skin.
constexpr float kShirtEase = 0.011f, kOuterEase = 0.02f;

// Loose hangs over the pants, Tucked vanishes into them, and Ribbed stops early for a band that
// AddHoodie adds.
enum class Hem { Loose, Tucked, Ribbed };

// Changes only its own copy, so the shared constants can be passed in.
Wrapping In(Wrapping wrapping, UvArea color) {
    wrapping.uv = color;
    return wrapping;
}

/// Follows the body down to the chest, and falls from there to clear the pants.
Slices Bodice(Sex sex, float ease, Hem hem) {
    const bool isMan = sex == Sex::Man;
    Slices slices = Grown(Between(TrunkSlices(sex), kCollarHeight, isMan ? 1.23f : 1.15f), ease);
    // Lifts the shoulders too, by 0.012 for an ease of 0.02, as cloth has to clear them from
    // above.
    for (Slice& slice : slices) slice.y += slice.y > 1.35f ? ease * 0.6f : 0;
    // The man's body slices stop at 1.23 and the woman's at 1.15, so only he needs one more on the
    // way to the waist.
    if (isMan) slices.push_back(Slice{1.13f, 0.146f, 0.102f, 0.003f}.Grown(ease));
    const Slice waist = isMan ? Slice{1.04f, 0.148f, 0.104f} : Slice{1.05f, 0.13f, 0.094f};
    const Slice hips =
        isMan ? Slice{0.915f, 0.172f, 0.118f, -0.006f} : Slice{0.955f, 0.164f, 0.113f, -0.006f};
    slices.push_back(waist.Grown(hem == Hem::Tucked ? 0.004f : ease));
    switch (hem) {
        // Ends 0.022 inside the waist's own outline, narrower than the top of the pants, so that
        // the edge is hidden in them.
        case Hem::Tucked: slices.push_back(waist.At(1.005f).Grown(-0.022f).Shaded(0.7f)); return slices;
        // Left without a hem, since the ribbed band goes on from this very slice.
        case Hem::Ribbed: slices.push_back(hips.At(hips.y + 0.045f).Grown(ease - 0.004f)); return slices;
        case Hem::Loose:
            // A slice where the seat begins to bend keeps the pants inside in a crouch.
            if (isMan) slices.push_back(hips.At(0.955f).Grown(ease - 0.004f));
            slices.push_back(hips.Grown(ease));
            return Hemmed(slices);
    }
    return slices;
}

/// All the way round, or open at the front by so many degrees to each side.
void AddRound(MeshBuilder& mesh, const Slices& slices, Wrapping wrapping, float opening) {
    if (opening == 0) return AddWrapped(mesh, slices, wrapping);
    // The two halves share the sides, so an open garment has about as many as a closed one.
    wrapping.sides /= 2;
    for (const bool isLeft : {true, false}) {
        // With an opening of 25 the halves span 25 to 180 and -180 to -25, which leaves 50 degrees
        // free at the front.
        wrapping.fromAngle = isLeft ? opening : -180;
        wrapping.toAngle = isLeft ? 180 : -opening;
        Surface half = Wrapped(slices, wrapping);
        for (auto& row : half) {
            // Doubles the point at the open edge, a little further back and darker, so the cloth
            // seems to have a thickness. It must be a copy, as the insert moves the points of the
            // row.
            SurfacePoint facing = isLeft ? row.front() : row.back();
            facing.position.z -= 0.02f;
            facing.shade = 0.6f;
            row.insert(isLeft ? row.begin() : row.end(), facing);
        }
        AddSurface(mesh, half);
    }
}

void AddCrewNeck(MeshBuilder& mesh, Sex sex) {
    // Counts on the second slice of the trunk being the neck, as does the collar of the checked
    // shirt.
    const Slice neck = TrunkSlices(sex)[1];
    AddWrapped(mesh,
               {neck.At(1.436f).Grown(-0.008f), neck.At(1.44f).Grown(0.01f), neck.At(1.42f).Grown(0.025f)},
               In(kRoundTrunk, kRib));
}

Slices Sleeve(Sex sex, float ease, float end) {
    Slices slices = Grown(Between(ArmSlices(sex), 0.02f, end), ease);
    // Only half the ease remains at the shoulder, and a slice of no radius just above it closes
    // the sleeve.
    slices.front() = slices.front().Grown(-ease / 2);
    slices.insert(slices.begin(), {ArmSlices(sex).front().y + ease * 0.2f, 0, 0});
    return slices;
}

void AddShortSleeves(MeshBuilder& mesh, Sex sex, float ease) {
    Slices sleeve = Sleeve(sex, ease, kShortSleeveEnd);
    // Without the last slice but one, the cloth falls straight to its end instead of following the
    // arm; the end is then widened by 0.008.
    sleeve.erase(sleeve.end() - 2);
    sleeve.back() = sleeve.back().Grown(0.008f);
    OnBothArms(mesh, [&] { AddWrapped(mesh, Hemmed(sleeve), kRoundArm); });
}

/// `from` is where they begin, if under a short sleeve.
void AddLongSleeves(MeshBuilder& mesh, Sex sex, float ease, std::optional<float> from = {}) {
    constexpr float kCuffTop = -0.49f;
    // A sleeve that starts under another needs no closed shoulder, so it takes the bare arm slices
    // from `from` on.
    Slices sleeve =
        from ? Grown(Between(ArmSlices(sex), *from, kCuffTop), ease) : Sleeve(sex, ease, kCuffTop);
    sleeve.back() = sleeve.back().Grown(0.004f);
    const Slice wrist = ArmSlices(sex).back().Grown(0.009f);
    OnBothArms(mesh, [&] {
        AddWrapped(mesh, sleeve, from ? In(kRoundArm, kUnderSleeve) : kRoundArm);
        // The cuff begins with the sleeve's last slice, so no gap opens between them, and ends in
        // a dark ring inside the wrist.
        AddWrapped(mesh,
                   {sleeve.back(), wrist.At(kCuffTop - 0.012f).Grown(0.002f), wrist,
                    wrist.Grown(-0.02f).Shaded(0.5f)},
                   In(kRoundArm, from ? kUnderSleeve : kRib));
    });
}

/// Sweatbands, and for the woman a sports top.
void AddBareEssentials(MeshBuilder& mesh, Sex sex) {
    const auto band = [](Slices slices, float ease) {
        // Taken before the slices grow, and just under the skin, so that the upper edge of the
        // band closes against the body.
        const Slice top = slices.front().Grown(-0.004f);
        slices = Hemmed(Grown(slices, ease), 0.015f);
        slices.insert(slices.begin(), top);
        return slices;
    };
    if (sex == Sex::Woman) {
        AddWrapped(mesh, band(Between(TrunkSlices(sex), 1.415f, 1.15f), 0.007f), kRoundTrunk);
        AddCrewNeck(mesh, sex);
    }
    OnBothArms(mesh, [&] {
        AddWrapped(mesh, band(Between(ArmSlices(sex), -0.45f, -0.51f), 0.01f), In(kRoundArm, kPlain));
    });
}

/// Short sleeves, long ones, or short over long.
void AddTShirt(MeshBuilder& mesh, Sex sex, int type) {
    AddWrapped(mesh, Bodice(sex, kShirtEase, Hem::Loose), kRoundTrunk);
    AddCrewNeck(mesh, sex);
    if (type != 1) AddShortSleeves(mesh, sex, kShirtEase);
    if (type == 1) AddLongSleeves(mesh, sex, kShirtEase);
    // Starts 0.04 away from the end of the short sleeve, so that the two overlap, and its ease of
    // 0.006 keeps it beneath the shirt's 0.011.
    if (type == 2) AddLongSleeves(mesh, sex, 0.006f, kShortSleeveEnd + 0.04f);
}

/// What is seen of the T-shirt between the edges of open outer wear.
void AddShirtUnder(MeshBuilder& mesh, Sex sex) {
    Wrapping front = kRoundTrunk;
    front.sides = 4;
    // Reaches 46 degrees to each side while the outer wear opens by 25, so its edges stay covered
    // by 21 degrees.
    front.toAngle = 46;
    front.fromAngle = -front.toAngle;
    // The part stays in force for whatever is added next, so it has to be set back at the end.
    mesh.Part(kShirtUnderPart);
    AddWrapped(mesh, Bodice(sex, 0.008f, Hem::Loose), front);
    AddCrewNeck(mesh, sex);
    mesh.Part(kMainPart);
}

constexpr float kOpening = 25;

/// Buttoned, tucked in, or open.
void AddCheckedShirt(MeshBuilder& mesh, Sex sex, bool hasLongSleeves, int type) {
    const float opening = type == 2 ? kOpening : 0;
    AddRound(mesh, Bodice(sex, kOuterEase, type == 1 ? Hem::Tucked : Hem::Loose), kRoundTrunk, opening);
    if (opening > 0) AddShirtUnder(mesh, sex);

    const Slice neck = TrunkSlices(sex)[1];
    Wrapping round = In(kRoundTrunk, kRib);
    // Leaves a gap at the front that widens with the opening: the collar runs from 10 to 350
    // degrees when closed, and from 35 to 325 when open.
    round.fromAngle = 10 + opening;
    round.toAngle = 360 - round.fromAngle;
    Surface collar = Wrapped(
        {neck.At(1.43f).Shaded(0.6f), neck.At(1.462f).Grown(0.016f), neck.At(1.418f).Grown(0.052f)}, round);
    // The ends of the last row are the two tips. They are drawn down and outward, to one and a
    // half times their distance from the middle.
    for (SurfacePoint* tip : {&collar.back().front(), &collar.back().back()})
        tip->position += Vec3(tip->position.x * 0.5f, -0.04f, 0.008f);
    AddSurface(mesh, collar);

    hasLongSleeves ? AddLongSleeves(mesh, sex, 0.016f) : AddShortSleeves(mesh, sex, 0.016f);
}

// A thick strand round the neck, with a blob behind for the bag of the hood. With a `gap` of 0 its
// ends meet in the middle of the chest.
void AddLoweredHood(MeshBuilder& mesh, float gap) {
    AddStrand(mesh,
              {{{gap, 1.385f, 0.085f}, 0.01f},
               {{0.075f, 1.425f, 0.045f}, 0.028f},
               {{0.092f, 1.442f, -0.035f}, 0.036f},
               {{0.05f, 1.44f, -0.1f}, 0.04f},
               {{-0.05f, 1.44f, -0.1f}, 0.04f},
               {{-0.092f, 1.442f, -0.035f}, 0.036f},
               {{-0.075f, 1.425f, 0.045f}, 0.028f},
               {{-gap, 1.385f, 0.085f}, 0.01f}},
              6, kPlain);
    AddBlob(mesh, {0, 1.365f, -0.115f}, {0.105f, 0.095f, 0.05f}, 8, kPlain);
}

void AddRaisedHood(MeshBuilder& mesh, bool isSnug) {
    // Sliced from the face backward.
    const Slices hood{{0.02f, 0.09f, 0.11f, 0, 0, 0.3f},
                      {0.092f, 0.136f, 0.158f, 0, 0, 0.6f},
                      {0.104f, 0.148f, 0.172f},
                      {0.085f, 0.16f, 0.184f},
                      {0, 0.164f, 0.186f},
                      {-0.08f, 0.146f, 0.172f},
                      {-0.145f, 0.095f, 0.122f, -0.008f},
                      {-0.19f, 0, 0, -0.04f}};
    // The quarter turn makes the slices' height point forward, so the first ones frame the face.
    // Two transforms are pushed here, hence the two Pops.
    PushHead(mesh).Push(kHeadCentre, {90, 0, 0}, Vec3(isSnug ? 0.98f : 1.05f));
    AddWrapped(mesh, hood, {.sides = 14, .uv = kPlain});
    mesh.Pop().Pop();
}

/// Pulled over, unzipped, or unzipped with the hood up.
void AddHoodie(MeshBuilder& mesh, Sex sex, int type, bool isSnug) {
    const float opening = type > 0 ? kOpening : 0;
    const Slices bodice = Bodice(sex, kOuterEase, Hem::Ribbed);
    const Slice end = bodice.back();
    AddRound(mesh, bodice, kRoundTrunk, opening);
    // Continues from the last slice of the bodice with the same opening, so the rib and the cloth
    // line up.
    AddRound(mesh, Hemmed({end, end.At(end.y - 0.05f).Grown(-0.002f)}), In(kRoundTrunk, kRib), opening);
    if (opening > 0) AddShirtUnder(mesh, sex);

    // Keeps the cords 12 degrees from the edge of the cloth: at 12 when it is closed and at 37
    // when it is open.
    const float cordAngle = 12 + opening;
    OnBothSides(mesh, [&] {
        const auto on = [&](float y) {
            // Reads the bodice's own slices with the squareness it was wrapped with, so the cords
            // lie 0.005 above the cloth and do not sink in.
            return SliceAt(bodice, y).Grown(0.005f).Point(cordAngle, kTrunkSquareness);
        };
        AddStrand(mesh, {{on(1.39f), 0.005f}, {on(1.31f), 0.005f}, {on(1.25f), 0.007f}}, 4, kCord);
    });
    type == kHoodUp ? AddRaisedHood(mesh, isSnug) : AddLoweredHood(mesh, opening > 0 ? 0.05f : 0);
    AddLongSleeves(mesh, sex, kOuterEase);
}

}  // namespace

std::shared_ptr<Mesh> MakeTops(Sex sex, int model, int type, bool isSnug) {
    MeshBuilder mesh;
    // Set before anything is added, so that it holds for all that follows.
    mesh.Weigh(WeighClothes);
    switch (model) {
        case 0: AddBareEssentials(mesh, sex); break;
        case kShortShirt:
        case kLongShirt: AddCheckedShirt(mesh, sex, model == kLongShirt, type); break;
        case kHoodie: AddHoodie(mesh, sex, type, isSnug); break;
        // Any model without a case of its own becomes a T-shirt. Only the hoodie makes use of
        // `isSnug`, and only with its hood up.
        default: AddTShirt(mesh, sex, type);
    }
    return BuildSkinned(mesh);
}

}  // namespace tw::figure
