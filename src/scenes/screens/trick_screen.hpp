#pragma once

#include "scenes/kit/kit.hpp"

namespace tw {

class UIEditTrick;

/// The trick tab has a page on the right, and at times a second one over the skater on the left.
inline constexpr Place kTrickPage = at::RightBand(kit::kMargin, 1040);
inline constexpr Place kTrickSidePage = at::LeftBand(kit::kMargin, 780);

void AddDrawPage(Widget& tab, UIEditTrick& ui);

}  // namespace tw
