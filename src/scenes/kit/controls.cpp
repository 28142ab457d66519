/*
 * Builds the parts that fingers and keys work: buttons, cards, sliders, text fields and the
 * two-way switch. Most buttons are a skin from SkinnedButton with contents from Inscribe or
 * IconButton. Whatever depends on the current frame, such as the room for words, the gliding knob
 * or the input device in use, is kept up to date by a Follow. These hold plain references to
 * widgets, so a Follow must not outlive the widgets it touches.
 */
#include "engine/input/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/press_area.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/kit/kit.hpp"
#include "ui/button_ud.hpp"
#include "ui/ui_setting.hpp"

namespace tw::kit {
namespace {

constexpr float kButtonPadding = 24;
// The gap to the knob shrinks by a factor of e in 1/22 of a second, about 45 milliseconds.
constexpr float kGlidePerSecond = 22;

Button& SkinnedButton(Widget& parent, std::string name, const Place& place, const Skin& skin) {
    Button& button = parent.Add<Button>(std::move(name), place);
    button.skin = skin;
    // Takes the normal skin's radius, so that selecting a button changes its colours but not its
    // corners.
    button.selectedSkin = Rounded(kPrimarySkin, skin.radius);
    return button;
}

/// The icon and the words stand together in the middle; the words shrink if they must.
Button& Inscribe(Button& button, const Words& words, Icon icon) {
    // A height of zero or less means that the button stretches with its parent, so kTouch stands
    // in for it. The cap at 1.3 * kTouch keeps type and icon from growing with a very tall button.
    const float height = button.size.y > 0 ? std::min(button.size.y, 1.3f * kTouch) : kTouch;
    const TextStyle style = Sized(kHeading, std::round(height * 0.38f));
    Widget& line = Row(button, at::Fill(kButtonPadding, 0, kButtonPadding, 0), 14, 0.5f);
    button.label = Caption(line, at::Fill(), words, style);
    if (!icon) return button;

    const float side = std::round(height * 0.54f);
    button.picture = Symbol(line, at::Sized(side, side), icon);
    button.picture->layer = -1;
    // The row places the icon and the label side by side, so the label may no longer fill it. Its
    // width is zero until the Follow below sets it.
    button.label->SetPlace(at::LeftBand(0, 0));
    // For a height of 100 the icon is 54 wide and `taken` is 54 + 14 + 48 = 116, which leaves 184
    // for the words on a button 300 wide.
    line.Object().Add<Follow>([&button, taken = side + line.flow.gap + 2 * kButtonPadding] {
        // With equal anchors size.x is the width itself; otherwise the width depends on the parent
        // and has to be read from the bounds.
        const float width =
            button.anchorMin.x == button.anchorMax.x ? button.size.x : button.Bounds().Size().x;
        // The label is no wider than its words, or the row would centre empty space along with
        // them. Measured anew each time, as the words can change with the language.
        button.label->size.x = std::min(button.label->PreferredWidth(), width - taken);
    });
    return button;
}

Button& DressAsCard(Button& button) {
    button.skin = kCardSkin;
    button.selectedSkin = kChosenSkin;
    button.pressedScale = 0.97f;
    return button;
}

// `x` is the half's middle within the track, the same measure as the knob's position.
ButtonUD& Half(Widget& track, const SwitchHalf& half, float x, float width) {
    PressArea& area = track.Add<PressArea>(half.name, at::Centre(x, 0, width, kTouch));
    Caption(area, at::Fill(14, 0, 14, 0), half.words, Sized(kHeading, 32));
    return area.Object().Add<ButtonUD>();
}

}  // namespace

Button& PrimaryButton(Widget& parent, std::string name, const Place& place, const Words& words, Icon icon) {
    return Inscribe(SkinnedButton(parent, std::move(name), place, kPrimarySkin), words, icon);
}

Button& SecondaryButton(Widget& parent, std::string name, const Place& place, const Words& words, Icon icon) {
    return Inscribe(SkinnedButton(parent, std::move(name), place, kSecondarySkin), words, icon);
}

Button& Tab(Widget& parent, std::string name, const Place& place, const Words& words, Icon icon) {
    return Inscribe(SkinnedButton(parent, std::move(name), place, kWellSkin), words, icon);
}

Button& IconButton(Widget& parent, std::string name, const Place& place, Icon icon, const Words& caption) {
    Button& button = SkinnedButton(parent, std::move(name), place, kGlassSkin);
    const float height = place.size.y > 0 ? place.size.y : kTouch;
    // Only the English words decide whether there is a caption. Its type is 16% of the height
    // within limits: a height of 100 gives 20 rather than 16, 200 gives 32, and 300 gives 34
    // rather than 48.
    const float type = caption.english.empty() ? 0 : std::clamp(std::round(height * 0.16f), 20.f, 34.f);
    // Leaves room for the caption below, 44.8 at type 32. Without a caption `type` is 0, and the
    // icon has the whole button.
    button.picture = Symbol(button, at::Fill(0, type * 0.2f, 0, type * 1.4f), icon);
    button.picture->iconScale = type > 0 ? 0.7f : 0.6f;
    if (type > 0)
        button.label = Caption(button, at::BottomBand(type * 0.6f, type, 9), caption, Sized(kHeading, type));
    return button;
}

Button& CardButton(Widget& parent, std::string name, const Place& place) {
    return DressAsCard(parent.Add<Button>(std::move(name), place));
}

// Adds the button to the object it is given instead of making a child, so the object keeps its own
// name.
Button& CardButton(SceneObject& root, const Place& place) {
    Button& button = root.Add<Button>();
    button.SetPlace(place);
    return DressAsCard(button);
}

Button& BackButton(Widget& parent, std::string name) {
    Button& button = IconButton(parent, std::move(name), at::TopLeft(kMargin, 16, 140, kTouch), icons::Back);
    button.skin = kSecondarySkin;
    return button;
}

Button& TapArea(Widget& parent, std::string name, const Place& place) {
    Button& button = parent.Add<Button>(std::move(name), place);
    // Does not shrink when pressed, nor would anything placed inside it.
    button.pressedScale = 1;
    return button;
}

Slider& SliderBar(Widget& parent, std::string name, const Place& place, float minValue, float maxValue) {
    Slider& slider = parent.Add<Slider>(std::move(name), place);
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.track = Rounded(kGlassSkin);
    slider.trackWidth = 22;
    slider.filled = {};  // They all turn a camera, and rest in mid-range.
    slider.knobSize = 68;
    slider.knob = {.fill = kWhite,
                   .radius = Skin::kRound,
                   .border = kAccent,
                   .borderWidth = 8,
                   .shadow = kInk.WithAlpha(0.5f),
                   .shadowBlur = 10,
                   .shadowDrop = 4};
    return slider;
}

TextField& Field(Widget& parent, std::string name, const Place& place) {
    TextField& field = parent.Add<TextField>(std::move(name), place);
    field.skin = {.fill = kInk, .radius = 20, .border = kWhite.WithAlpha(0.25f), .borderWidth = 3};
    field.style = kBody;
    field.caretColor = kAccent;
    return field;
}

SwitchParts Switch(Widget& parent, const Place& place, const SwitchHalf& left, const SwitchHalf& right) {
    constexpr float kLeft = UISetting::kKnobLeft, kRight = UISetting::kKnobRight, kHalf = kRight - kLeft;
    Panel& well = Plate(parent, place, kWellSkin);
    // The knob's two stops are not symmetrical, so the track is shifted to make up for it. With
    // -95 and 75 it moves by 10, which puts the halves' middles at -85 and 85 in the well.
    Widget& track = Group(well, "", at::Centre(-(kLeft + kRight) / 2, 0, 0, 0));
    // An empty widget that only holds the position the rules set. The visible plate is a separate
    // one, so it can lag behind.
    Widget& knob = Group(track, "", at::Centre(kLeft, 0, 0, 0));
    Panel& drawn = Plate(track, at::Centre(kLeft, 0, kHalf, kTouch - 12), Rounded(kPrimarySkin));
    drawn.Object().Add<Follow>([&drawn, &knob, lastFrame = std::int64_t{-2}]() mutable {
        // True if the last run was in this frame or the one before. After a pause, and on the
        // first run thanks to the -2, it is false, and the plate jumps to its place instead of
        // gliding across as the screen opens.
        const bool wasShown = std::exchange(lastFrame, Time::FrameCount()) >= Time::FrameCount() - 1;
        // The exponential makes the glide independent of the frame rate: a step of 1/60 second
        // covers about 31% of the gap, and two of them about 52%, as does one step of 1/30.
        const float glide = wasShown ? 1 - std::exp(-kGlidePerSecond * Time::RealDelta()) : 1;
        drawn.position = Lerp(drawn.position, knob.position, glide);
    });
    return {Half(track, left, kLeft, kHalf), Half(track, right, kRight, kHalf), knob};
}

void ShowForKeys(Widget& widget, bool isForKeys) {
    // Scales to 1 or 0 instead of switching the widget off, because the Follow sits on that same
    // widget and could not run to bring it back. Any other scale set on the widget is overwritten.
    widget.Object().Add<Follow>(
        [&widget, isForKeys] { widget.scale = Input::Current().IsUsingKeys() == isForKeys; });
}

Button& Bind(Button& button, Key key) {
    button.key = key;
    // The cap overhangs the corner by 10. It now has two Follows, KeyCap's for the label and this
    // one for its visibility.
    ShowForKeys(KeyCap(button, at::TopLeft(-10, -10, 34, 34), key));
    return button;
}

}  // namespace tw::kit
