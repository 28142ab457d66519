#include "online/cloud_link.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/runtime.hpp"

namespace tw {
namespace {

/// How long the end of the game, or its pause, may be put off for the sake of a last write.
constexpr std::chrono::milliseconds kFarewell{500};

}  // namespace

CloudLink::CloudLink(cloud::Client::Settings settings, bool waitsForAnswers)
    : client_(std::move(settings)), waitsForAnswers_(waitsForAnswers) {}

CloudLink::~CloudLink() {
    client_.Wait(kFarewell);
}

cloud::Client& CloudLink::Client() {
    cloud::Client& client = Runtime::Current().Get<CloudLink>().client_;
    client.SetReachable(Device::Current().IsReachable());
    return client;
}

void CloudLink::OnNetwork() {
    if (waitsForAnswers_) client_.Wait();
    // The answers behind one that throws are handed out in the next frame.
    Guarded([this] { client_.Poll(); });
}

void CloudLink::OnPause(bool isPaused) {
    // No frame moves the transfers on from here, and the visit that the scene has just saved is among them.
    if (isPaused) client_.Wait(kFarewell);
}

cloud::Client::Done Outcome(Callback actSuccess, Callback actFailed) {
    return [=](const cloud::Client::Answer& answer) {
        if (!answer.Ok()) log::Info("{}", answer.error);
        RunAction(answer.Ok() ? actSuccess : actFailed);
    };
}

}  // namespace tw
