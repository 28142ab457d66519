#include "skater/skater.hpp"

namespace tw {

void Skater::SyncAnmation(const std::string& /*name*/, float /*time*/) {
    // TODO(ThirdPersonNetwork): in a room with other skaters, send "receiveAnimation"
}

void Skater::SendTrickInfo() {
    // TODO(ThirdPersonNetwork): in a battle, send "receiveTrickInfo" with (ID, GetScoreOnAir()) or (-1, 0)
}

void Skater::SendRgd(bool /*isr*/, Vec3 /*vel*/) {
    // TODO(ThirdPersonNetwork): in a room with other skaters, send "receiveRgd"
}

void Skater::SendScore() {
    // TODO(ThirdPersonNetwork): in a battle while score->OnBattle, send "receiveScore" with the total
}

}  // namespace tw
