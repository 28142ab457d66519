#include "engine/render/world_text.hpp"

namespace tw {

// TODO(WorldText): paint.
void WorldText::Collect(DrawList&) {}

}  // namespace tw
