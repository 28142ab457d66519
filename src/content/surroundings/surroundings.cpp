/*
 * Creates the pieces of the world under one parent, fills them and describes two skies.
 * AddSurroundings makes the objects first, then passes each to its builder, and returns them so
 * that the caller can switch between them. City, sea, white and the two gimmicks under white start
 * inactive. The colliders made here belong to the wallguard and floor pieces, apart from the
 * ground's models, so hiding the ground does not take them away.
 */
#include "content/surroundings/surroundings.hpp"

#include "content/surroundings/scenery.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

using namespace scenery;

constexpr float kRepeatsAcrossGround = 100;
constexpr float kPavementWidth = 10;
constexpr float kSolidThickness = 20;
constexpr float kGuardHeight = 600;

/// The ground is laid in fields of slightly different shades, which give the eye a measure of
/// distance where the texture has long blurred. These are their borders, from the middle outward.
constexpr float kFieldBorders[] = {0, 20, 40, 60, 80, 100, 120, 160, 200, 260, 340, 420, kGroundHalfSize};

void ModelGround(MeshBuilder& mesh) {
    constexpr int kFields = std::size(kFieldBorders) - 1;
    // Only the positive half is stored, so negative indices are mirrored: 2 gives 40 and -2 gives
    // -40. The borders must start at 0 and rise, or fields would overlap.
    const auto border = [](int i) { return i < 0 ? -kFieldBorders[-i] : kFieldBorders[i]; };
    for (int row = -kFields; row < kFields; ++row) {
        for (int column = -kFields; column < kFields; ++column) {
            const Vec2 low(border(column), border(row)), high(border(column + 1), border(row + 1));
            // Negative odd sums leave -1, not 1, so the test is against 0.
            mesh.Paint((row + column) % 2 == 0 ? kWhite : Rgb(0xeff0f4));
            mesh.Plane(Vec3(low.x + high.x, 0, low.y + high.y) / 2.0f, high - low);
        }
    }
    // Scales the coordinates to the width of the ground, so the material's tiling counts repeats
    // across all of it and the fields share one unbroken pattern.
    mesh.Edit([](Vertex& vertex) { vertex.uv /= 2 * kGroundHalfSize; });
}

/// One side's hoarding of coloured panels.
void ModelWall(MeshBuilder& mesh) {
    constexpr Color kPanels[] = {Rgb(0x2bb3c0), Rgb(0xffc94a), Rgb(0xff7a59), Rgb(0x5a8dee), Rgb(0xfff3dc)};
    constexpr float kPanelWidth = 12.5f, kHeight = 4;
    // Goes on until the side is covered. The panels end exactly at the corner only if the side is
    // a multiple of 12.5.
    for (int i = 0; i * kPanelWidth < 2 * kGroundHalfSize; ++i) {
        const float left = i * kPanelWidth - kGroundHalfSize, right = left + kPanelWidth, z = kGroundHalfSize;
        mesh.Paint(kPanels[i % std::size(kPanels)])
            .Quad({left, kHeight, z}, {right, kHeight, z}, {right, 0, z}, {left, 0, z});
    }
    mesh.Paint(kWhite).Box({0, kHeight + 0.25f, kGroundHalfSize + 0.5f},
                           {2 * kGroundHalfSize + 2, 0.5f, 1.2f});
}

void BuildGround(SceneObject& ground) {
    const MaterialPtr paving =
        MakeMaterial({.texture = GroundTexture(kDefaultGroundTexture), .tiling = Vec2(kRepeatsAcrossGround)});
    AddModel(ground, "ground", ModelGround, paving).receivesShadow = true;
    AddTown(ground, kGroundHalfSize + kPavementWidth);
    for (int side = 0; side < 4; ++side) {
        SceneObject& wall = ground.AddChild("wall");
        wall.SetLocalEulerAngles({0, 90 * side, 0});
        // The model stands on the +z side, and the turn of its object brings it to each of the
        // four. The shared key means that one mesh serves them all.
        AddModel(wall, "wall", ModelWall);
    }
}

void BuildGuard(SceneObject& guard) {
    // The boxes' inner faces are flush with the ground's edge, and the added thickness makes them
    // overlap at the corners, leaving no gap to slip through.
    constexpr float kLength = 2 * (kGroundHalfSize + kSolidThickness),
                    kMiddle = kGroundHalfSize + kSolidThickness / 2;
    // Puts the boxes from -20 to 580, so they start level with the underside of the floor.
    constexpr float kMidHeight = kGuardHeight / 2 - kSolidThickness;
    guard.tag = "Ground";
    for (const float side : {-kMiddle, kMiddle}) {
        guard.Add<BoxCollider>(Vec3(kLength, kGuardHeight, kSolidThickness), Vec3(0, kMidHeight, side));
        guard.Add<BoxCollider>(Vec3(kSolidThickness, kGuardHeight, kLength), Vec3(side, kMidHeight, 0));
    }
}

void BuildFloor(SceneObject& floor) {
    constexpr float kSide = 2 * (kGroundHalfSize + kSolidThickness);
    floor.tag = "Ground";
    // Lowered by half its thickness, so that the top is at 0.
    floor.Add<BoxCollider>(Vec3(kSide, kSolidThickness, kSide), -kUp * (kSolidThickness / 2));
}

SceneObject& AddHidden(SceneObject& parent, std::string name) {
    SceneObject& piece = parent.AddChild(std::move(name));
    piece.SetActive(false);
    return piece;
}

}  // namespace

Surroundings AddSurroundings(SceneObject& parent) {
    // Made ahead of the list because the two gimmicks are its children.
    SceneObject& white = AddHidden(parent, "white");
    // Filled by position, so the order must match the members of Surroundings.
    const Surroundings pieces{parent.AddChild("ground"),
                              parent.AddChild("groundBF"),
                              AddHidden(parent, "city"),
                              AddHidden(parent, "sea"),
                              white,
                              AddHidden(white, "sweeper"),
                              AddHidden(white, "windmill"),
                              parent.AddChild("wallguard"),
                              parent.AddChild("floor")};

    // The pavement keeps its coordinates unscaled, unlike the ground, so the tiling is divided by
    // the ground's width here. The pattern then comes out at the same size on both.
    const MaterialPtr paving = MakeMaterial({.texture = GroundTexture(kDefaultGroundTexture),
                                             .tiling = Vec2(kRepeatsAcrossGround / (2 * kGroundHalfSize))});
    const auto pavement = [](MeshBuilder& mesh) {
        Frame(mesh, kGroundHalfSize, kGroundHalfSize + kPavementWidth, 0);
    };
    AddModel(pieces.goGroundBF, "pavement", pavement, paving).receivesShadow = true;
    BuildGround(pieces.goGround);
    BuildCity(pieces.goCity, paving);
    BuildSea(pieces.goSea);
    BuildWhiteWorld(pieces.goWhite);
    BuildSweeper(pieces.goWhiteGimA);
    BuildWindmill(pieces.goWhiteGimB);
    BuildGuard(pieces.goFallguard);
    BuildFloor(pieces.goFloor);
    return pieces;
}

Sky SunnySky() {
    return {};
}

Sky WhiteSky() {
    // Members not named here keep their defaults, as they all do in SunnySky.
    return {.zenith = Rgb(0xc9d6f5),
            .horizon = Rgb(0xf8f7fc),
            .clouds = 0,
            .lightFromAbove = Rgb(0xbcc3e2),
            .lightFromBelow = Rgb(0xb4b0cc),
            .hazeDistance = 420};
}

}  // namespace tw
