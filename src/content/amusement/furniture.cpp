/*
 * Builds the models for the gate, signs, stalls and other fixtures between the rides, and paints
 * the picture that a sign board shows. Each model is appended to the caller's MeshBuilder, whose
 * paint, crease and transform carry over from one call to the next, so the order of calls matters
 * and a Push is matched by a Pop. The board is made in two halves that meet in kBoardPixels: the
 * picture is painted at that size, and the mesh takes its proportions from it.
 */
#include "content/amusement/furniture.hpp"

#include "content/surroundings/scenery.hpp"
#include "engine/image/painter.hpp"

namespace tw::amusement {
namespace {

using scenery::Bearing;

constexpr Vec2 kBoardPixels{768, 256};

Image PaintBoard(const std::string& title, const std::string& hint, Color color) {
    constexpr float kBulbSpacing = 44, kInset = 18;
    Painter painter(kBoardPixels.x, kBoardPixels.y, color.Shaded(0.62f));
    painter.Rect(Vec2(34), kBoardPixels - 68.0f, 22).Fill(color);
    // Bulbs sit at 32, 76 and so on up to 736, which leaves 32 pixels at either end. With a radius
    // of 9 about an inset of 18 they reach from 9 to 27, inside the 34-pixel border. A new board
    // width or spacing has to keep both true.
    for (float x = 32; x < kBoardPixels.x; x += kBulbSpacing)
        painter.Circle({x, kInset}, 9).Circle({x, kBoardPixels.y - kInset}, 9).Fill(Rgb(0xfff0a0));
    const float middle = kBoardPixels.x / 2, width = kBoardPixels.x - 110;
    painter.Text(title, {middle, 98}, {.size = 96, .maxWidth = width}).Fill(kWhite, kNavy, 7);
    painter.Text(hint, {middle, 183}, {.size = 44, .maxWidth = width}).Fill(Rgb(0xfff0a0), kNavy, 5);
    return painter.ToImage();
}

void Turret(MeshBuilder& mesh, Color roof) {
    constexpr Color kCourses[] = {kPink, kCream, kPink, kCream, kGold, kPink};
    constexpr float kWall = kGateTowerRadius;
    Bands(mesh,
          {{kWall + 0.2f, 0},
           {kWall, 0.9f},
           {kWall, 3.6f},
           {kWall, 4},
           {kWall, 6.4f},
           {kWall + 0.45f, 7},
           {kWall + 0.45f, 7.8f}},
          12, kCourses);
    // The panels stand 0.02 outside the wall radius, so that they do not lie in the wall itself.
    for (const float z : {-kWall - 0.02f, kWall + 0.02f}) {
        for (const float y : {1.5f, 4.5f})
            Cloth(mesh.Paint(kNavy),
                  {{-0.35f, y, z}, {-0.35f, y + 1, z}, {0, y + 1.4f, z}, {0.35f, y + 1, z}, {0.35f, y, z}});
    }
    Canopy(mesh, kWall + 0.9f, 7.8f, 12, 12, roof, kCream);
    Pennant(mesh, kUp * 12.0f, 1.8f, kYellow);
}

void Emblem(MeshBuilder& mesh, Wares wares) {
    switch (wares) {
        case Wares::IceCream:
            mesh.Paint(kWood).Cone(kZero, kUp * 1.3f, 0.05f, 0.5f, 6);
            mesh.Paint(kPink).Sphere(kUp * 1.5f, 0.58f, 6).Paint(kCream).Sphere(kUp * 2.15f, 0.46f, 6);
            break;
        case Wares::Balloons:
            for (size_t i = 0; i < 5; ++i) {
                // Five balloons at 72 degrees close the circle. Odd ones hang at 2.0 and even ones
                // at 1.5, so the first and the last, 0 and 4, are neighbours at the same height.
                const Vec3 at = Bearing(72.0f * i, 0.7f) + kUp * (1.5f + 0.5f * (i % 2));
                Strut(mesh.Paint(kWhite), kZero, at, 0.015f, 3);
                mesh.Paint(Rainbow(3 * i)).Ellipsoid(at, {0.45f, 0.55f, 0.45f}, 6);
            }
            break;
        case Wares::Doughnuts:
            Hoop(mesh.Paint(kWood).Push(kUp), 0.68f, 0.34f, 10, 5);
            Hoop(mesh.Paint(kPink).Push(kForward * -0.12f), 0.68f, 0.3f, 10, 4);
            // Both pushes are still open here, the icing's inside the dough's, so it takes two
            // pops to give the caller back its own transform.
            mesh.Pop().Pop();
            break;
    }
}

}  // namespace

void Gate(MeshBuilder& mesh) {
    for (const float side : {-1.0f, 1.0f}) {
        Turret(mesh.Push(kRight * (side * kGateHalfWidth)), side < 0 ? kBlue : kTeal);
        mesh.Pop();
        const Vec3 pole(side * 19, 0, 0);
        Pennant(mesh, pole, 5, kRed);
        Bunting(mesh, {side * (kGateHalfWidth + kGateTowerRadius), 6.4f, 0}, pole + kUp * 3.2f);
    }
    constexpr int kBands = 5;
    const auto arc = [](int band) {
        return ArcOutline({0, 5.4f}, Vec2(6.4f, 4.6f) - 0.42f * band, 0, 180, 12);
    };
    for (int band = 0; band < kBands; ++band) {
        // One closed outline for the band: out along the larger arc, then back along the smaller
        // one. The inner points must go in reversed, or the outline would cross itself.
        Outline front = arc(band);
        const Outline inner = arc(band + 1);
        front.insert(front.end(), inner.rbegin(), inner.rend());
        // The index runs 0, 1, 2, 3, 5: the integer division adds nothing until band 4, which
        // skips one colour of the rainbow.
        mesh.Paint(Rainbow(band + band / 4)).ExtrudeZ(front, -0.2f, 0.2f);
    }
}

void SignPosts(MeshBuilder& mesh) {
    for (const float x : {-kSignBoardWidth / 2, kSignBoardWidth / 2}) {
        Strut(mesh.Paint(kCream), kRight * x, {x, 4.2f, 0}, 0.13f, 5);
        mesh.Paint(kGold).Sphere({x, 4.3f, 0}, 0.22f, 4);
    }
}

void Board(MeshBuilder& mesh) {
    // Half the height of a board one unit wide: 256 / 768 / 2 is a sixth, so the board is a third
    // as tall as it is wide.
    constexpr float kTop = kBoardPixels.y / kBoardPixels.x / 2, kFace = -0.03f;
    for (const float turn : {0.0f, 180.0f}) {
        // The whole picture has to be chosen again on each turn, because the edges leave the range
        // narrowed to a corner.
        mesh.Push(kZero, {0, turn, 0}).UvWithin();
        mesh.Quad({-0.5f, kTop, kFace}, {0.5f, kTop, kFace}, {0.5f, -kTop, kFace}, {-0.5f, -kTop, kFace});
        // The edges take the colour of the picture's corner.
        mesh.UvWithin({0, 0}, {0.004f, 0.004f});
        mesh.Quad({0.5f, kTop, kFace}, {0.5f, kTop, -kFace}, {0.5f, -kTop, -kFace}, {0.5f, -kTop, kFace});
        // Half a turn about the upright axis brings the end at +x round to -x, but leaves top and
        // bottom where they are. So the first pass closes the top and the second the bottom.
        const float y = turn == 0 ? kTop : -kTop;
        Cloth(mesh, {{-0.5f, y, kFace}, {-0.5f, y, -kFace}, {0.5f, y, -kFace}, {0.5f, y, kFace}});
        mesh.Pop();
    }
}

MaterialPtr BoardMaterial(std::string title, std::string hint, Color color) {
    // Captured by value, so the painting callback holds its own title and hint and does not lean
    // on the parameters of this call.
    return MakeMaterial({.texture = Texture::Painted([=] { return PaintBoard(title, hint, color); }, kDecal),
                         .isLit = false});
}

void StartGantry(MeshBuilder& mesh) {
    constexpr int kChecks = 14;
    for (const float x : {-7.0f, 7.0f}) {
        mesh.Paint(kRed).Cylinder(kRight * x, {x, 6.2f, 0}, 0.3f, 6);
        Pennant(mesh, {x, 6.2f, 0}, 2, kYellow);
    }
    for (int i = 0; i < 2 * kChecks; ++i) {
        // Columns run from -7 to 6 and each check is one wide, which fills the span between the
        // posts at -7 and 7.
        const int column = i % kChecks - kChecks / 2, row = i / kChecks;
        const float x = column, y = 4 + row;
        // A row has an even number of checks, so i alone would give both rows the same colours.
        // Adding the row shifts the upper one: 0 is white, and 14, right above it, is 15 and so
        // dark.
        Cloth(mesh.Paint((i + row) % 2 == 0 ? kWhite : kSoot),
              {{x, y, 0}, {x, y + 1, 0}, {x + 1, y + 1, 0}, {x + 1, y, 0}});
    }
}

void Lamp(MeshBuilder& mesh) {
    // The crease stays set on the builder, so it is put back to 0 before the lamp's head is
    // turned.
    mesh.Paint(kTeal.Shaded(0.7f)).Crease(180).Lathe({{0.24f, 0}, {0.08f, 0.7f}, {0.07f, 4}}, 4);
    mesh.Crease(0)
        .Lathe({{0.46f, 4.6f}, {0, 5}}, 4)
        .Paint(Rgb(0xfff3b8))
        .Lathe({{0.18f, 4}, {0.38f, 4.6f}}, 4);
    Cloth(mesh.Paint(kPink),
          {{0.1f, 3.7f, 0}, {0.8f, 3.7f, 0}, {0.8f, 2.5f, 0}, {0.45f, 2.8f, 0}, {0.1f, 2.5f, 0}});
}

void FlowerBed(MeshBuilder& mesh) {
    mesh.Paint(Rgb(0x3fa45a)).Crease(180).Lathe({{1.3f, -0.1f}, {0.95f, 0.5f}, {0, 0.75f}}, 6).Crease(0);
    for (size_t i = 0; i < 8; ++i) {
        mesh.Paint(i % 3 == 0 ? kYellow : i % 3 == 1 ? kPink : kWhite);
        // Steps of 137 degrees, close to the golden angle, keep the flowers from lining up in
        // spokes. From first to last they move out from 0.25 to 0.95 and sink from 0.7 to about
        // 0.48, following the mound.
        mesh.Push(Bearing(137.0f * i, 0.25f + 0.1f * i) + kUp * (0.7f - 0.032f * i))
            .Lathe({{0.2f, 0}, {0, 0.16f}}, 4)
            .Pop();
    }
}

void Stall(MeshBuilder& mesh, Wares wares) {
    const Color color = wares == Wares::IceCream ? kTeal : wares == Wares::Balloons ? kOrange : kViolet;
    Gores(mesh, {{kStallRadius, 0}, {kStallRadius, 1.1f}}, 10, {color, kCream});
    mesh.Paint(kWood).Lathe({{kStallRadius + 0.2f, 1.05f}, {kStallRadius + 0.2f, 1.2f}, {0, 1.2f}}, 10);
    // The posts start at 1, below the counter's top, and end at 3, just above the eaves at 2.9, so
    // that neither joint shows a gap.
    for (const float heading : {45.0f, 135.0f, 225.0f, 315.0f})
        Strut(mesh.Paint(kCream), Bearing(heading, 1.5f) + kUp, Bearing(heading, 1.5f) + kUp * 3.0f, 0.06f,
              3);
    Canopy(mesh, 2.4f, 2.9f, 4.1f, 10, color, kCream);
    Emblem(mesh.Push(kUp * 4.1f), wares);
    mesh.Pop();
}

}  // namespace tw::amusement
