#pragma once

#include "engine/widgets/panel.hpp"
#include "engine/widgets/text_layout.hpp"

/// The one visual language of the screens: dark translucent panels with round corners, one accent
/// colour, bold type. Measures are canvas units.
namespace tw::kit {

// --- Colours

inline constexpr Color kInk = Rgb(0x111a2e);
inline constexpr Color kInkLight = Rgb(0x22304f);
inline constexpr Color kAccent = Rgb(0xff7a29);
inline constexpr Color kMuted = Rgb(0xaab8d4);  ///< Text that matters less.
inline constexpr Color kGold = Rgb(0xffd23f);
inline constexpr Color kGood = Rgb(0x4be3a0);
inline constexpr Color kBad = Rgb(0xff5d6c);

// --- Measures

inline constexpr float kTouch = 96;          ///< A button's height. Nothing that is tapped is under 88.
inline constexpr float kGap = 20;            ///< Between neighbours.
inline constexpr float kMargin = 40;         ///< To the edge of a sheet or of the screen.
inline constexpr float kHeaderHeight = 128;  ///< A menu's screen begins below the header bar.

/// What lies over what.
enum Depth { kSticks, kRun, kScreen, kHeader, kPopup, kBackButton, kDialog, kOverDialog, kFullScreen };

// --- Skins

inline constexpr Skin kSheetSkin{.fill = kInkLight.WithAlpha(0.93f),
                                 .fillBottom = kInk.WithAlpha(0.95f),
                                 .radius = 36,
                                 .border = kWhite.WithAlpha(0.14f),
                                 .borderWidth = 2,
                                 .shadow = kInk.WithAlpha(0.35f),
                                 .shadowBlur = 30,
                                 .shadowDrop = 10};
/// On a sheet.
inline constexpr Skin kCardSkin{.fill = kWhite.WithAlpha(0.08f), .radius = 24};
inline constexpr Skin kChosenSkin{
    .fill = kAccent.WithAlpha(0.25f), .radius = 24, .border = kAccent, .borderWidth = 5};
/// Sunk into a sheet: tracks, fields, counters.
inline constexpr Skin kWellSkin{.fill = Rgb(0x070c18, 0.55f), .radius = Skin::kRound};
/// Straight over the world.
inline constexpr Skin kGlassSkin{.fill = kInkLight.WithAlpha(0.72f),
                                 .fillBottom = kInk.WithAlpha(0.78f),
                                 .radius = 28,
                                 .border = kWhite.WithAlpha(0.22f),
                                 .borderWidth = 2};
inline constexpr Skin kPrimarySkin{.fill = Rgb(0xff8f33),
                                   .fillBottom = Rgb(0xf2541b),
                                   .radius = 28,
                                   .border = Rgb(0xffd0a0, 0.45f),
                                   .borderWidth = 2,
                                   .shadow = kInk.WithAlpha(0.35f),
                                   .shadowBlur = 12,
                                   .shadowDrop = 6};
inline constexpr Skin kSecondarySkin{.fill = Rgb(0x41537d, 0.96f),
                                     .fillBottom = Rgb(0x303f63, 0.96f),
                                     .radius = 28,
                                     .border = kWhite.WithAlpha(0.18f),
                                     .borderWidth = 2,
                                     .shadow = kInk.WithAlpha(0.3f),
                                     .shadowBlur = 12,
                                     .shadowDrop = 6};

constexpr Skin Rounded(Skin skin, float radius = Skin::kRound) {
    skin.radius = radius;
    return skin;
}

// --- Type. All of it is centred until it is told otherwise: `Left(Tinted(kBody, kMuted))`.

inline constexpr float kSlant = 0.16f;

inline constexpr TextStyle kDisplay{.size = 96, .weight = Weight::Black, .slant = kSlant};
inline constexpr TextStyle kTitle{.size = 54, .weight = Weight::Black, .slant = kSlant};
inline constexpr TextStyle kHeading{.size = 40, .weight = Weight::Black};
inline constexpr TextStyle kBody{.size = 34};
inline constexpr TextStyle kSmall{.size = 26, .color = kMuted};

constexpr TextStyle Left(TextStyle style) {
    style.align = {0, style.align.y};
    return style;
}

constexpr TextStyle Right(TextStyle style) {
    style.align = {1, style.align.y};
    return style;
}

constexpr TextStyle Tinted(TextStyle style, Color color) {
    style.color = color;
    return style;
}

constexpr TextStyle Sized(TextStyle style, float size) {
    style.size = size;
    return style;
}

constexpr TextStyle Wrapped(TextStyle style) {
    style.wraps = true;
    style.lineHeight = 1.4f;
    return style;
}

/// For text with no panel behind it.
constexpr TextStyle Outlined(TextStyle style) {
    style.outline = style.shadow = kInk;
    style.outlineWidth = 1.5f + style.size * 0.05f;
    style.shadowDrop = style.size * 0.05f;
    return style;
}

// --- Entrances

inline constexpr Entrance kFade{.seconds = 0.15f};
inline constexpr Entrance kRise{.seconds = 0.22f, .fromOffset = {0, 28}, .fromScale = 0.98f};
inline constexpr Entrance kPunch{
    .seconds = 0.26f, .fromScale = 1.55f, .fromOpacity = 0.6f, .overshoot = 2.2f};

constexpr Entrance SlideFrom(float x, float y, float delay = 0) {
    return {.seconds = 0.26f, .fromOffset = {x, y}, .overshoot = 0.8f, .delay = delay};
}

}  // namespace tw::kit
