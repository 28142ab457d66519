#include "skater/skater_edit.hpp"

namespace tw {

void SkaterEdit::SetSkater() {
    // TODO(SKINS): register the body's mesh and the default parts, and bind the two swappers
}

}  // namespace tw
