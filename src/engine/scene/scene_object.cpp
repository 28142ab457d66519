/*
 * Keeps a node's place in the family tree and what follows from it: activity, lookup by name and
 * the components it owns. Activity in the scene is stored rather than worked out when asked, so a
 * change of the node's own flag or of its parent runs through all below it. The scene owns the
 * objects, and the links between parent and child are plain pointers.
 */
#include "engine/scene/scene_object.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/guarded.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/smoothing.hpp"

namespace tw {

SceneObject::SceneObject(Scene& scene, std::string objectName, SceneObject* parent)
    : name(std::move(objectName)),
      scene_(scene),
      parent_(parent),
      isActiveInScene_(!parent || parent->isActiveInScene_) {
    if (parent_) parent_->children_.push_back(this);
}

SceneObject::~SceneObject() = default;

void SceneObject::Destroy() {
    scene_.doomed_.emplace_back(this);
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(isActive_, isActive) != isActive) RefreshActivity();
}

void SceneObject::RefreshActivity() {
    if (isActiveInScene_ == (isActive_ && (!parent_ || parent_->isActiveInScene_))) return;

    // All flags first, so that every callback sees the finished picture.
    std::vector<Component*> affected;
    // Parents come first, so each object reads a parent flag that is already up to date. A child
    // that is itself switched off does not change, and its components are not refreshed.
    Visit([&affected](SceneObject& object) {
        const bool isActive = object.isActive_ && (!object.parent_ || object.parent_->isActiveInScene_);
        if (std::exchange(object.isActiveInScene_, isActive) == isActive) return;
        for (const auto& component : object.components_) affected.push_back(component.get());
    });
    for (Component* component : affected) component->Refresh();
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
    SceneObject& child = scene_.Create(std::move(childName), this);
    child.local_.position = localPosition;
    return child;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent && parent->IsWithin(*this)) throw std::logic_error(name + " cannot be its own ancestor");
    // Read before the links change, because the world pose is worked out through the parent.
    const Transform world{Position(), Rotation(), WorldScale()};

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkMoved();

    if (keep == Keep::WorldPose) {
        SetPose(world.position, world.rotation);
        // With a local scale of one, WorldScale gives what the ancestors contribute. To keep a
        // world scale of 6 under a parent of scale 2, it gives 2, and the local scale becomes 3.
        // The rotation is set by then, as it decides how an uneven parent scale falls on the axes.
        SetLocalScale(kOne);
        SetLocalScale(world.scale / WorldScale());
    }
    SkipSmoothing();
    // Comes last, so that activity callbacks find the object at its new place.
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // Only the first match is followed: for "a/b", a second "a" is not tried when the first has no
    // "b".
    const auto child = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name);
    if (child == children_.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

SceneObject& SceneObject::Child(std::string_view path) const {
    SceneObject* child = FindChild(path);
    if (!child) ThrowMissing(path);
    return *child;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : children_) {
        // A match deep below one child comes before a later direct child of the same name.
        if (child->name == descendantName) return child;
        if (SceneObject* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

void SceneObject::ThrowMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", name, what));
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component, Callbacks callbacks) {
    Component& adopted = *components_.emplace_back(std::move(component));
    adopted.object_ = this;
    if (callbacks.step) scene_.stepping_.emplace_back(&adopted);
    if (callbacks.frame) scene_.framing_.emplace_back(&adopted);
    if (callbacks.lateFrame) scene_.lateFraming_.emplace_back(&adopted);
    // The owner and the callback lists are set first, because outside an assembly the component is
    // refreshed before this call returns.
    scene_.Assemble([&] { scene_.assembling_.push_back(&adopted); });
    return adopted;
}

void SceneObject::Notify(const std::function<void(Component&)>& call) {
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        if (components_[i]->isCreated_) Guarded([&] { call(*components_[i]); });
    }
}

}  // namespace tw
