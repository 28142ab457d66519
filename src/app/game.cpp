#include "app/game.hpp"

#include <random>

#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/random.hpp"
#include "net/cloud/device_secret.hpp"
#include "online/cloud_link.hpp"
#include "online/rooms/rooms_link.hpp"
#include "scenes/scenes.hpp"
#include "state/db.hpp"
#include "state/save_failure.hpp"

namespace tw {

Game::Game(GameSettings settings) {
    try {
        device_.emplace(settings.device);
        Start(settings);
    } catch (const files::Error& error) {
        Refuse(settings, error);
    }
}

void Game::Start(const GameSettings& settings) {
    runtime_.emplace();
    Rng() = Random(settings.seed.value_or(std::random_device()()));
    runtime_->Systems().Add<Audio>(settings.audio);
    GoOnline(settings);
    RegisterResources();
    RegisterScenes(*runtime_);
    runtime_->LoadScene("SoloPark");
}

void Game::Refuse(const GameSettings& settings, const files::Error& error) {
    log::Error("{}", error.what());
    startFailure_ = error.what();
    runtime_.reset();
    ownService_.reset();
    if (!device_) {
        DeviceSettings standIn = settings.device;
        standIn.takesNoFolder = true;
        device_.emplace(std::move(standIn));
    }
    // Whatever the notice reads stays off a folder that the game could not take.
    device_->Prefs().Freeze();
    runtime_.emplace();
    RegisterResources();
    RegisterStartNotice(*runtime_, saved::StartFailureText(error));
    runtime_->LoadScene("StartNotice");
}

Game::~Game() {
    // Before the service and the rooms go, so that what the scene sends on its way out still arrives.
    runtime_->Quit();
    runtime_.reset();
}

void Game::Frame(double realSeconds) {
    if (ownService_) ownService_->FollowClock();
    runtime_->Frame(realSeconds);
    device_->Prefs().Flush();
    // What cannot be written is lost with the run, so the player hears of it before the window goes.
    if (device_->IsQuitRequested() && saved::HoldsQuitForUnsaved()) device_->CancelQuit();
}

void Game::GoOnline(const GameSettings& settings) {
    if (settings.server.empty() && device_->IsReachable()) ownService_.emplace(*device_);
    const std::string address = ownService_ ? ownService_->Address() : settings.server;

    // The own service has another port at every start, so its secret is not kept by its address.
    cloud::Client::Settings client{
        .address = address,
        .secret = cloud::DeviceSecret(*device_, settings.server.empty() ? "own" : settings.server)};
    // Over one connection, requests are served in the order in which they were made.
    if (ownService_) client.http.connections = 1;
    const std::string secret = client.secret;
    runtime_->Systems().Add<CloudLink>(std::move(client), settings.waitsForAnswers);

    rooms::ClientSettings rooms = rooms::ClientSettings::ForAddress(address);
    rooms.isReachable = [this] { return device_->IsReachable(); };
    // The rooms take the same credential as the rest of the service, for whoever is logged in.
    rooms.credential = [secret] { return rooms::Credential{DB::instance().UserID, secret}; };
    if (ownService_) rooms.timeout = OwnService::kRoomsTimeout;
    runtime_->Systems().Add<RoomsLink>(RoomsLinkSettings{.client = std::move(rooms),
                                                         .templates = {"SkaterPeer"},
                                                         .waitsForAnswers = settings.waitsForAnswers});
}

}  // namespace tw
