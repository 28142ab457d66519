/*
 * Answers a script's questions about a canvas: which widget a path means, where a finger would
 * land on it, what can be tapped and which texts show. Tappables, Texts and TextAt go through
 * Select, which filters the widgets of the last layout and keeps their order from bottom to top.
 * Find walks the whole tree instead, so that it can fall back on a hidden widget. Positions are
 * worked out in canvas units and leave as pixels.
 */
#include "engine/widgets/survey.hpp"

#include <map>

#include "engine/widgets/label.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/text_field.hpp"

namespace tw::survey {
namespace {

// The last name must be the object's own, while the names before it may belong to ancestors at any
// distance. Each ancestor is tried, not just the nearest of that name: for "A/B/C", the closest B
// may lie outside A when a farther one lies within it.
bool Matches(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.name == path;
    if (object.name != path.substr(slash + 1)) return false;
    for (const SceneObject* around = object.Parent(); around; around = around->Parent()) {
        if (Matches(*around, path.substr(0, slash))) return true;
    }
    return false;
}

/// The name of the list item that the widget is part of, or else of its screen.
std::string OwnerOf(const Widget& widget) {
    const SceneObject* owner = widget.Object().Parent();
    // Stops at a name that ends in ']' or just below the topmost object, whichever comes first on
    // the way up.
    while (!owner->name.ends_with(']') && owner->Parent() && owner->Parent()->Parent())
        owner = owner->Parent();
    return owner->name;
}

/// The shown, named widgets that pass the test, each with a path that tells it from the others.
template <class Test>
std::vector<std::pair<std::string, Widget*>> Select(Canvas& canvas, Test passes) {
    canvas.LayOut();
    std::vector<std::pair<std::string, Widget*>> chosen;
    std::map<std::string, int> uses;
    for (const Handle<Widget>& widget : canvas.Shown()) {
        // Empty visible bounds mean that the widget is scrolled out of its list or has no area, so
        // it has no point to tap.
        if (widget->Name().empty() || widget->VisibleBounds().IsEmpty() || !passes(*widget)) continue;
        chosen.emplace_back(widget->Name(), widget.Get());
        ++uses[widget->Name()];
    }
    for (auto& [path, widget] : chosen) {
        // Needs the finished counts, hence the second loop. Two widgets "btnBuy" in "item[0]" and
        // "item[1]" become "item[0]/btnBuy" and "item[1]/btnBuy"; a single one stays "btnBuy".
        if (uses[path] > 1) path = OwnerOf(*widget) + '/' + path;
    }
    return chosen;
}

std::optional<std::string> TextOf(const Widget& widget) {
    if (const auto* label = dynamic_cast<const Label*>(&widget)) return label->Text();
    if (const auto* field = dynamic_cast<const TextField*>(&widget)) return field->Text();
    return std::nullopt;
}

Vec2 CentrePixel(const Widget& widget) {
    // Takes the middle of the part left by clipping, so a half-scrolled item is touched where it
    // shows. At 2 pixels to the unit, a visible span from 0 to 100 gives pixel 100.
    return widget.VisibleBounds().Centre() * widget.GetCanvas().PixelsPerUnit();
}

bool IsUppermost(const Widget& widget) {
    const Widget* hit = widget.GetCanvas().SolidAt(widget.VisibleBounds().Centre());
    return hit && hit->Object().IsWithin(widget.Object());
}

}  // namespace

Widget* Find(Canvas& canvas, std::string_view path) {
    canvas.LayOut();
    Widget* best = nullptr;
    int bestRank = -1;
    for (Widget* widget : canvas.Root().Object().FindAllInChildren<Widget>()) {
        if (!Matches(widget->Object(), path)) continue;
        // A hidden widget ranks 0, above the starting -1, so it is still returned when nothing
        // better matches. Equal ranks keep the first one found.
        const int rank = !widget->IsShown() ? 0 : canvas.IsReachable(*widget) ? 2 : 1;
        if (rank > bestRank) std::tie(best, bestRank) = std::pair(widget, rank);
    }
    return best;
}

std::optional<Vec2> TapPoint(const Widget& widget) {
    Canvas& canvas = widget.GetCanvas();
    canvas.LayOut();
    // A widget that takes no presses, such as a label, counts if the uppermost solid widget at its
    // centre lies within it.
    const bool isWithinReach = widget.TakesPresses() ? canvas.IsReachable(widget) : IsUppermost(widget);
    return isWithinReach ? std::optional(CentrePixel(widget)) : std::nullopt;
}

void ScrollIntoView(const Widget& widget) {
    if (!widget.IsShown()) return;
    // Works from the innermost list outwards, so nested lists each get their turn.
    for (Widget* around = widget.Parent(); around; around = around->Parent()) {
        if (auto* list = dynamic_cast<ScrollView*>(around)) list->Reveal(widget);
    }
}

std::vector<Tappable> Tappables(Canvas& canvas) {
    const auto isTappable = [&canvas](const Widget& widget) {
        return widget.TakesPresses() && canvas.IsReachable(widget);
    };
    std::vector<Tappable> all;
    for (auto& [path, widget] : Select(canvas, isTappable))
        all.push_back({path, CentrePixel(*widget), widget});
    return all;
}

std::vector<std::pair<std::string, std::string>> Texts(Canvas& canvas) {
    std::vector<std::pair<std::string, std::string>> all;
    for (auto& [path, widget] :
         Select(canvas, [](const Widget& shown) { return TextOf(shown).has_value(); })) {
        all.emplace_back(path, *TextOf(*widget));
    }
    return all;
}

std::optional<std::string> TextAt(Canvas& canvas, std::string_view path) {
    const auto isMeant = [path](const Widget& shown) {
        return Matches(shown.Object(), path) && TextOf(shown);
    };
    const auto meant = Select(canvas, isMeant);
    // Select keeps the order from bottom to top, so the front is the lowest of the namesakes.
    return meant.empty() ? std::nullopt : TextOf(*meant.front().second);
}

}  // namespace tw::survey
