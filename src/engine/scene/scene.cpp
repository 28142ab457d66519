/*
 * Owns a scene's objects in one list and runs their components' callbacks while the lists may
 * grow. New components gather until the outermost assembly ends, are started before the next round
 * of callbacks, and are then called through handles that turn null when a component dies.
 * Destruction has two stages: objects are first retired together with their components, and freed
 * only afterwards, so that parting callbacks still find the family in place.
 */
#include "engine/scene/scene.hpp"

#include <stdexcept>

#include "engine/scene/guarded.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scheduler.hpp"

namespace tw {

Scene::Scene(std::string name) : name_(std::move(name)), scheduler_(std::make_unique<Scheduler>()) {}

Scene::~Scene() {
    DestroyAll();
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), parent)));
    return *objects_.back();
}

// Nested assemblies only collect. With an Instantiate inside another build, the depth falls from 2
// to 1 and the inner call returns; the outer one reaches 0 and refreshes the components of both.
void Scene::Assemble(const std::function<void()>& build) {
    const size_t earlier = assembling_.size();
    ++assemblyDepth_;
    try {
        build();
    } catch (...) {
        --assemblyDepth_;
        // Forgets what the failed build added and nothing earlier: with 3 waiting before and 2
        // added, the first 3 stay.
        assembling_.resize(earlier);
        throw;
    }
    if (--assemblyDepth_ > 0) return;

    // The list is emptied before the refreshing begins, so a component added by a callback there
    // gets an assembly of its own.
    const std::vector<Component*> assembled = std::exchange(assembling_, {});
    for (Component* component : assembled) component->isAssembled_ = true;
    for (Component* component : assembled) component->Refresh();
}

SceneObject& Scene::Instantiate(const Template& from, SceneObject* parent) {
    SceneObject& object = Create(from.name, parent);
    Assemble([&] { from.build(object); });
    return object;
}

SceneObject& Scene::Instantiate(std::string_view path, SceneObject* parent) {
    const auto from = Resources::Load<Template>(path);
    if (!from) throw std::runtime_error("no template at " + std::string(path));
    return Instantiate(*from, parent);
}

SceneObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->IsActiveInScene() && object->name == name) return object.get();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> tagged;
    for (const auto& object : objects_) {
        if (object->IsActiveInScene() && object->tag == tag) tagged.push_back(object.get());
    }
    return tagged;
}

void Scene::StartNewComponents() {
    // By index, here and below: a callback may add to the list.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        if (Component* component = unstarted_[i].Get()) component->StartOnce();
    }
    unstarted_.clear();
}

void Scene::Call(const Components& components, void (Component::*callback)()) {
    StartNewComponents();
    // The count is fixed at the start: if a callback adds a sixth component to a list of five,
    // that one waits for a later round.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].Get();
        if (component && component->isRunning_ && component->isStarted_) {
            Guarded([&] { (component->*callback)(); });
        }
    }
}

void Scene::Step(SystemSet& runSystems) {
    for (const auto& object : smoothed_) object->BeginStep();
    Call(stepping_, &Component::OnStep);
    runSystems.Call(&System::OnSolve);
    systems_.Call(&System::OnSolve);
    for (const auto& object : smoothed_) object->EndStep();
}

void Scene::Pause(bool isPaused) {
    systems_.Pause(isPaused);
    for (size_t i = 0, count = objects_.size(); i < count; ++i) {
        if (!objects_[i]->IsActiveInScene()) continue;
        objects_[i]->Notify([isPaused](Component& component) { component.OnPause(isPaused); });
    }
}

void Scene::Quit() {
    for (size_t i = 0, count = objects_.size(); i < count; ++i) {
        if (objects_[i]->IsActiveInScene())
            objects_[i]->Notify([](Component& component) { component.OnQuit(); });
    }
}

void Scene::Retire(SceneObject& object) {
    // An object may be queued twice, or queued along with its ancestor; the flag lets its
    // components be retired once.
    if (std::exchange(object.isRetired_, true)) return;
    for (size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->Retire();
}

void Scene::DestroyDoomed() {
    if (doomed_.empty()) return;
    // A parting callback that destroys another object lengthens the queue, and that object goes in
    // this same pass.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        if (SceneObject* root = doomed_[i].Get())
            root->Visit([this](SceneObject& object) { Retire(object); });
    }
    doomed_.clear();

    // A parting callback may have hung something new below the dying; it goes with them.
    for (size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& object = *objects_[i];
        if (!object.isRetired_ && object.parent_ && object.parent_->isRetired_) Retire(object);
    }
    const auto isRetired = [](const auto& object) { return object->isRetired_; };
    // This reads the children's flags through plain pointers, so it has to come before the objects
    // are freed.
    for (const auto& object : objects_) std::erase_if(object->children_, isRetired);
    std::erase_if(objects_, isRetired);

    const auto isDead = [](const auto& handle) { return !handle; };
    // Step uses the smoothed handles without a check, so no dead one may stay.
    std::erase_if(smoothed_, isDead);
    for (Components* list : {&stepping_, &framing_, &lateFraming_}) std::erase_if(*list, isDead);
}

void Scene::DestroyAll() {
    for (size_t i = 0; i < objects_.size(); ++i) Retire(*objects_[i]);
    // What the old scheduler holds is let go while the objects still exist.
    scheduler_ = std::make_unique<Scheduler>();
    smoothed_.clear();
    objects_.clear();
}

}  // namespace tw
