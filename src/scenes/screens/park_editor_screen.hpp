#pragma once

#include "scenes/kit/theme.hpp"

namespace tw {

class UIEditPark;

/// The parts of the park editor's screen.
namespace park_editor_screen {

inline constexpr float kToolWidth = 168, kToolHeight = 132;
/// The boards lie to the left of the tools, and fill the narrowest canvas.
inline constexpr float kBoardInset = kit::kMargin + kToolWidth + kit::kGap;
inline constexpr float kBoardWidth = 1920 - kBoardInset - kit::kMargin;

void AddObjectBoard(Widget& screen, UIEditPark& ui);
void AddObjectPopup(Widget& screen, UIEditPark& ui);
void AddTextureBoard(Widget& parent, UIEditPark& ui);

}  // namespace park_editor_screen
}  // namespace tw
