#pragma once

#include "engine/widgets/action.hpp"
#include "engine/widgets/panel.hpp"

namespace tw {

class Label;
class Picture;

/// Acts when a finger that came down on it is lifted on it, or when its key goes down.
class Button : public Panel {
public:
    Button() { isSolid = true; }

    Action<> onTap;

    /// Otherwise it is greyed out and does nothing.
    bool isInteractable = true;
    /// While it is set, the button wears `selectedSkin`: the open tab, the chosen item.
    bool isSelected = false;
    Skin selectedSkin;
    /// How far it shrinks under a finger; 1 for a backdrop, which shows nothing.
    float pressedScale = 0.94f;

    /// What is written and painted on it, where it has those.
    Handle<Label> label;
    Handle<Picture> picture;

    bool TakesPresses() const override { return isInteractable; }
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnCancel() override { isHeld_ = false; }
    void OnKey() override;
    void OnInput() override;
    void OnDisable() override;
    void Draw(Brush& brush) const override;

protected:
    void Restyle(Brush& brush) const override;

private:
    bool isHeld_ = false;
    bool isHovered_ = false;
    float sunk_ = 0;  ///< 1 while it is pressed; then it springs back.
};

}  // namespace tw
