/*
 * Builds what is only read or looked at: texts, icons, thumbnails, badges, meters and key caps.
 * Text and Symbol are the plain pieces, and the others combine them with plates and groups. Where
 * the look depends on something that changes later, such as the language, a texture or a letter, a
 * Follow compares or copies it whenever the widget is shown and before each drawing.
 */
#include "engine/input/input.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/kit/kit.hpp"
#include "state/language.hpp"

namespace tw::kit {

Label& Text(Widget& parent, std::string name, const Place& place, const TextStyle& style) {
    Label& label = parent.Add<Label>(std::move(name), place);
    label.style = style;
    return label;
}

Label& Caption(Widget& parent, const Place& place, const Words& words, const TextStyle& style) {
    Label& label = Text(parent, "", place, style);
    label.SetText(Tr(words.japanese, words.english));
    // Words that are the same in both languages never need rewriting, so they get no Follow.
    if (words.japanese == words.english) return label;
    // Only when the language changes, so that the rules may write something else meanwhile.
    label.Object().Add<Follow>([&label, words, wasJapanese = IsJapanese()]() mutable {
        // The exchange stores the current language and yields the previous one, so the text is
        // written once per change. A caption that was hidden during the change catches up when it
        // is next shown.
        if (std::exchange(wasJapanese, IsJapanese()) != IsJapanese())
            label.SetText(Tr(words.japanese, words.english));
    });
    return label;
}

Picture& Symbol(Widget& parent, const Place& place, Icon icon, Color tint) {
    Picture& picture = parent.Add<Picture>("", place);
    picture.icon = icon;
    picture.tint = tint;
    return picture;
}

Picture& Thumbnail(Widget& parent, std::string name, const Place& place, Icon standIn) {
    constexpr float kRadius = 18;
    Picture& picture = parent.Add<Picture>(std::move(name), place);
    picture.radius = kRadius;
    Panel& empty = Plate(picture, at::Fill(), Rounded(kWellSkin, kRadius));
    Symbol(empty, at::Fill(), standIn, kWhite.WithAlpha(0.2f)).iconScale = 0.45f;
    // The Follow sits on the picture, not on the plate it hides: once switched off, the plate
    // could not switch itself on again.
    picture.Object().Add<Follow>([&picture, &empty] { empty.SetActive(!picture.texture); });
    return picture;
}

Label& Amount(Widget& parent, std::string name, const Place& place, Icon icon) {
    // Everything is measured from the height, so `place` must give one. At 100 the icon spans 12
    // to 112 from the left, the number starts at 120, and its type is 54.
    const float height = place.size.y;
    Panel& well = Plate(parent, place, kWellSkin);
    Symbol(well, at::Left(height * 0.12f, 0, height, height), icon).iconScale = 0.8f;
    return Text(well, std::move(name), at::Fill(height * 1.2f, 0, height * 0.4f, 0),
                Right(Sized(kHeading, height * 0.54f)));
}

Label& ClassBadge(Widget& parent, std::string name, const Place& place) {
    Widget& badge = Group(parent, "", place);
    Symbol(badge, at::Fill(), icons::Shield);
    Picture& field = Symbol(badge, at::Fill(), icons::Shield);
    // The smaller, coloured shield leaves the white one behind it visible as a rim.
    field.iconScale = 0.86f;
    // The inset at the bottom lifts the letter slightly above the middle of the shield.
    Label& letter = Text(badge, std::move(name), at::Fill(0, 0, 0, place.size.y * 0.06f),
                         Sized(kHeading, place.size.y * 0.54f));
    badge.Object().Add<Follow>([&field, &letter] { field.tint = icons::ClassColor(letter.Text()); });
    return letter;
}

Panel& Meter(Widget& parent, std::string name, const Place& place, Color color) {
    // The bar starts out full, as it fills its well until the caller moves its right anchor. The
    // name goes to the bar, not to the well.
    return Plate(Plate(parent, place, kWellSkin), at::Fill(), {.fill = color, .radius = Skin::kRound},
                 std::move(name));
}

Panel& KeyCap(Widget& parent, const Place& place, Key key) {
    constexpr Skin kCap{.fill = kWhite,
                        .fillBottom = Rgb(0xcfd8ea),
                        .radius = 10,
                        .shadow = kInk.WithAlpha(0.55f),
                        .shadowBlur = 4,
                        .shadowDrop = 3};
    Panel& cap = Plate(parent, place, kCap);
    // One arrow icon serves all four keys: it points right as drawn and is turned clockwise, by 90
    // degrees for down. These caps keep the size they are given.
    for (const auto& [arrow, angle] :
         {std::pair{Key::Right, 0}, {Key::Down, 90}, {Key::Left, 180}, {Key::Up, 270}}) {
        if (arrow != key) continue;
        Symbol(cap, at::Fill(place.size.y / 6), icons::Arrow, kInk).rotation = angle;
        return cap;
    }
    Label& label = Text(cap, "", at::Fill(), Tinted(Sized(kHeading, place.size.y * 0.6f), kInk));
    // The window tells the keyboard's layout only once it is open.
    cap.Object().Add<Follow>([&cap, &label, key, least = place.size] {
        label.SetText(Input::Current().KeyLabel(key));
        // Measured from the original size, not the current one, so that the cap can shrink again.
        // With 34 by 34, a label 40 wide gives 40 + 13.6 = 53.6.
        cap.size.x = std::max(least.x, label.PreferredWidth() + least.y * 0.4f);
    });
    return cap;
}

}  // namespace tw::kit
