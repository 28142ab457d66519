#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/text_layout.hpp"
#include "engine/widgets/widget.hpp"

namespace tw {

/// A text. It shrinks rather than leave its rectangle.
class Label : public Widget {
public:
    TextStyle style;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    void SetNumber(long long number) { SetText(std::to_string(number)); }

    /// Of its longest line, neither wrapped nor shrunk.
    float PreferredWidth() const;

    /// The lines as they are drawn in the bounds of the last layout.
    const TextLayout& Lines() const;

    void Draw(Brush& brush) const override;

protected:
    Vec2 ContentSize(Vec2 room) const override;

private:
    /// Breaking is done again only when something has changed that it depends on.
    struct Cache {
        Vec2 room{-1};
        float size = 0;
        Weight weight = Weight::Bold;
        TextLayout layout;

        bool Refreshes(Vec2 newRoom, const TextStyle& style);
    };

    std::string text_;
    std::u32string characters_;
    mutable Cache measured_, fitted_;
};

}  // namespace tw
