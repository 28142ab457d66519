#pragma once

#include <functional>
#include <string_view>

#include "engine/image/image.hpp"
#include "engine/math/color.hpp"

// The textures of clothes and decks, laid out as clothes/patterns.hpp says. Each function takes the name
// of a design, and answers with what paints it, or with nothing when there is no such design.
namespace tw {
class Painter;
}

namespace tw::figure {

using Print = std::function<Image()>;

Print HairPrint(std::string_view design, Color color);
Print HeadwearPrint(std::string_view design, Color color);
Print TopsPrint(std::string_view design, Color color);
Print PantsPrint(std::string_view design, Color color);
Print ShoesPrint(std::string_view design);
Print DeckPrint(std::string_view design);

// Motifs that several designs share, about 100 pixels wide round the origin.

void PaintSkull(Painter& painter, Color bone, Color hollow);
void PaintBolt(Painter& painter, Color color, Color rim);

}  // namespace tw::figure
