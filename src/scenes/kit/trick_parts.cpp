/*
 * Builds the row and the card that show a trick, and fills the pointers of the UITrickBar or
 * UITrickBox component on the same button. The component's MotionName and TrickId are the shared
 * state: Follow callbacks read them through TrickOn, so badge, rarity colour and name position
 * correct themselves when a slot gets another trick. Other texts, such as score and level, are
 * only created and handed over.
 */
#include "scenes/kit/trick_parts.hpp"

#include <array>

#include "engine/image/painter.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"
#include "scenes/kit/follow.hpp"
#include "state/db.hpp"
#include "ui/ui_trick_bar.hpp"
#include "ui/ui_trick_box.hpp"

namespace tw::kit {
namespace {

constexpr float kTwoLineHeight = 72;

/// Null for an empty slot.
const TrickInfo* TrickOn(const TrickDisplay& display) {
    // The ollie counts as empty too, so it shows a blank badge and, in a tall row, a lowered name.
    if (display.MotionName.empty() || display.TrickId == TrickInfo::kOllie) return nullptr;
    return DB::instance().dbTrick.GetTrickInfo(display.TrickId);
}

Color TypeColor(TrickInfo::TrickType type) {
    // The enum's value is the index, so the list has to keep the enum's order and cover its
    // values. Values 0 and 5 share one blue.
    constexpr std::array kColors{Rgb(0x2f8fe8), Rgb(0x1fae72), Rgb(0xe2558f),
                                 Rgb(0x8d62e8), Rgb(0xc9922a), Rgb(0x2f8fe8)};
    return kColors[static_cast<size_t>(type)];
}

/// A square in the colour of the trick's type, with its two letters.
Label& AddTypeBadge(const TrickDisplay& display, const Place& place) {
    const float side = place.size.y;
    Panel& badge = Plate(*display.button, place, {.radius = side * 0.27f});
    Label& code = Text(badge, "txIconType", at::Fill(3), Sized(kTitle, std::round(side * 0.46f)));
    // The lambda holds references, so the display has to live as long as the badge. It does,
    // because the badge is a child of the display's button.
    badge.Object().Add<Follow>([&display, &badge, &code] {
        const TrickInfo* trick = TrickOn(display);
        badge.skin.fill = trick ? TypeColor(trick->Type) : kClear;
        code.SetText(trick ? trick->GetTypeText() : "");
    });
    return code;
}

void AddProgress(TrickDisplay& display, const Place& place) {
    display.rectBar = Meter(*display.button, "", place, kGood);
    display.rectBarBg = display.rectBar->Parent();
}

/// The level, its progress and the stars stand under the name.
void FillTwoLines(UITrickBar& bar, float height, bool isNarrow) {
    Button& row = *bar.button;
    // Measures are written for a row of 108 and scaled: a row 100 high gets 0.926, so the badge of
    // 72 becomes about 67.
    const float unit = height / kTrickBarHeight;
    const auto type = [unit](TextStyle style, float size) { return Sized(style, std::round(size * unit)); };
    // In a row 108 high and 480 wide, 480 - 112 - 140 = 228 remain for the text. A bar that starts
    // 220 further in would be 8 long, hence isNarrow.
    const float left = 112 * unit, right = 140 * unit;
    bar.txIconType = AddTypeBadge(bar, at::Left(22 * unit, 0, 72 * unit, 72 * unit));
    bar.txTrickName =
        Text(row, "txTrickName", at::Fill(left, 12 * unit, right, 52 * unit), Left(type(kHeading, 33)));
    // The ollie has nothing under its name.
    bar.txTrickName->Object().Add<Follow>([&bar, top = bar.txTrickName->position.y, unit] {
        // Set from the stored top and not added to the current position, so repeated calls do not
        // drift.
        bar.txTrickName->position.y = top + (TrickOn(bar) ? 0 : 20 * unit);
    });
    bar.txStar =
        Text(row, "txStar", at::BottomLeft(left, 14 * unit, 126 * unit, 34 * unit), Left(type(kBody, 24)));
    bar.txScoreAdd =
        Text(row, "txScoreAdd", at::BottomLeft(left + 130 * unit, 14 * unit, 88 * unit, 34 * unit),
             Left(type(kHeading, 27)));
    // In a narrow row the bar would have no length beside the level, so it runs underneath.
    AddProgress(bar, isNarrow ? at::Fill(left, 96 * unit, right, 6 * unit)
                              : at::Fill(left + 220 * unit, 71 * unit, right, 25 * unit));
    bar.txScore =
        Text(row, "txScore", at::Right(22 * unit, 0, 108 * unit, 60 * unit), Right(type(kTitle, 42)));
}

// Columns are counted from the right edge: the score ends at 108, the added score runs from 116 to
// 196 and the star from 204 to 344, so the name stops at 350.
void FillOneLine(UITrickBar& bar, float height) {
    Button& row = *bar.button;
    row.skin.radius = row.selectedSkin.radius = 16;
    bar.txIconType = AddTypeBadge(bar, at::Left(14, 0, height - 14, height - 14));
    bar.txTrickName = Text(row, "txTrickName", at::Fill(height + 14, 0, 350, 0), Left(Sized(kHeading, 28)));
    bar.txStar = Text(row, "txStar", at::RightBand(204, 140), Left(Sized(kBody, 21)));
    bar.txScoreAdd = Text(row, "txScoreAdd", at::RightBand(116, 80, 0, 6), Left(Sized(kHeading, 24)));
    AddProgress(bar, at::Right(116, 17, 80, 6));
    bar.txScore = Text(row, "txScore", at::RightBand(18, 90), Right(Sized(kTitle, 32)));
}

// The layout is picked from the height at this moment; resizing the row later does not lay it out
// again.
UITrickBar& MakeTrickBar(Button& row, bool isNarrow = false) {
    UITrickBar& bar = row.Object().Add<UITrickBar>(row);
    bar.colorAdd = kGood;
    row.size.y >= kTwoLineHeight ? FillTwoLines(bar, row.size.y, isNarrow) : FillOneLine(bar, row.size.y);
    row.Object().Add<Follow>([&bar] {
        if (const TrickInfo* trick = TrickOn(bar)) bar.txStar->style.color = RarityColor(trick->Star);
    });

    Panel& marker = Hidden(Plate(row, at::TopLeft(8, 6, 36, 36), Rounded(kPrimarySkin)));
    Symbol(marker, at::Fill(6), icons::Check);
    bar.goBarOnList = marker.Object();
    return bar;
}

// Fifteen wedges, each 12 degrees wide with a gap of 12 after it. The fade reaches zero at 254,
// where the arcs end, so the rays have no hard rim.
Image PaintRays() {
    constexpr Vec2 kMiddle(256);
    const Paint fading = Paint::Radial(kMiddle, 254, kWhite, kWhite.WithAlpha(0));
    Painter p(512, 512);
    for (float angle = 0; angle < 360; angle += 24)
        p.MoveTo(kMiddle).Arc(kMiddle, 254, angle, angle + 12).Close();
    return p.Fill(fading).ToImage();
}

}  // namespace

UITrickBar& TrickBar(Widget& parent, std::string name, const Place& place) {
    return MakeTrickBar(CardButton(parent, std::move(name), place));
}

UITrickBox& TrickBox(Widget& parent, std::string name, const Place& place) {
    Button& card = CardButton(parent, std::move(name), place);
    UITrickBox& box = card.Object().Add<UITrickBox>(card);
    AddTypeBadge(box, at::TopRight(14, 14, 44, 44));
    TextStyle nameStyle = Wrapped(Sized(kHeading, 29));
    // Has to follow Wrapped, which sets 1.4 itself.
    nameStyle.lineHeight = 1.1f;
    box.txTrickName = Text(card, "txTrickName", at::Fill(14, 58, 14, 56), nameStyle);
    box.txLv = Text(card, "txLv", at::BottomLeft(18, 24, 96, 30), Left(Tinted(Sized(kHeading, 25), kGood)));
    AddProgress(box, at::BottomLeft(18, 14, 96, 8));
    box.txScore = Text(card, "txScore", at::BottomRight(18, 10, 110, 46), Right(Sized(kTitle, 38)));
    return box;
}

void RegisterTrickBarTemplate() {
    Resources::Register<Template>(UITrickBar::kTemplate, [](std::string_view) {
        return std::make_shared<Template>("TrickBar", [](SceneObject& root) {
            MakeTrickBar(CardButton(root, at::Row(kTrickBarHeight)), true);
        });
    });
}

Color RarityColor(int stars) {
    constexpr std::array kColors{Rgb(0xb9c4ff), Rgb(0x7dea8a), Rgb(0x5fd4ff), kGold, Rgb(0xff6fd8)};
    // Counts out of range are pulled in: 0 stars take the first colour, 7 the last.
    return kColors[std::clamp(stars, 1, 5) - 1];
}

Picture& Sunburst(Widget& parent, const Place& place) {
    constexpr double kDegreesPerSecond = 16;
    Picture& rays = parent.Add<Picture>("", place);
    rays.texture =
        Resources::Shared<Texture>("sunburst", [] { return Texture::Painted(PaintRays, kFlatPicture); });
    // The remainder is taken in double before narrowing, which keeps the turn smooth after a long
    // run. One turn takes 360 / 16 = 22.5 seconds.
    rays.Object().Add<Follow>(
        [&rays] { rays.rotation = static_cast<float>(std::fmod(Time::Real() * kDegreesPerSecond, 360.0)); });
    return rays;
}

}  // namespace tw::kit
