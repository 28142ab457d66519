/*
 * Breaks a text into measured lines and, for FitText, shrinks it until it fits the room. Font
 * advances are in ems and become canvas units when multiplied by the size. A smaller size lets
 * more characters onto a line, so each step of FitText breaks the whole text anew instead of
 * scaling the old lines.
 */
#include "engine/widgets/text_layout.hpp"

namespace tw {
namespace {

constexpr std::u32string_view kNeverStartsLine =
    U"、。，．・：；？！ー）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ…,.!?)";
constexpr std::u32string_view kNeverEndsLine = U"（「『【(";
constexpr char32_t kFirstWideCharacter = 0x3000;
constexpr char32_t kEllipsis = U'…';
constexpr float kShrinkStep = 0.94f;
constexpr float kSlack = 0.5f;  // Units by which a text may pass its room, against rounding.

// The bans on starting or ending a line come before the general rule. Latin words break only after
// a space, while a wide character allows a break on either side: one fits between 日 and 本, but
// none between 本 and 。.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
    if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

/// How many characters go on the first line; one at least, if there are any.
size_t FirstLineLength(std::u32string_view paragraph, const Font& font, float ems) {
    size_t lastBreak = 0;
    float pen = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && CanBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        pen += font.Advance(paragraph[i]);
        // Spaces may hang past the edge without forcing a break, and a word with no break before
        // it is cut where it overflows. In "ab cd", with advances of 1 and room for 3.5, the "c"
        // overflows and the line takes 3 characters, "ab ".
        if (pen > ems && i > 0 && paragraph[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

void Shorten(TextLayout::Line& line, const Font& font, float size, float width) {
    // The ellipsis is counted first, so that characters are dropped until both fit. It is added
    // even when none are left.
    line.width += font.Advance(kEllipsis) * size;
    while (line.width > width && !line.characters.empty()) {
        line.width -= font.Advance(line.characters.back()) * size;
        line.characters.pop_back();
    }
    line.characters += kEllipsis;
}

}  // namespace

TextLayout BreakText(std::u32string_view text, const TextStyle& style, float size, float width) {
    const Font& font = Font::Of(style.weight);
    TextLayout layout{.size = size};
    while (!text.empty()) {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        const size_t length =
            style.wraps ? FirstLineLength(paragraph, font, (width + kSlack) / size) : paragraph.size();
        const bool isLast = length == paragraph.size();
        std::u32string_view line = paragraph.substr(0, length);
        while (!isLast && line.ends_with(U' ')) line.remove_suffix(1);

        layout.lines.push_back({std::u32string(line), font.Width(line) * size});
        layout.extent.x = std::max(layout.extent.x, layout.lines.back().width);
        // The end of a paragraph takes its line feed along; min covers the last one, which may
        // have none. "a\n\nb" gives an empty line in the middle, but "a\n" gives just one line.
        text.remove_prefix(std::min(text.size(), isLast ? length + 1 : length));
    }
    // The first line counts as one em and each further one as the line height, so an empty text is
    // still one em high. Three lines at size 36 and 1.3 come to 36 * 3.6 = 129.6.
    const auto gaps = static_cast<float>(std::max<size_t>(layout.lines.size(), 1) - 1);
    layout.extent.y = size * (1 + gaps * style.lineHeight);
    return layout;
}

TextLayout FitText(std::u32string_view text, const TextStyle& style, Vec2 room) {
    const auto fits = [room](const TextLayout& layout) {
        return layout.extent.x <= room.x + kSlack && layout.extent.y <= room.y + kSlack;
    };
    const float least = style.size * style.leastScale;
    TextLayout layout = BreakText(text, style, style.size, room.x);
    while (!fits(layout) && layout.size > least) {
        // The max makes the last step land exactly on the least size, which ends the loop.
        layout = BreakText(text, style, std::max(least, layout.size * kShrinkStep), room.x);
    }
    for (TextLayout::Line& line : layout.lines) {
        // Only width is cut here; lines too many for the height all stay.
        if (line.width > room.x + kSlack) Shorten(line, Font::Of(style.weight), layout.size, room.x);
    }
    return layout;
}

}  // namespace tw
