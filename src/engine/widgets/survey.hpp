#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/widgets/canvas.hpp"

/// What a script sees of the interface. Each call lays the canvas out first.
namespace tw::survey {

/// By its name, "btnYes", or with the names of any widgets around it, "UIDialog/btnYes".
/// Of several, one that can be tapped goes before one that is shown, and that before a hidden one.
Widget* Find(Canvas& canvas, std::string_view path);

/// The pixel at which a finger lands on the widget, greyed out or not; none while it is hidden or covered.
std::optional<Vec2> TapPoint(const Widget& widget);

/// Scrolls the lists around the widget until it shows.
void ScrollIntoView(const Widget& widget);

struct Tappable {
    std::string path;  ///< Just its name, unless another has the same.
    Vec2 pixel;
    Handle<Widget> widget;
};

/// The named widgets that can be tapped now, from the bottom to the top.
std::vector<Tappable> Tappables(Canvas& canvas);

/// The paths and texts of the named labels and text fields that show.
std::vector<std::pair<std::string, std::string>> Texts(Canvas& canvas);

/// One of those texts, by any path that Find takes. Of namesakes, the lowest.
std::optional<std::string> TextAt(Canvas& canvas, std::string_view path);

}  // namespace tw::survey
