/*
 * Builds the handles by which the park editor moves, turns and scales things, and stores them in
 * the editor's fields. A gizmo is an inactive object with a white hub, and its handles are
 * children that pair a mesh drawn on top of the scene with trigger capsules to pick it by. Meshes
 * and capsules are both laid out in the handle's own frame, along +y for arms and around y for
 * rings, so that one local rotation turns the two together. Labels and drag cylinders are inactive
 * in their own right.
 */
#include "scenes/gizmos.hpp"

#include "content/shapes/mesh_builder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/scene.hpp"
#include "park/drag_cylinder.hpp"
#include "park/park_editor.hpp"

// A gizmo's unit is about a twenty-third of the screen's height, and a fingertip two units wide.
namespace tw {
namespace {

constexpr Color kXColor = Rgb(0xff4d5e), kYColor = Rgb(0x5dff6e), kZColor = Rgb(0x4d9fff);
constexpr Color kEvenColor = Rgb(0x2fe0ff);

// The grips are radii, in the same units as the lengths.
constexpr float kArmLength = 4.8f, kArmGrip = 0.95f;
// The tilt arcs are smaller than the yaw ring, so they stay inside it where both are shown.
constexpr float kYawRadius = 5, kTiltRadius = 3.7f, kRingGrip = 0.7f;
constexpr float kRodRadius = 0.15f;
constexpr float kDegreesPerGrip = 20, kDegreesPerSegment = 5;

MaterialPtr Paint(Color color) {
    return MakeMaterial({.color = color, .blend = Blend::Transparent, .isLit = false, .isOnTop = true});
}

/// Shaded by its own shape alone, so that a handle has the same colour from every side.
MeshPtr Shaded(MeshBuilder& mesh) {
    // The cap on the upward part keeps the factor below 1: a normal along +y gives 0.92 + 0.3 *
    // 0.25 = 0.995, one along x gives 0.84, and one straight down 0.62.
    mesh.Edit([](Vertex& vertex) {
        vertex.color = ToPixel(kWhite.Shaded(0.92f + 0.3f * std::min(vertex.normal.y, 0.25f) -
                                             0.08f * std::abs(vertex.normal.x)));
    });
    return mesh.Build();
}

// Points along +y. The shaft ends at 3.4 and the cone begins at 3.3, so the overlap leaves no gap
// between them.
MeshPtr Arrow() {
    MeshBuilder mesh;
    mesh.Cylinder(kUp * 0.5f, kUp * (kArmLength - 1.4f), kRodRadius);
    return Shaded(mesh.Cone(kUp * (kArmLength - 1.5f), kUp * kArmLength, 0.62f, 0, 20));
}

// Stands along +y like the arrow, so AddArms can take either mesh. The rod ends at 3.8, inside the
// box centred at 4.1.
MeshPtr Plunger() {
    MeshBuilder mesh;
    mesh.Cylinder(kUp * 0.5f, kUp * (kArmLength - 1), kRodRadius);
    return Shaded(mesh.BevelledBox(kUp * (kArmLength - 0.7f), Vec3(1.05f), 0.14f));
}

/// About the y axis; 0 degrees is on +z.
Vec3 OnRing(float radius, float degrees) {
    return AngleAxis(degrees, kUp) * kForward * radius;
}

// The hub's radius of 0.3 stays clear of the arms, whose rods begin at 0.5.
SceneObject& AddGizmo(Scene& scene, std::string name) {
    SceneObject& gizmo = scene.Create(std::move(name));
    gizmo.SetActive(false);
    gizmo.AddChild("hub").Add<MeshRenderer>(MeshBuilder().Sphere(kZero, 0.3f).Build(), Paint(kWhite));
    return gizmo;
}

// The rotation is local to the gizmo and also carries the grips that are added to the handle
// later.
SceneObject& AddHandle(SceneObject& gizmo, std::string name, Quat rotation, MeshPtr mesh, Color color) {
    SceneObject& handle = gizmo.AddChild(std::move(name));
    handle.tag = ParkEditor::kHandleTag;
    handle.SetLocalRotation(rotation);
    handle.Add<MeshRenderer>(std::move(mesh), Paint(color));
    return handle;
}

// The collider's height includes its round ends, hence the two radii: from y = 1 to 3.8 with
// radius 0.475 it is 2.8 + 0.95 = 3.75. The caps are centred on `from` and `to`, which must differ
// to give the capsule a direction.
void AddGrip(SceneObject& handle, Vec3 from, Vec3 to, float radius) {
    handle.Add<CapsuleCollider>(radius, glm::distance(from, to) + 2 * radius, (from + to) / 2.0f, to - from)
        .SetTrigger(true);
}

/// Level arms come in pairs: from any side one of them is clear of the upright one.
void AddArms(SceneObject& gizmo, const std::string& name, Vec3 axis, const MeshPtr& mesh, Color color) {
    for (const Vec3& direction : {axis, -axis}) {
        // The upright axis gets no downward arm, so an axis gizmo has five arms: two each for x
        // and z, one for y. Both arms of a pair carry the same name.
        if (direction == -kUp) continue;
        SceneObject& arm = AddHandle(gizmo, name, FromToRotation(kUp, direction), mesh, color);
        // Slim along the rod, where the arms crowd one another.
        AddGrip(arm, kUp, kUp * (kArmLength - 1), kArmGrip / 2);
        // The wide grip around the head runs from 3.7 to 4.3 and, with its radius of 0.95, reaches
        // from 2.75 to 5.25 along the arm.
        AddGrip(arm, kUp * (kArmLength - 1.1f), kUp * (kArmLength - 0.5f), kArmGrip);
    }
}

/// An arc of `reach` degrees to either side, which ends in arrowheads unless it is a whole ring.
void AddRing(SceneObject& gizmo, std::string name, Quat rotation, float radius, float reach, Color color) {
    // A reach of 180 gives 73 points, the last of which falls on the first and closes the ring; a
    // reach of 70 gives 29.
    Polyline path;
    for (float at = -reach; at <= reach; at += kDegreesPerSegment) path.push_back(OnRing(radius, at));
    MeshBuilder mesh;
    mesh.Tube(path, kRodRadius * 1.2f);
    const bool isWhole = reach >= 180;
    // A whole ring has no ends, so it carries its arrowheads at four places, in pairs that point
    // both ways.
    for (const float at : isWhole ? std::vector<float>{45, 135, -45, -135} : std::vector{reach, -reach}) {
        for (const float side : {1.0f, -1.0f}) {
            // An open arc keeps only the cone that points outwards: at -70 degrees the one with
            // side 1 is dropped.
            if (!isWhole && side * at < 0) continue;
            // Dividing by the radius gives the tips the same distance along the arc on every ring:
            // 13 degrees at radius 5 and about 17.6 at 3.7 are both some 1.13 units.
            mesh.Cone(OnRing(radius, at + side * 2), OnRing(radius, at + side * 65 / radius), 0.48f, 0, 16);
        }
    }
    SceneObject& ring = AddHandle(gizmo, std::move(name), rotation, Shaded(mesh), color);
    // Straight capsules follow the curve, 7 for a reach of 70 and 18 for a whole ring. The last
    // one ends exactly at `reach` only if that is a multiple of 10.
    for (float at = -reach; at < reach; at += kDegreesPerGrip) {
        AddGrip(ring, OnRing(radius, at), OnRing(radius, at + kDegreesPerGrip), kRingGrip);
    }
}

// Switching the gizmo on does not show its label, which has to be activated as well.
WorldText& AddLabel(SceneObject& gizmo, std::string name) {
    SceneObject& object = gizmo.AddChild(std::move(name));
    object.SetActive(false);
    auto& label = object.Add<WorldText>();
    label.height = 1.5f;
    label.isOnTop = label.facesCamera = true;
    return label;
}

DragCylinder& AddCylinder(SceneObject& holder, std::string name) {
    SceneObject& object = holder.AddChild(std::move(name));
    object.SetActive(false);
    object.Add<MeshRenderer>(MeshBuilder().Cylinder(-kUp * 5.0f, kUp * 5.0f, 0.008f, 6).Build(),
                             Paint(kWhite));
    return object.Add<DragCylinder>();
}

SceneObject& AddAxes(Scene& scene, std::string name, const std::string& prefix, const MeshPtr& arm) {
    SceneObject& gizmo = AddGizmo(scene, std::move(name));
    AddArms(gizmo, prefix + "X", kRight, arm, kXColor);
    AddArms(gizmo, prefix + "Y", kUp, arm, kYColor);
    AddArms(gizmo, prefix + "Z", kForward, arm, kZColor);
    return gizmo;
}

// The handle is named colRotX, yet its ring lies flat around the y axis and has that axis's
// colour.
SceneObject& AddYawRing(Scene& scene, std::string name) {
    SceneObject& gizmo = AddGizmo(scene, std::move(name));
    AddRing(gizmo, "colRotX", {1, 0, 0, 0}, kYawRadius, 180, kYColor);
    return gizmo;
}

}  // namespace

void AddGizmos(ParkEditor& editor) {
    Scene& scene = editor.GetScene();
    editor.cursorMove = AddAxes(scene, "cursorMove", "colMove", Arrow());

    editor.cursorRotHoriz = AddYawRing(scene, "cursorRotHoriz");
    editor.cursorRot = AddYawRing(scene, "cursorRot");
    // LookRotation puts the arc's middle, local +z, at the top, and its axis, local y, on the
    // second argument. So colRotY circles the z axis and colRotZ the x axis, as their colours
    // tell, not their names.
    AddRing(*editor.cursorRot, "colRotY", LookRotation(kUp, kForward), kTiltRadius, 70, kZColor);
    AddRing(*editor.cursorRot, "colRotZ", LookRotation(kUp, kRight), kTiltRadius, 70, kXColor);

    const MeshPtr plunger = Plunger();
    editor.cursorScale = AddAxes(scene, "cursorScale", "colScale", plunger);
    editor.cursorScaleAll = AddGizmo(scene, "cursorScaleAll");
    // All five arms share one name and one colour, so the name does not tell which of them was
    // taken.
    for (const Vec3& axis : {kRight, kUp, kForward})
        AddArms(*editor.cursorScaleAll, "colScaleX", axis, plunger, kEvenColor);

    editor.txAngle = AddLabel(*editor.cursorRot, "txAngle");
    editor.txAngleHoriz = AddLabel(*editor.cursorRotHoriz, "txAngleHoriz");
    editor.txScale = AddLabel(*editor.cursorScale, "txScale");
    editor.txScaleAll = AddLabel(*editor.cursorScaleAll, "txScaleAll");

    // The holder itself stays active; each cylinder in it is switched on by itself.
    editor.goCys = scene.Create("goCys");
    editor.goCyXinc = AddCylinder(*editor.goCys, "goCyXinc");
    editor.goCyYinc = AddCylinder(*editor.goCys, "goCyYinc");
    editor.goCyZinc = AddCylinder(*editor.goCys, "goCyZinc");
}

}  // namespace tw
