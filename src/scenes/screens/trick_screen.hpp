#pragma once

#include "scenes/kit/kit.hpp"

namespace tw {

class UIEditTrick;

/// The trick tab has a page on the right, and at times a second one on the left. The list of tricks is
/// narrow enough to leave the skater who shows them in sight between the two.
inline constexpr Place kTrickPage = at::RightBand(kit::kMargin, 1040);
inline constexpr Place kTrickSidePage = at::LeftBand(kit::kMargin, 780);
inline constexpr Place kTrickListPage = at::LeftBand(kit::kMargin, 560);

void AddDrawPage(Widget& tab, UIEditTrick& ui);

}  // namespace tw
