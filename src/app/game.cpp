#include "app/game.hpp"

#include <random>

#include "engine/platform/random.hpp"
#include "scenes/scenes.hpp"

namespace tw {

Game::Game(GameSettings settings) : device_(std::move(settings.device)), runtime_(std::in_place) {
    Rng() = Random(settings.seed.value_or(std::random_device()()));
    RegisterResources();
    RegisterScenes(*runtime_);
    runtime_->LoadScene("SoloPark");
}

Game::~Game() {
    runtime_.reset();
    // TODO(DB): forget the game state
}

void Game::Frame(double realSeconds) {
    runtime_->Frame(realSeconds);
    device_.Prefs().Flush();
}

}  // namespace tw
