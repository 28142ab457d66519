/*
 * Turns the catalogue's jib designs into templates served by number. MakeTemplate looks a design
 * up and wraps it in a function that fills a new object: a single jib gets its look, solids, grind
 * triggers and zones through AddBody, while a section gets one child for each part, built by the
 * same AddBody. Touch colliders come last and belong to the whole object. Other code can tell the
 * pieces apart by the tags and names given here.
 */
#include "scenes/jib_templates.hpp"

#include <fmt/core.h>

#include "content/jibs/palette.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "scenes/stilts.hpp"
#include "skater/sensors/grind_col.hpp"
#include "skater/sensors/jump_col.hpp"
#include "skater/sensors/warp_col.hpp"
#include "skater/sensors/wire_gap_col.hpp"

namespace tw {
namespace {

// Gets the same touch collider as a section, although it is picked out by its own id.
constexpr int kWarpGateId = 59;
/// Metres by which a slender object is thicker to a finger than it looks.
constexpr float kTouchMargin = 0.8f;

/// Keeps skaters from crashing into the end of a rail or an edge. In metres.
struct EndMargin {
    float beyond = 0;  ///< The trigger catches a jump that is so much too short.
    float within = 0;  ///< Its scale, by which computer skaters aim, ends so much early.
};

// At 3 metres `within` is 0.5, and from 6 metres on it stays at 1. Both ends together thus take at
// most a third of the line, which keeps the trigger's scale above zero.
EndMargin MarginOf(GrindKind kind, float length) {
    // Shorter lines are the pieces of a curve, and a pipe's ends can be ridden up.
    constexpr float kShortestStraight = 3;
    if (kind == GrindKind::Pipe || length < kShortestStraight) return {};
    return {.beyond = 0.4f, .within = std::min(1.0f, length / 6)};
}

// Pads both numbers to three digits: 2 and 511 give "002_511".
std::string NameOf(size_t number, int id) {
    return fmt::format("{:03}_{:03}", number, id);
}

// Boost leaves the switch to reach the return at the end, so that every path returns a value.
SkaterGrind::GrindType TypeOf(GrindKind kind) {
    using enum SkaterGrind::GrindType;
    switch (kind) {
        case GrindKind::Edge: return EDGE;
        case GrindKind::Pipe: return PIPE;
        case GrindKind::Rail: return RAIL;
        case GrindKind::Boost: break;
    }
    return BOOST;
}

SceneObject& AddTagged(SceneObject& parent, std::string name, std::string tag, Vec3 position = kZero) {
    SceneObject& child = parent.AddChild(std::move(name), position);
    child.tag = std::move(tag);
    return child;
}

// Returns the collider, through which callers can disable it or get back to its object.
Collider& AddTrigger(SceneObject& object, Vec3 size, Vec3 centre = kZero) {
    Collider& trigger = object.Add<BoxCollider>(size, centre);
    trigger.SetTrigger(true);
    return trigger;
}

void AddLook(SceneObject& jib, const JibDesign& design) {
    std::vector<MaterialPtr> materials;
    for (const Finish finish : design.finishes) {
        materials.push_back(DefaultMaterial(finish));
        // A single glowing finish moves the whole object to the glow layer, its other finishes
        // included.
        if (finish == Finish::Glowing) jib.layer = Layer::Glow;
    }
    jib.Add<MeshRenderer>(design.mesh, std::move(materials));
    if (design.stilts) jib.Add<Stilts>(design.stilts, DefaultMaterial(Finish::Painted));
}

void AddSolids(SceneObject& jib, const JibDesign& design) {
    for (const JibBox& box : design.solidBoxes) jib.Add<BoxCollider>(box.size, box.centre);
    if (design.solidMesh) jib.Add<MeshCollider>(design.solidMesh);
    if (design.runPlate) AddTagged(jib, "runPlate", "RunPlate").Add<MeshCollider>(design.runPlate);
    // Without mats there must be no empty trampoline child. With several, all their boxes share
    // the one child.
    if (design.springMats.empty()) return;
    SceneObject& mat = AddTagged(jib, "072trampoline", "JibChild");
    for (const JibBox& box : design.springMats) mat.Add<BoxCollider>(box.size, box.centre);
}

// The object's z axis runs along the line, and its scale holds the line's reach and shortened
// length. `from` and `to` must differ, since their distance gives both the direction and the
// divisor below.
void AddGrind(SceneObject& jib, const GrindLine& line) {
    SceneObject& trigger = AddTagged(jib, line.name, "GrindCollider");
    const float length = glm::distance(line.from, line.to);
    const EndMargin margin = MarginOf(line.kind, length);
    const Vec3 size(line.reach, length - 2 * margin.within);
    trigger.SetLocal({(line.from + line.to) / 2.0f, LookRotation(line.to - line.from), size});
    // The collider is scaled by its object, so its length is divided by that scale. A 6 metre edge
    // has a scale of 4 and a collider of 6.8 / 4 = 1.7, which comes out as 6.8 metres, 0.4 beyond
    // either end.
    AddTrigger(trigger, {1, 1, (length + 2 * margin.beyond) / size.z});

    GrindCol& grind = trigger.Add<GrindCol>();
    grind.type = TypeOf(line.kind);
    grind.IsScaleAdjust = line.kind == GrindKind::Edge;
    grind.OriginalScale = size;
}

// The box's centre becomes the child's position, so the collider sits at the child's own origin.
void AddZone(SceneObject& jib, const JibZone& zone) {
    const auto trigger = [&](const char* name, const char* tag) -> SceneObject& {
        return AddTrigger(AddTagged(jib, name, tag, zone.box.centre), zone.box.size).Object();
    };
    switch (zone.kind) {
        case JibZone::Kind::Warp: trigger("colWarp", "").Add<WarpCol>(); break;
        case JibZone::Kind::Jump: trigger("colJump", "JibChild").Add<JumpCol>(); break;
        case JibZone::Kind::WireGap: trigger("colWireGap", "").Add<WireGapCol>(); break;
    }
}

/// All of a single object but what the editor needs.
void AddBody(SceneObject& jib, const JibDesign& design) {
    AddLook(jib, design);
    AddSolids(jib, design);
    for (const GrindLine& line : design.grinds) AddGrind(jib, line);
    for (const JibZone& zone : design.zones) AddZone(jib, zone);
}

// Parts are built with AddBody, so sections do not nest: a part's own parts would be ignored. Each
// part's id must have a design.
void AddParts(SceneObject& section, const JibDesign& design) {
    for (const JibPart& part : design.parts) {
        // The number is the count of children so far, so parts are numbered from 000 in the
        // design's order.
        SceneObject& child = AddTagged(section, NameOf(section.Children().size(), part.id), "JibChild");
        child.SetLocal(part.place);
        AddBody(child, *FindJibDesign(part.id));
        // Has to follow AddBody, which creates the grinds that are looked for here. It comes after
        // SetLocal too, when the part already has its place.
        for (GrindCol* grind : child.FindAllInChildren<GrindCol>()) grind->SetEdgeScale();
    }
}

// Sections and the warp gate carry a disabled trigger on the jib itself, slender jibs an inactive
// child, and the rest get nothing. Whoever enables touch must therefore handle a component in one
// case and an object in the other.
void AddTouchColliders(SceneObject& jib, int id, const JibDesign& design) {
    const Vec3 size = design.bounds.Size(), centre = design.bounds.Centre();
    if (id >= kFirstSectionId || id == kWarpGateId) {
        AddTrigger(jib, size, centre).SetEnabled(false);
    } else if (design.isSlender) {
        SceneObject& touch = AddTagged(jib, "touchCol", "JibRail");
        touch.SetActive(false);
        // The margin is split between opposite sides: a rail 0.1 metres wide becomes 0.9 wide, 0.4
        // more on each side.
        AddTrigger(touch, size + kTouchMargin, centre);
    }
}

std::shared_ptr<Template> MakeTemplate(std::string_view number) {
    // Text that is not a number becomes -1 and is looked up like any id; without a design the
    // result is null.
    const int id = text::ParseInt(number).value_or(-1);
    const JibDesign* design = FindJibDesign(id);
    if (!design) return nullptr;
    // The function keeps a pointer to the design, not a copy, so the catalogue entry must outlive
    // the template and stay where it is.
    return std::make_shared<Template>(Template{NameOf(0, id), [id, design](SceneObject& jib) {
                                                   jib.tag = "Jib";
                                                   design->parts.empty() ? AddBody(jib, *design)
                                                                         : AddParts(jib, *design);
                                                   AddTouchColliders(jib, id, *design);
                                               }});
}

}  // namespace

void RegisterJibTemplates() {
    RegisterJibTextures();
    Resources::Register<Template>("Prefab/jib/", MakeTemplate);
}

}  // namespace tw
