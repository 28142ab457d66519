#include "scenes/scenes.hpp"

namespace tw {

void RegisterResources() {}

}  // namespace tw
