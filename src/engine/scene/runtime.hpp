#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scene.hpp"

namespace tw {

/// The running engine: the clock, the current scene, the systems that outlive scenes, and the order
/// of a frame. There is one at a time, and it starts with an empty scene that has no name.
class Runtime {
public:
    Runtime();
    ~Runtime();

    static Runtime& Current();

    /// `build` fills a fresh scene, as one assembly.
    void RegisterScene(std::string name, std::function<void(Scene&)> build);
    /// Replaces the current scene at the end of the frame.
    void LoadScene(std::string name);
    Scene& CurrentScene() const { return *scene_; }

    /// The run's system of that type; see SystemSet::Get.
    template <class T>
    T& Get() {
        return systems_.Get<T>(*this);
    }

    SystemSet& Systems() { return systems_; }

    /// Runs one frame, which comes that much real time after the one before. While paused it does
    /// nothing but count that time.
    void Frame(double realSeconds);

    /// Gives the network its turn without letting time pass.
    void PollNetwork();
    bool IsAwaitingAnswer() const;

    /// The app goes to the background, or returns.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return isPaused_; }

    /// The game ends: the scene has its last word, once, while the systems are still there to carry it.
    /// They carry it for a bounded moment as they go.
    void Quit();

private:
    void CallSystems(void (System::*turn)());
    void LoadRequestedScene();

    std::map<std::string, std::function<void(Scene&)>> builders_;
    SystemSet systems_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> requestedScene_;
    bool isPaused_ = false;
    bool hasQuit_ = false;
};

}  // namespace tw
