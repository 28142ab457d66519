/*
 * Builds a dome, a floor, mist, a halo and a ring of beams as children of its object, and plays
 * them to the cues it is given. OnCreate must have run before Play, which uses the stored
 * materials and the halo unchecked. Play moves the whole stage with the performer and shifts the
 * floor's texture to make up for it. Light and phase carry over from frame to frame, so colours
 * fade and movements never jump.
 */
#include "content/surroundings/show_stage.hpp"

#include "content/shapes/mesh_builder.hpp"
#include "engine/image/painter.hpp"
#include "engine/platform/random.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene_object.hpp"

namespace tw {
namespace {

constexpr float kRadius = 30;
constexpr float kFloorHeight = 0.012f;  // Just over the ground that bears the performer.
constexpr float kTileMetres = 2;
constexpr int kSides = 32;
constexpr int kBeams = 18;
constexpr float kBeamRingRadius = 11, kBeamLength = 16;
constexpr float kLightChangePerSecond = 9;

constexpr Color kHorizon = Rgb(0x5b2aa8), kZenith = Rgb(0x090a2a);

Image PaintTile() {
    Painter p(256, 256, Rgb(0x1d1850));
    p.Rect({0, 0}, {128, 128}).Rect({128, 128}, {128, 128}).Fill(Rgb(0x261f63));
    // The strokes lie on the picture's edge, so half of each falls outside. The neighbouring tile
    // supplies the other half.
    p.Rect({0, 0}, {256, 256})
        .Stroke(Rgb(0x7b5cff, 0.25f), 18)
        .Rect({0, 0}, {256, 256})
        .Stroke(Rgb(0xa590ff), 5);
    return p.ToImage();
}

/// Two rings and a wheel of rays, which lie under the performer.
Image PaintHalo() {
    constexpr Vec2 kMiddle(256);
    // White without opacity, so that the gradients fade in alpha alone and do not darken.
    const Color clear = kWhite.WithAlpha(0);
    Painter p(512, 512);
    p.Wash(Paint::Radial(kMiddle, 250,
                         {{0, kWhite.WithAlpha(0.4f)}, {0.5f, kWhite.WithAlpha(0.15f)}, {1, clear}}));
    for (float angle = 0; angle < 360; angle += 30) {
        p.MoveTo(kMiddle).Arc(kMiddle, 250, angle, angle + 11).Close();
        p.Fill(Paint::Radial(kMiddle, 250, {{0.4f, clear}, {0.42f, kWhite.WithAlpha(0.5f)}, {1, clear}}));
    }
    p.Circle(kMiddle, 96).Stroke(kWhite, 5).Circle(kMiddle, 84).Stroke(kWhite.WithAlpha(0.6f), 2);
    return p.ToImage();
}

MeshPtr DomeMesh() {
    MeshBuilder mesh;
    // The arc goes 6 degrees below the horizon, about 3 metres under the floor, so that no gap
    // opens at the rim.
    mesh.Lathe(ArcOutline({0, 0}, Vec2(kRadius), 90, -6, 16), kSides).Edit([](Vertex& vertex) {
        vertex.color =
            ToPixel(Mix(kHorizon, kZenith, std::sqrt(Clamp01(vertex.position.y / (0.6f * kRadius)))));
    });
    Random random(7);
    for (int star = 0; star < 260; ++star) {
        // One metre inside the dome, which would otherwise hide the stars. They are added after
        // Edit, so the sky's gradient does not recolour them.
        const float side = random.Range(0.04f, 0.11f), far = kRadius - 1;
        mesh.Push(kZero, {-random.Range(2.f, 50.f), random.Range(0.f, 360.f), 0}).Paint(kWhite);
        mesh.Quad({0, side, far}, {side, 0, far}, {0, -side, far}, {-side, 0, far}).Pop();
    }
    return mesh.Build();
}

/// The dome's colour, closing in over the floor's rim.
MeshPtr MistMesh() {
    MeshBuilder mesh;
    mesh.Lathe({{kRadius, 0}, {0.7f * kRadius, 0}, {0.2f * kRadius, 0}}, kSides).Edit([](Vertex& vertex) {
        // Full from 21 metres outward and gone at 6, which leaves the halo, 3.5 in radius,
        // uncovered.
        vertex.color =
            ToPixel(kHorizon.WithAlpha(Clamp01(2 * glm::length(vertex.position) / kRadius - 0.4f)));
    });
    return mesh.Build();
}

MeshPtr BeamMesh() {
    MeshBuilder mesh;
    mesh.Lathe({{0.08f, 0}, {1.1f, kBeamLength}}, 8).Edit([](Vertex& vertex) {
        vertex.color = ToPixel(kWhite.WithAlpha(0.55f * (1 - vertex.position.y / kBeamLength)));
    });
    return mesh.Paint(kWhite).Sphere(kZero, 0.22f, 8).Build();
}

SceneObject& AddPiece(SceneObject& stage, Vec3 position, MeshPtr mesh, MaterialPtr material) {
    SceneObject& piece = stage.AddChild("", position);
    piece.Add<MeshRenderer>(std::move(mesh), std::move(material)).castsShadow = false;
    return piece;
}

}  // namespace

void ShowStage::OnCreate() {
    floor_ = MakeMaterial({.texture = Texture::Painted(PaintTile), .tiling = Vec2(1 / kTileMetres)});
    // One material for all the beams, so that Play recolours them with a single assignment.
    glow_ = MakeMaterial({.blend = Blend::Additive, .isLit = false});
    const MaterialPtr halo = MakeMaterial(
        {.texture = Texture::Painted(PaintHalo, kDecal), .blend = Blend::Additive, .isLit = false});

    SceneObject& stage = Object();
    AddPiece(stage, kZero, DomeMesh(), MakeMaterial({.isLit = false, .isDoubleSided = true}));
    AddPiece(stage, kZero, MeshBuilder().Plane(kZero, Vec2(2 * kRadius)).Build(), floor_);
    // Mist, halo and floor each have a height of their own, as surfaces in the same plane would
    // flicker.
    AddPiece(stage, kUp * 0.01f, MistMesh(), MakeMaterial({.blend = Blend::Transparent, .isLit = false}));
    halo_ = AddPiece(stage, kUp * 0.005f, MeshBuilder().UvWithin().Plane(kZero, Vec2(7)).Build(), halo);

    const MeshPtr beam = BeamMesh();
    for (int i = 0; i < kBeams; ++i) {
        const Vec3 foot =
            FromEuler({0, 360.f * static_cast<float>(i) / kBeams, 0}) * kForward * kBeamRingRadius;
        beams_.emplace_back(&AddPiece(stage, foot, beam, glow_));
    }
}

void ShowStage::Play(const Cue& cue, float seconds) {
    // The performer's height is ignored, so a jump does not lift the floor.
    Object().SetPosition({cue.centre.x, kFloorHeight, cue.centre.z});
    floor_->offset = glm::fract(Vec2(cue.centre.x, -cue.centre.z) / kTileMetres);

    // Adding up the phase lets the speed change without a jump in position. It runs from 0.6 to
    // 3.6 radians a second, with 1.35 at an excitement of 0.5.
    phase_ += (0.6f + 3 * cue.excitement * cue.excitement) * seconds;
    // The clamp stops the mix from overshooting. A frame longer than a ninth of a second goes
    // straight to the cue's colour.
    light_ = Mix(light_, cue.light, Clamp01(kLightChangePerSecond * seconds));
    glow_->color = halo_->Get<MeshRenderer>().tint = light_;
    halo_->SetLocalEulerAngles({0, 40 * phase_, 0});
    for (size_t i = 0; i < beams_.size(); ++i) {
        const float turn = static_cast<float>(i), swing = std::sin(phase_ + turn * 2.1f);
        // This replaces the whole rotation, so the beam's own heading on the ring has to be given
        // again each time.
        beams_[i]->SetLocalEulerAngles({-14, 360 * turn / kBeams, 32 * swing});
    }
}

}  // namespace tw
