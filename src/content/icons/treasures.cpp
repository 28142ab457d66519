/*
 * Paints the icons that keep their own colours, mostly with gradients from Sheen, and picks the
 * colour for a class letter.
 */
#include "content/icons/pen.hpp"

namespace tw::icons {
namespace {

Paint Sheen(std::uint32_t top, std::uint32_t bottom) {
    return Paint::Linear({35, 5}, {65, 95}, Rgb(top), Rgb(bottom));
}

}  // namespace

Color ClassColor(std::string_view letter) {
    constexpr std::string_view kLetters = "SABCDEFG";
    constexpr std::uint32_t kColors[] = {0xf5b019, 0xf0435a, 0xf2772b, 0x9b5cf0,
                                         0x3b82f6, 0x16aebd, 0x2fb566, 0x9a7b5a};
    // The size check matters: find would also match an empty text or "SA", both at 0, and give
    // them the colour of "S". "B" is found at 2 and gets 0xf2772b; "H" falls back to grey.
    const size_t at = letter.size() == 1 ? kLetters.find(letter) : kLetters.npos;
    return Rgb(at == kLetters.npos ? 0x6b7894 : kColors[at]);
}

void Coin(Painter& p) {
    // The inner disc's gradient runs from dark to light, against the outer one, so the face looks
    // sunk within a raised rim.
    p.Circle(kMiddle, 46).Fill(Sheen(0xffe37a, 0xe89510)).Circle(kMiddle, 35).Fill(Sheen(0xf0a417, 0xffcf45));
    p.Text("C", {49, 50}, {54, Weight::Black}).Fill(Rgb(0xfff6cf));
}

void X(Painter& p) {
    p.Polygon({{50, 7}, {88, 28}, {88, 72}, {50, 93}, {12, 72}, {12, 28}});
    p.Fill(Sheen(0xb07bff, 0x6433e0), Sheen(0xe0c9ff, 0x8a5cf5), 5);
    p.Text("X", kMiddle, {58, Weight::Black}).Fill(kWhite);
}

void Ex(Painter& p) {
    p.Rect({9, 9}, {82, 82}, 24).Fill(Sheen(0x3fdc97, 0x0e9f6e), Sheen(0xa8f7d2, 0x25bd85), 5);
    p.Text("EX", kMiddle, {46, Weight::Black}).Fill(kWhite);
}

void GoldStar(Painter& p) {
    p.Star({50, 54}, 43, 21).Fill(Sheen(0xffe873, 0xffb21f), Rgb(0xe08a0b), 4);
}

}  // namespace tw::icons
