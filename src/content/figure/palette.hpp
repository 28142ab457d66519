#pragma once

#include <array>
#include <string_view>

#include "engine/math/color.hpp"

// The colours that a look chooses from, by their numbers.
namespace tw::figure {

using Palette = std::array<Color, 10>;

inline constexpr Palette kClothColors{Rgb(0xf7f4ec), Rgb(0x9aa0aa), Rgb(0x33353f), Rgb(0x96653f),
                                      Rgb(0x3f6fb8), Rgb(0x4c9a55), Rgb(0xdc4438), Rgb(0x8557b8),
                                      Rgb(0x22b3ac), Rgb(0xf7c337)};
/// What the names of their textures end in.
inline constexpr std::array<std::string_view, 10> kClothColorNames{
    "_white", "_gray", "_black", "_brown", "_blue", "_green", "_red", "_purple", "_gb", "_yellow"};

inline constexpr Palette kHairColors{Rgb(0x2e2a33), Rgb(0x6b4128), Rgb(0xa8703c), Rgb(0xeec567),
                                     Rgb(0xd5622b), Rgb(0xdcdee4), Rgb(0xc2303a), Rgb(0xf58fb9),
                                     Rgb(0x3f7fd9), Rgb(0x4fb872)};

inline constexpr Palette kSkinColors{Rgb(0xffe4d2), Rgb(0xfcd4b6), Rgb(0xf6c39c), Rgb(0xecb488),
                                     Rgb(0xdda272), Rgb(0xc98c5e), Rgb(0xb0744a), Rgb(0x955e3c),
                                     Rgb(0x7a4b31), Rgb(0x5f3b29)};

/// The robot, the skeleton and the bear have five each.
using MascotPalette = std::array<Color, 5>;
inline constexpr MascotPalette kRobotColors{Rgb(0xdfe5ec), Rgb(0xe8503e), Rgb(0x3f8be0), Rgb(0xf7c337),
                                            Rgb(0x4a4f5e)};
inline constexpr MascotPalette kBoneColors{Rgb(0xf6f0de), Rgb(0xf2c14e), Rgb(0x9be8a8), Rgb(0xf7a8cb),
                                           Rgb(0x8fc8f5)};
inline constexpr MascotPalette kFurColors{Rgb(0xf5f2ea), Rgb(0x45414a), Rgb(0xb0733f), Rgb(0xf2a0bb),
                                          Rgb(0xf0b947)};

inline constexpr Color kInk = Rgb(0x262230), kCream = Rgb(0xfff8e8);

constexpr bool IsPale(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.6f;
}

/// What a print on that colour is best made in.
constexpr Color Contrasting(Color color) {
    return IsPale(color) ? Rgb(0x27365a) : kCream;
}

}  // namespace tw::figure
