/*
 * Registers a family of person templates and builds a body when one is instantiated. The part of
 * the path after the prefix becomes the body's name, which must be a known one.
 */
#include "scenes/body_model.hpp"

#include "content/figure/ragdoll.hpp"
#include "content/figure/wardrobe.hpp"
#include "content/motion/rig.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "skater/event_receiver.hpp"
#include "skater/skater_state.hpp"

namespace tw {
namespace {

// The rig comes first, because both the body and the ragdoll are built on its bones.
void BuildBodyModel(SceneObject& model, std::string_view name) {
    model.layer = Layer::Skater;
    const std::vector<SceneObject*> bones = AddRig(model);
    AddBody(model, bones, name);

    SkaterState& state = model.Add<SkaterState>();
    for (SceneObject* segment : AddRagdoll(bones)) {
        // The two lists grow together, so one index means the same segment in both.
        state.rgdRigis.emplace_back(segment->Get<RigidBody>());
        state.rgdCols.emplace_back(segment->Get<Collider>());
    }
    model.Add<EventReceiver>();
}

}  // namespace

void RegisterBodyModels() {
    RegisterWardrobe();
    Resources::Register<Template>(
        "Prefab/chara/person_", [](std::string_view body) -> std::shared_ptr<Template> {
            const std::string name = "person_" + std::string(body);
            // An unknown name gives no template instead of a body without clothes.
            if (!IsBodyName(name)) return nullptr;
            // The name is captured as a string of its own, since the view passed in need not
            // outlive this call.
            return std::make_shared<Template>(
                Template{name, [name](SceneObject& model) { BuildBodyModel(model, name); }});
        });
}

}  // namespace tw
