#pragma once

#include "engine/widgets/stick.hpp"

// The parts of the in-run screen, and the keys that work it.
namespace tw {

class UISkate;

inline constexpr Stick::Keys kPushKeys{Key::W, Key::A, Key::S, Key::D};
inline constexpr Stick::Keys kOllieKeys{Key::Up, Key::Left, Key::Down, Key::Right, Key::Space};

void AddScorePopups(Widget& screen, UISkate& ui);
void AddPlayerList(Widget& screen, UISkate& ui);
void AddHowtoPages(Widget& screen, UISkate& ui);

}  // namespace tw
