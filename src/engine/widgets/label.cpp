/*
 * Breaks text into lines and keeps two results: one at full size for a given width, which gives
 * the content's size, and one fitted to the bounds of the last layout, for drawing. New text
 * empties both.
 */
#include "engine/widgets/label.hpp"

#include "engine/platform/text.hpp"
#include "engine/widgets/brush.hpp"

namespace tw {

// True tells the caller to fill the layout, which has just been emptied and filed under the new
// room and style.
bool Label::Cache::Refreshes(Vec2 newRoom, const TextStyle& style) {
    constexpr float kTolerance = 0.01f;  // A moving rectangle's size wavers in its last digits.
    if (glm::distance(room, newRoom) < kTolerance && size == style.size && weight == style.weight)
        return false;
    *this = {newRoom, style.size, style.weight, {}};
    return true;
}

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    characters_ = text::ToUtf32(text_);
    measured_ = fitted_ = {};
}

float Label::PreferredWidth() const {
    TextStyle unwrapped = style;
    unwrapped.wraps = false;
    return BreakText(characters_, unwrapped, style.size, 0).extent.x;
}

const TextLayout& Label::Lines() const {
    const Vec2 room = Bounds().Size();
    if (fitted_.Refreshes(room, style)) fitted_.layout = FitText(characters_, style, room);
    return fitted_.layout;
}

Vec2 Label::ContentSize(Vec2 room) const {
    // The height is left out of the key, as only the width bears on the breaks.
    if (measured_.Refreshes({room.x, 0}, style)) {
        measured_.layout = BreakText(characters_, style, style.size, room.x);
    }
    return measured_.layout.extent;
}

void Label::Draw(Brush& brush) const {
    brush.DrawText(Bounds(), Lines(), style);
}

}  // namespace tw
