#include "bots/skater_ai.hpp"
#include "skater/skater.hpp"
#include "skater/skater_state.hpp"

namespace tw {

void SkaterAI::SetAvatar(const std::string& /*wear*/) {
    // TODO(SkaterEdit): dress it
}

void SkaterAI::SetAvatarRandom() {
    // TODO(SkaterEdit): dress it
}

}  // namespace tw
