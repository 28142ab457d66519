/*
 * Breaks and shrinks text and compares the resulting lines, joined into one string, with the
 * expected ones.
 */
#include "engine/widgets/text_layout.hpp"

#include <gtest/gtest.h>

#include "engine/platform/text.hpp"

namespace tw {
namespace {

std::string Joined(const TextLayout& layout) {
    std::string joined;
    // Ends each line with a bar, so that empty lines show as well.
    for (const auto& line : layout.lines) joined += text::FromUtf32(line.characters) + '|';
    return joined;
}

TEST(TextLayout, BreaksWhereEachLanguageAllows) {
    // At size 10 a Japanese character is 10 wide, so four fit into 45. A full stop may not begin a
    // line nor an opening bracket end one, so a neighbour moves along.
    const std::pair<std::u32string_view, std::string_view> cases[] = {
        {U"one two three", "one two|three|"}, {U"a\n\nb\n", "a||b|"},
        {U"ああああああ", "ああああ|ああ|"},  {U"ああああ。あ", "あああ|あ。あ|"},
        {U"あああ（あ）", "あああ|（あ）|"},  {U"WWWWWWW", "WWWW|WWW|"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Joined(BreakText(text, {.wraps = true}, 10, 45)), lines);
}

TEST(TextLayout, ShrinksBeforeItCutsAnythingOff) {
    const TextStyle style{.size = 20};
    EXPECT_EQ(FitText(U"ああああ", style, {80, 20}).size, 20);

    const TextLayout shrunk = FitText(U"ああああ", style, {60, 20});
    EXPECT_EQ(Joined(shrunk), "ああああ|");
    EXPECT_LE(shrunk.extent.x, 60.5f);

    // Shrinking has a limit; past it, the end gives way to an ellipsis.
    EXPECT_EQ(Joined(FitText(U"ああああ", style, {30, 20})), "ああ…|");
}

}  // namespace
}  // namespace tw
