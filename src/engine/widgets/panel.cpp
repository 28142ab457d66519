/*
 * Paints the panel's skin over the bounds of the last layout.
 */
#include "engine/widgets/panel.hpp"

#include "engine/widgets/brush.hpp"

namespace tw {

void Panel::Draw(Brush& brush) const {
    brush.DrawSkin(Bounds(), skin);
}

}  // namespace tw
