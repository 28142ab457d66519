#pragma once

#include <vector>

#include "bots/skater_ai.hpp"
#include "drive/driver.hpp"
#include "skater/skater.hpp"
#include "skater/skater_grind.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"

namespace tw {

/// What one computer skater did while it was watched.
class BotTally {
public:
    explicit BotTally(Skater& skater) : skater_(skater) {}

    int landed = 0;  ///< Pops that ended on the wheels or on a rail.
    int grinds = 0;
    int falls = 0;
    int Respawns() const { return skater_->skai->Respawns(); }

    /// Once a frame.
    void Watch() {
        using enum SkaterState::State;
        const SkaterState::State state = skater_->skst->state;
        if (std::exchange(last_, state) == state) return;
        if (state == OLLIE) isInTrick_ = true;
        if (state == RANDING || state == GRIND) landed += std::exchange(isInTrick_, false);
        if (state == FALLOVER) isInTrick_ = false;
        grinds += state == GRIND && skater_->grind->IsGrinding();
        falls += state == FALLOVER;
    }

private:
    Handle<Skater> skater_;
    SkaterState::State last_ = SkaterState::State::DEFAULT;
    bool isInTrick_ = false;
};

/// Lets the game run, and tallies each of its computer skaters.
inline std::vector<BotTally> WatchBots(Driver& game, int seconds) {
    std::vector<BotTally> tallies;
    for (const Handle<Skater>& skater : DB::instance().Skaters) {
        if (skater->IsAi) tallies.emplace_back(*skater);
    }
    for (int frame = 0; frame < seconds * 60; ++frame) {
        game.Frame();
        for (BotTally& tally : tallies) tally.Watch();
    }
    return tallies;
}

}  // namespace tw
