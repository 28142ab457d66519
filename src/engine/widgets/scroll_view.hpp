#pragma once

#include "engine/widgets/panel.hpp"

namespace tw {

/// A window onto a longer content, moved by dragging, flinging and the wheel.
class ScrollView : public Panel {
public:
    ScrollView() { isSolid = clipsChildren = true; }

    /// Makes the content, once. A row scrolls sideways; a column and a grid up and down.
    Widget& MakeContent(const Flow& contentFlow);
    /// The parent of the items.
    Widget& Content() const { return *content_; }

    /// From the start, in canvas units.
    float Offset() const { return -content_->position[axis_]; }
    /// The greatest offset, as of the last layout.
    float Range() const;
    void ScrollTo(float offset);
    /// Scrolls just far enough to show all of an item.
    void Reveal(const Widget& item);

    bool TakesPresses() const override { return true; }
    bool ClaimsDrag(const Pointer& pointer) const override;
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer&) override { isHeld_ = false; }
    void OnCancel() override { isHeld_ = false; }
    bool OnWheel(float notches) override;
    void OnInput() override;
    void DrawOverChildren(Brush& brush) const override;

private:
    void Slide(float distance);

    Handle<Widget> content_;
    int axis_ = 1;
    float speed_ = 0;  ///< Units a second.
    bool isHeld_ = false;
};

}  // namespace tw
