#pragma once

#include <string>
#include <string_view>

#include "engine/input/input_event.hpp"
#include "engine/widgets/action.hpp"
#include "engine/widgets/panel.hpp"
#include "engine/widgets/text_layout.hpp"

namespace tw {

/// One line of text to type into, through an input method too.
class TextField : public Panel {
public:
    TextField() { isSolid = true; }

    TextStyle style;
    Color caretColor = kWhite;
    std::string placeholder;
    size_t maxLength = 200;  ///< In characters.

    /// The editing has ended: by Enter, by a press elsewhere, or by Escape, which undoes it first.
    /// Hiding the field ends it without a report.
    Action<const std::string&> onEndEdit;
    /// After that, if it was Enter.
    Action<const std::string&> onSubmit;

    std::string Text() const;
    void SetText(std::string_view text);

    /// Begins the editing, with the caret at the end.
    void Focus();
    bool HasFocus() const { return hasFocus_; }

    bool TakesPresses() const override { return true; }
    void OnPress(const Pointer& pointer) override;
    void OnKey() override { Focus(); }
    void OnInput() override;
    void OnDisable() override { Blur(); }
    void Draw(Brush& brush) const override;

private:
    void Type(const TextEvent& event);
    void Edit(Key pressed);
    void Blur();
    void EndEdit();
    float WidthOf(std::u32string_view characters) const;
    /// Where the first character is drawn: a long text moves left to keep the caret in view.
    float TextLeft() const;

    std::u32string text_, textBefore_, composing_;
    size_t caret_ = 0;
    bool hasFocus_ = false;
};

}  // namespace tw
