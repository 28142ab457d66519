/*
 * Filters a skater's sound requests before they reach its sound player: computer skaters are
 * silent except for the cart, and one-shot clips are also dropped for other peers and during
 * replays.
 */
#include "replay/skater_replay.hpp"
#include "skater/game_sound.hpp"
#include "skater/skater.hpp"
#include "skater/surfaces.hpp"
#include "state/db.hpp"

namespace tw {

void Skater::SoundPut(std::string_view clip, float v) {
    if (!IsAi && !IsOtherPeer && !skrep->IsPlaying()) sound->put(clip, v);
}

void Skater::soundSwitchRide(bool isr, float vel) {
    if (IsAi) return;
    const bool isOnGrass =
        DB::instance().gameMode == DB::GameMode::TOLL && hit_.object && surface::IsGrass(*hit_.object);
    // Grass turns the riding sound off and passes a fixed 1 instead of the speed.
    sound->switchRide(isr && !isOnGrass, isOnGrass ? 1 : vel);
}

void Skater::soundSwitchGrind(float vel) {
    if (!IsAi) sound->switchGrind(vel);
}

void Skater::soundSwitchCart(bool isr, float vel) {
    sound->switchCart(isr, vel);
}

void Skater::soundPushAdjust(float vel) {
    if (!IsAi) sound->pushAdjust(vel);
}

}  // namespace tw
