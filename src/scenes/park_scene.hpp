#pragma once

namespace tw {

class CameraController;
class Connect;
class ParkEditor;
class Scene;
class SceneObject;
class UIController;

enum class ParkKind { Solo, Battle, Amusement };

/// A park scene under construction: what its pieces and screens are pointed at.
/// The whole of it is one assembly, so no component is created before all are wired.
struct ParkScene {
    Scene& scene;
    ParkKind kind;
    SceneObject& attach;  ///< Carries the scene's sound and its managers.
    CameraController* camera = nullptr;
    ParkEditor* parkEditor = nullptr;
    SceneObject* rides = nullptr;
    Connect* connect = nullptr;
    UIController* hub = nullptr;
};

}  // namespace tw
