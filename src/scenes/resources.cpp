#include "online/connect_strage.hpp"
#include "scenes/scenes.hpp"

namespace tw {

void RegisterResources() {
    ConnectStrage::RegisterResources();
}

}  // namespace tw
