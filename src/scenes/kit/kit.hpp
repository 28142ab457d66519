#pragma once

#include <string>
#include <string_view>

#include "content/icons/icons.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text_field.hpp"
#include "scenes/kit/theme.hpp"

namespace tw {
class ButtonUD;
}

/// The parts that screens are made of; docs/adding-a-screen.md shows how. Each adds a child to `parent`
/// and returns it. What takes a name is named after the field that will hold it.
namespace tw::kit {

/// A fixed text, which follows the language setting by itself: `{"設定", "SETTINGS"}`, or one for both.
struct Words {
    Words() = default;
    Words(const char* both) : japanese(both), english(both) {}
    Words(const std::string& both) : japanese(both), english(both) {}
    Words(const char* ja, const char* en) : japanese(ja), english(en) {}

    std::string japanese, english;
};

/// "thmPark[3]"
std::string Indexed(std::string_view name, size_t index);

template <class T>
T& Hidden(T& widget) {
    widget.SetActive(false);
    return widget;
}

// --- Frames (frames.cpp)

/// The root of a screen, named after its class. It is as large as the window and lets fingers through.
Widget& Screen(Scene& scene, std::string name, Depth depth = kScreen);
Widget& Group(Widget& parent, std::string name = "", const Place& place = at::Fill());
/// Line up their children, of which only the sizes count. `align` 0.5 centres them.
Widget& Row(Widget& parent, const Place& place, float gap = kGap, float align = 0);
Widget& Column(Widget& parent, const Place& place, float gap = kGap, float align = 0);

/// Dims all that lies behind it, and keeps fingers and keys from it.
Panel& Backdrop(Widget& parent, std::string name = "");
/// A dark panel that stops fingers, and rises into place whenever it is shown.
Panel& Sheet(Widget& parent, const Place& place, std::string name = "");
/// A sheet with a title, kept `cornerRoom` clear of a button in its top right corner. Returns the room below
/// that, within the margins; the sheet is its Parent().
Widget& TitledSheet(Widget& parent, const Place& place, const Words& title, Icon icon, float cornerRoom = 0);
Panel& Plate(Widget& parent, const Place& place, const Skin& skin = kCardSkin, std::string name = "");
/// Put the items into its Content(): `at::Row(height)` in a column, `at::Sized(w, h)` in a grid or row.
ScrollView& List(Widget& parent, std::string name, const Place& place, const Flow& flow = Flow::Column(12));

// --- Things to read and see (displays.cpp)

/// A text that the rules write.
Label& Text(Widget& parent, std::string name, const Place& place, const TextStyle& style = kBody);
Label& Caption(Widget& parent, const Place& place, const Words& words, const TextStyle& style = kBody);
Picture& Symbol(Widget& parent, const Place& place, Icon icon, Color tint = kWhite);
/// A picture with round corners, which shows the faint icon until it is given a texture.
Picture& Thumbnail(Widget& parent, std::string name, const Place& place, Icon standIn = icons::Camera);
/// A number behind its icon, in a well: a balance, a price, a count of views.
Label& Amount(Widget& parent, std::string name, const Place& place, Icon icon);
/// A shield that takes the colour of whatever class letter is written on it.
Label& ClassBadge(Widget& parent, std::string name, const Place& place);
/// Returns the bar: set its `anchorMax.x` from 0 to 1.
Panel& Meter(Widget& parent, std::string name, const Place& place, Color color = kAccent);
/// The cap of a key, as wide as its label needs.
Panel& KeyCap(Widget& parent, const Place& place, Key key);

// --- Things to work (controls.cpp). A button's `label` and `picture` are what is on it.

/// The one thing that a screen is for.
Button& PrimaryButton(Widget& parent, std::string name, const Place& place, const Words& words,
                      Icon icon = nullptr);
Button& SecondaryButton(Widget& parent, std::string name, const Place& place, const Words& words,
                        Icon icon = nullptr);
/// An icon over an optional caption, from a small square to a large tile. Accented while `isSelected`.
Button& IconButton(Widget& parent, std::string name, const Place& place, Icon icon,
                   const Words& caption = {});
/// One of several in a Row. Accented while `isSelected`.
Button& Tab(Widget& parent, std::string name, const Place& place, const Words& words, Icon icon = nullptr);
/// An empty card to fill, as an item of a list. Outlined while `isSelected`.
Button& CardButton(Widget& parent, std::string name, const Place& place);
/// The same as the root of a Template.
Button& CardButton(SceneObject& root, const Place& place);
/// In the top left corner. The menus share the hub's; this is for a screen that hides that one.
Button& BackButton(Widget& parent, std::string name);
/// Unseen.
Button& TapArea(Widget& parent, std::string name, const Place& place = at::Fill());
Slider& SliderBar(Widget& parent, std::string name, const Place& place, float minValue = 0,
                  float maxValue = 1);
TextField& Field(Widget& parent, std::string name, const Place& place);

struct SwitchHalf {
    std::string name;
    Words words;
};

struct SwitchParts {
    ButtonUD &left, &right;
    Widget& knob;  ///< Its position.x is -95 on the left and 75 on the right; what is drawn glides after it.
};

inline constexpr float kSwitchWidth = 352;

/// A choice of two, kSwitchWidth by kTouch.
SwitchParts Switch(Widget& parent, const Place& place, const SwitchHalf& left, const SwitchHalf& right);

/// Shows a widget only to those who play with keys, or only to those who play by touch.
void ShowForKeys(Widget& widget, bool isForKeys = true);
/// Lets the key work the button, and shows its cap on the corner until a finger touches the screen.
Button& Bind(Button& button, Key key);

}  // namespace tw::kit
