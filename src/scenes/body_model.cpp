#include "scenes/body_model.hpp"

#include "content/figure/plain_body.hpp"
#include "content/figure/ragdoll.hpp"
#include "content/motion/rig.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "skater/event_receiver.hpp"
#include "skater/skater_state.hpp"

namespace tw {
namespace {

void BuildBodyModel(SceneObject& model) {
    model.layer = Layer::Skater;
    const std::vector<SceneObject*> bones = AddRig(model);
    AddPlainBody(model, bones);

    SkaterState& state = model.Add<SkaterState>();
    for (SceneObject* segment : AddRagdoll(bones)) {
        state.rgdRigis.emplace_back(segment->Get<RigidBody>());
        state.rgdCols.emplace_back(segment->Get<Collider>());
    }
    model.Add<EventReceiver>();
}

}  // namespace

void RegisterBodyModels() {
    Resources::Register<Template>("Prefab/chara/person_", [](std::string_view body) {
        return std::make_shared<Template>(Template{"person_" + std::string(body), BuildBodyModel});
    });
}

}  // namespace tw
