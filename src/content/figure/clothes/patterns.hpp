#pragma once

#include "content/figure/surface.hpp"

// Where each piece of a garment lies in its texture. The models and the prints both go by this.
namespace tw::figure::pattern {

/// 512 pixels square: the trunk, below it a sleeve, below that four plain colours.
namespace tops {
inline constexpr float kSize = 512;
inline constexpr float kTop = 1.46f, kBottom = 0.86f;  ///< The heights that the trunk's area spans.
inline constexpr UvArea kTrunk{{0, 0}, {1, 0.58f}}, kSleeve{{0, 0.62f}, {1, 0.9f}};
inline constexpr UvArea kPlain = Swatch({0.125f, 0.96f}), kRib = Swatch({0.375f, 0.96f});
inline constexpr UvArea kCord = Swatch({0.625f, 0.96f}), kUnderSleeve = Swatch({0.875f, 0.96f});
}  // namespace tops

/// Four strips of 128 by 256 pixels, one leg of each pair from the waist to the ground.
namespace pants {
inline constexpr float kTop = 1.03f;
constexpr UvArea Leg(int item) {
    return {{Share(item, 4) + 0.008f, 0}, {Share(item + 1, 4) - 0.008f, 1}};
}
}  // namespace pants

/// 256 by 160 pixels: the shoe from the side, toe to the right, and the laces' colour above the toe.
namespace shoes {
inline constexpr float kLength = 0.3f, kHeight = 0.1875f;
inline constexpr UvArea kLaces = Swatch({0.92f, 0.1f});
}  // namespace shoes

/// 256 pixels square: two crowns, one above the other, and below them two plain colours.
namespace headwear {
inline constexpr UvArea kCrown{{0, 0}, {1, 0.4f}}, kOtherCrown{{0, 0.44f}, {1, 0.84f}};
inline constexpr UvArea kPlain = Swatch({0.25f, 0.94f}), kAccent = Swatch({0.75f, 0.94f});
}  // namespace headwear

/// 288 by 480 pixels: the underside, the grip tape, and a strip of plain colours.
namespace deck {
inline constexpr UvArea kArt{{0, 0}, {128 / 288.0f, 1}}, kGrip{{136 / 288.0f, 0}, {256 / 288.0f, 1}};
inline constexpr UvArea kWhiteSpot = Swatch({0.96f, 0.25f}), kWheel = Swatch({0.96f, 0.75f});
}  // namespace deck

}  // namespace tw::figure::pattern
