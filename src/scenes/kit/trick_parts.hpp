#pragma once

#include "scenes/kit/kit.hpp"

namespace tw {
class UITrickBar;
class UITrickBox;
}  // namespace tw

/// The rows and slots that show one trick each.
namespace tw::kit {

inline constexpr float kTrickBarHeight = 108;

/// At least 480 wide. From 72 high it has two lines; a lower one has a single line and needs 700.
UITrickBar& TrickBar(Widget& parent, std::string name, const Place& place = at::Row(kTrickBarHeight));
/// About 280 by 170.
UITrickBox& TrickBox(Widget& parent, std::string name, const Place& place);

/// Makes UITrickBar::kTemplate known: a full-height row for a narrow column, from 480 wide.
void RegisterTrickBarTemplate();

/// The colour that stands for so many stars.
Color RarityColor(int stars);
/// White rays that turn slowly, to be tinted and put behind a prize.
Picture& Sunburst(Widget& parent, const Place& place);

}  // namespace tw::kit
