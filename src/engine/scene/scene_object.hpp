#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layer.hpp"

namespace tw {

/// A named node of a scene: a transform, children and components.
class SceneObject final : public Mortal {
public:
    enum class Keep { WorldPose, LocalPose };

    ~SceneObject();

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    Scene& GetScene() const { return scene_; }

    /// Queues the object and all below it for the end of the frame.
    void Destroy();

    // --- Activity

    bool IsActive() const { return isActive_; }
    /// Active, and so are all its ancestors.
    bool IsActiveInScene() const { return isActiveInScene_; }
    void SetActive(bool isActive);

    // --- Family

    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    SceneObject& AddChild(std::string childName, Vec3 localPosition = kZero);
    /// Becomes the last child of the parent; with none, a root.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// Whether this is the ancestor or lies anywhere below it.
    bool IsWithin(const SceneObject& ancestor) const;

    /// The first direct child of that name, active or not; "a/b" goes down two levels.
    SceneObject* FindChild(std::string_view path) const;
    /// The same, for a child that has to be there: throws if it is not.
    SceneObject& Child(std::string_view path) const;
    /// The first object of that name anywhere below, depth first.
    SceneObject* FindDescendant(std::string_view descendantName) const;

    /// Visits this object and all below it, active or not, parents first.
    template <class Visitor>
    void Visit(Visitor&& visit) {
        visit(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
    }

    // --- Components

    /// On an active object the component is created at once, unless a Scene::Assemble is under way.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        // An override changes the type of the member pointer, or hides it.
        using Inherited = void (Component::*)();
        const Callbacks callbacks{!requires {Inherited{&T::OnStep};
    }
    , !requires { Inherited{&T::OnFrame}; }
    , !requires { Inherited{&T::OnLateFrame}; }
};
return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), callbacks));
}  // namespace tw

/// The first component of that type, or null.
template <class T>
T* Find() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

/// The same, for a component that has to be there: throws if it is not.
template <class T>
T& Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T).name());
    return *found;
}

/// On this object or the nearest ancestor that has one.
template <class T>
T* FindInParents() const {
    T* found = Find<T>();
    return found || !parent_ ? found : parent_->FindInParents<T>();
}

/// On this object and all below it, active or not, parents first.
template <class T>
std::vector<T*> FindAllInChildren() {
    std::vector<T*> all;
    Visit([&all](SceneObject& object) {
        for (const auto& component : object.components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    });
    return all;
}

template <class T>
T* FindInChildren() {
    const std::vector<T*> all = FindAllInChildren<T>();
    return all.empty() ? nullptr : all.front();
}

/// Calls on every created component, enabled or not, each call guarded.
void Notify(const std::function<void(Component&)>& call);

// --- Transform relative to the parent

const Transform& Local() const {
    return local_;
}
Vec3 LocalPosition() const {
    return local_.position;
}
Quat LocalRotation() const {
    return local_.rotation;
}
Vec3 LocalEulerAngles() const {
    return ToEuler(local_.rotation);
}
Vec3 LocalScale() const {
    return local_.scale;
}
void SetLocal(const Transform& local);
void SetLocalPosition(Vec3 position);
void SetLocalRotation(Quat rotation);
void SetLocalEulerAngles(Vec3 angles) {
    SetLocalRotation(FromEuler(angles));
}
void SetLocalScale(Vec3 scale);

// --- Transform in the world. A negative scale mirrors the drawing and the children's
// positions, and leaves rotations, and so Forward, Right and Up, alone.

const Mat4& WorldMatrix() const {
    if (isWorldStale_) UpdateWorld();
    return world_;
}
Vec3 Position() const {
    return parent_ ? Vec3(WorldMatrix()[3]) : local_.position;
}
Quat Rotation() const {
    if (isWorldStale_) UpdateWorld();
    return worldRotation_;
}
Vec3 EulerAngles() const {
    return ToEuler(Rotation());
}
/// How long its own axes are in the world, each with the sign that the scales above multiply to.
Vec3 WorldScale() const;
Vec3 Forward() const {
    return Rotation() * kForward;
}
Vec3 Right() const {
    return Rotation() * kRight;
}
Vec3 Up() const {
    return Rotation() * kUp;
}
Vec3 ToWorld(Vec3 localPoint) const {
    return TransformPoint(WorldMatrix(), localPoint);
}
Vec3 ToLocal(Vec3 worldPoint) const {
    return TransformPoint(InverseAffine(WorldMatrix()), worldPoint);
}

void SetPosition(Vec3 position);
void SetRotation(Quat rotation);
void SetEulerAngles(Vec3 angles) {
    SetRotation(FromEuler(angles));
}
void SetPose(Vec3 position, Quat rotation);
void Move(Vec3 worldOffset) {
    SetPosition(Position() + worldOffset);
}
/// Turns by Euler angles about its own axes.
void Turn(Vec3 angles) {
    SetLocalRotation(local_.rotation * FromEuler(angles));
}
/// Swings about a world axis through the point, turning with it.
void TurnAround(Vec3 point, Vec3 axis, float angle);
/// Points Forward at the target, unless it stands on it.
void LookAt(Vec3 target, Vec3 up = kUp);

// --- Drawing between steps

/// For what moves in physics steps: it is drawn between its last two poses, with all below it.
/// A leap of metres, or of more than a right angle, is taken for a teleport and not smoothed.
void SetSmoothed(bool isSmoothed);
/// Says that the move just made was a teleport, however short.
void SkipSmoothing();

const Mat4& DrawnMatrix() const;
Vec3 DrawnPosition() const {
    return Vec3(DrawnMatrix()[3]);
}
Quat DrawnRotation() const;

private:
friend class Scene;

struct Callbacks {
    bool step, frame, lateFrame;
};
struct Smoothing;

SceneObject(Scene& scene, std::string objectName, SceneObject* parent);

Component& Adopt(std::unique_ptr<Component> component, Callbacks callbacks);
[[noreturn]] void ThrowMissing(std::string_view what) const;
void RefreshActivity();
void MarkMoved();
void UpdateWorld() const;
void BeginStep();
void EndStep();

Scene& scene_;
SceneObject* parent_;
std::vector<SceneObject*> children_;
std::vector<std::unique_ptr<Component>> components_;
std::unique_ptr<Smoothing> smoothing_;
Transform local_;
mutable Mat4 world_;
mutable Quat worldRotation_;
mutable Mat4 drawn_;
mutable std::int64_t drawnFrame_ = -1;
mutable bool isDrawnApart_ = false;  ///< In `drawnFrame_` it is not drawn where it stands.
mutable bool isWorldStale_ = true;   ///< If set, it is set on all below too.
bool isActive_ = true;
bool isActiveInScene_;
bool isRetired_ = false;
}
;

}  // namespace tw
