#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

class BattleManager;
class CameraController;
class Connect;
class ParkEditor;
class Skater;
class UIController;

/// Starts a park scene: logs the player in if this is the run's first, deploys the park, and makes and
/// removes the skaters for as long as the scene lasts.
class ProgressManager final : public Component {
public:
    // Set by the scene.
    Handle<UIController> uiController;
    Handle<ParkEditor> parkEditor;
    Handle<CameraController> cameraController;
    Handle<SceneObject> goCanvasSkate;  ///< Carries the in-run and the replay screen.
    Handle<SceneObject> goCanvasJoy;
    Handle<SceneObject> goBLoa;  ///< Switched off in the amusement park.
    bool DELETEDATA = false;     ///< A developer's switch: wipes all stored data instead of starting.

    Handle<Connect> connect;
    Handle<BattleManager> battleManager;
    Handle<Skater> skater;  ///< The player's own.

    void OnCreate() override;
    void OnPause(bool isPause) override;

    bool IsLoggingIn() const { return isLoggingIn_; }

    /// Sets the scene up for the game mode.
    void gameAwake();

    /// Makes the player's skater, on this device only.
    void CreateSkater(Vec3 pos, bool isFirst);
    /// Adds a computer skater if the game mode has room for one. With `isyet` it is rolling already.
    void PutBot(bool isyet);
    void RemoveAllSkaters();

    /// Goes home out of a battle that went wrong.
    void forceLeft();

private:
    void LogIn();
    void AwakeSolo();
    void AwakeBattle();
    void MakeBot(bool isRolling);
    void invokeDisconnect();

    bool isLoggingIn_ = false;
};

}  // namespace tw
