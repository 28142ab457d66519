#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.hpp"
#include "engine/scene/system.hpp"

namespace tw {

class Scheduler;

/// How to make a kind of object: `build` fills a fresh object of that name.
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;
};

/// A world of objects, and the systems that serve them.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& Name() const { return name_; }

    SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Runs `build`, and only then creates the components that it added, in the order of their
    /// adding. So they can first be set up and pointed at each other.
    void Assemble(const std::function<void()>& build);

    SceneObject& Instantiate(const Template& from, SceneObject* parent = nullptr);
    /// From the template at that resource path; throws if there is none.
    SceneObject& Instantiate(std::string_view path, SceneObject* parent = nullptr);

    /// Among the objects that are active in the scene, oldest first.
    SceneObject* Find(std::string_view name) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;

    /// The first component of that type on any object, active or not. It searches the whole scene.
    template <class T>
    T* FindComponent() const {
        for (const auto& object : objects_) {
            if (T* found = object->Find<T>()) return found;
        }
        return nullptr;
    }

    /// Every object, active or not, oldest first.
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }

    /// The scene's system of that type, made on first use. It outlives the scene's objects.
    template <class T>
    T& Get() {
        return systems_.Get<T>(*this);
    }

    SystemSet& Systems() { return systems_; }

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    using Components = std::vector<Handle<Component>>;

    void StartNewComponents();
    void Call(const Components& components, void (Component::*callback)());
    void Step(SystemSet& runSystems);
    void Pause(bool isPaused);
    void Quit();
    void DestroyDoomed();
    void DestroyAll();
    void Retire(SceneObject& object);

    std::string name_;
    SystemSet systems_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Handle<SceneObject>> smoothed_;
    std::vector<Handle<SceneObject>> doomed_;
    Components unstarted_, stepping_, framing_, lateFraming_;
    std::vector<Component*> assembling_;
    int assemblyDepth_ = 0;
};

}  // namespace tw
