#pragma once

#include "engine/scene/system.hpp"
#include "net/cloud/client.hpp"
#include "state/callback.hpp"

namespace tw {

/// The run's one client of the service, given its turn in every frame. It outlives the scenes, so a
/// write that is on its way when a scene ends still arrives.
class CloudLink final : public System {
public:
    /// A link to nowhere: every request fails.
    CloudLink() : CloudLink({}, false) {}

    /// With `waitsForAnswers` a frame takes as long as the service does, which makes a run repeatable.
    CloudLink(cloud::Client::Settings settings, bool waitsForAnswers);
    ~CloudLink() override;

    /// The running game's client. Wrap what is handed to it in Component::WhileAlive.
    static cloud::Client& Client();

    void OnNetwork() override;
    void OnPause(bool isPaused) override;
    bool IsAwaitingAnswer() const override { return client_.Busy(); }

private:
    cloud::Client client_;
    bool waitsForAnswers_;
};

/// Turns the answer to a write into one of two actions, and logs a failure.
cloud::Client::Done Outcome(Callback actSuccess, Callback actFailed);

}  // namespace tw
