/*
 * Edits one line of text, kept as UTF-32 so that the caret and the length count whole code points.
 * Focus starts typing, and OnInput then passes each frame's events in order to Type, Edit or
 * EndEdit. EndEdit leaves through Blur and reports the text, while Blur alone is silent. Text that
 * an input method is still composing stays apart from the real text and is only drawn at the caret
 * until it is committed.
 */
#include "engine/widgets/text_field.hpp"

#include "engine/input/input.hpp"
#include "engine/platform/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/brush.hpp"
#include "engine/widgets/canvas.hpp"

namespace tw {
namespace {

constexpr float kPadding = 24;
constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderOpacity = 0.4f;

std::u32string Printable(std::string_view text) {
    std::u32string characters = text::ToUtf32(text);
    // Line feeds go too, which keeps the text to one line: "a\nb" becomes "ab".
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
    return characters;
}

}  // namespace

std::string TextField::Text() const {
    return text::FromUtf32(text_);
}

void TextField::SetText(std::string_view text) {
    // The copy for Escape is replaced as well, so a later Escape cannot bring back text from
    // before this call.
    textBefore_ = text_ = Printable(text);
    caret_ = text_.size();
}

void TextField::Focus() {
    if (hasFocus_ || !IsShown()) return;
    // Must come before SetTyping below: the field that loses focus switches typing off in its
    // Blur, which would otherwise undo this field's request.
    for (TextField* other : GetCanvas().Root().Object().FindAllInChildren<TextField>()) other->EndEdit();
    hasFocus_ = true;
    textBefore_ = text_;
    caret_ = text_.size();
    Input::Current().SetTyping(TypingArea{});
}

void TextField::OnPress(const Pointer& pointer) {
    if (!hasFocus_) return Focus();
    const float x = pointer.position.x - TextLeft();
    const std::u32string_view all = text_;
    caret_ = 0;
    // The caret passes a character once the press lies beyond its middle. With characters 20 wide
    // and a press at 33, the middles at 10 and 30 are passed and the one at 50 is not, so the
    // caret is 2.
    while (caret_ < all.size() && WidthOf(all.substr(0, caret_)) + WidthOf(all.substr(caret_, 1)) / 2 < x) {
        ++caret_;
    }
}

void TextField::OnInput() {
    if (!hasFocus_) return;
    Input& input = Input::Current();
    const float density = GetCanvas().PixelsPerUnit();
    // Sent again in each frame, in pixels, because the field may have moved or been resized since
    // the last one.
    input.SetTyping(TypingArea{Bounds().min * density, Bounds().Size() * density});

    for (const InputEvent& event : input.Events()) {
        // An earlier event of the same frame may have ended the editing, and what follows must not
        // be typed here.
        if (!hasFocus_) break;
        if (const auto* typed = std::get_if<TextEvent>(&event)) {
            Type(*typed);
        } else if (const auto* pressed = std::get_if<KeyEvent>(&event)) {
            // During composition the keys are left to the input method; otherwise its Enter or
            // Backspace would also act on the committed text.
            if (pressed->isDown && composing_.empty()) Edit(pressed->key);
        } else if (const auto* finger = std::get_if<FingerEvent>(&event)) {
            const bool isElsewhere = !Bounds().Contains(finger->position / density);
            if (finger->kind == FingerEvent::Kind::Down && isElsewhere) EndEdit();
        }
    }
}

void TextField::Type(const TextEvent& event) {
    const std::u32string typed = Printable(event.text);
    composing_ = event.isComposing ? typed : U"";
    if (event.isComposing) return;
    // The inner min keeps the unsigned subtraction from wrapping when SetText has stored more than
    // the limit. With a limit of 200, a text of 198 takes 2 of 5 typed characters, and one of 210
    // takes none.
    const std::u32string taken = typed.substr(0, maxLength - std::min(maxLength, text_.size()));
    text_.insert(caret_, taken);
    caret_ += taken.size();
}

void TextField::Edit(Key pressed) {
    switch (pressed) {
        // Subtracts the comparison's 0 or 1, so the unsigned caret stays at 0 at the start.
        case Key::Left: caret_ -= caret_ > 0; break;
        case Key::Right: caret_ += caret_ < text_.size(); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
        case Key::Delete: text_.erase(caret_, 1); break;
        case Key::Backspace:
            if (caret_ > 0) text_.erase(--caret_, 1);
            break;
        case Key::Escape:
            // Restored before EndEdit, so that the report carries the old text.
            text_ = textBefore_;
            caret_ = text_.size();
            EndEdit();
            break;
        case Key::Enter:
            EndEdit();
            onSubmit(Text());
            break;
        default: break;
    }
}

void TextField::Blur() {
    // Does nothing without focus, so hiding an idle field leaves the typing of another one alone.
    if (!std::exchange(hasFocus_, false)) return;
    composing_.clear();
    Input::Current().SetTyping(std::nullopt);
}

void TextField::EndEdit() {
    if (!hasFocus_) return;
    // Focus is given up before the report, so a handler finds the editing over and may call Focus
    // again.
    Blur();
    onEndEdit(Text());
}

float TextField::WidthOf(std::u32string_view characters) const {
    return Font::Of(style.weight).Width(characters) * style.size;
}

float TextField::TextLeft() const {
    const float reach = hasFocus_ ? WidthOf(text_.substr(0, caret_) + composing_) : 0;
    // Without focus the text starts at the left padding. With it, the text moves left once the
    // caret would pass the right padding: in bounds from 0 to 300 with a reach of 400 it starts at
    // -124, which puts the caret at 276.
    return std::min(Bounds().min.x + kPadding, Bounds().max.x - kPadding - reach);
}

void TextField::Draw(Brush& brush) const {
    Skin frame = skin;
    if (hasFocus_) frame.border = caretColor;
    brush.DrawSkin(Bounds(), frame);

    const Brush::Saved saved(brush);
    brush.Clip({Bounds().min + Vec2(kPadding / 2, 0), Bounds().max - Vec2(kPadding / 2, 0)});
    std::u32string shown = std::u32string(text_).insert(caret_, composing_);
    TextStyle ink = style;
    ink.align = {0, 0.5f};
    // Text in composition counts as content, so the placeholder goes away at its first character.
    if (shown.empty()) {
        shown = text::ToUtf32(placeholder);
        ink.color.a *= kPlaceholderOpacity;
    }
    brush.DrawText({{TextLeft(), Bounds().min.y}, Bounds().max}, BreakText(shown, ink, ink.size, 0), ink);
    if (!hasFocus_) return;

    // A line runs under the composed text, from the caret to the end of the composition, and the
    // blinking caret stands at that end. With nothing composed, both points coincide.
    const Vec2 from{TextLeft() + WidthOf(text_.substr(0, caret_)), Bounds().Centre().y + style.size * 0.6f};
    const Vec2 to = from + Vec2(WidthOf(composing_), 0);
    brush.DrawSkin({from, to + Vec2(0, kCaretWidth)}, {.fill = caretColor});
    if (std::fmod(Time::Real(), kBlinkSeconds) < kBlinkSeconds * 0.6) {
        brush.DrawSkin({to - Vec2(0, style.size * 1.2f), to + Vec2(kCaretWidth, 0)}, {.fill = caretColor});
    }
}

}  // namespace tw
