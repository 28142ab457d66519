#pragma once

#include "engine/math/color.hpp"
#include "ui/trick_display.hpp"

namespace tw {

/// A row of a trick list. scenes/kit/trick_parts.hpp builds one.
class UITrickBar final : public TrickDisplay {
public:
    using TrickDisplay::TrickDisplay;

    static constexpr const char* kTemplate = "Prefab/ui/TrickBar";

    bool onGachaResult = false;  ///< Taps are ignored.
    Color colorAdd = kWhite;     ///< Of the level text.
    Handle<SceneObject> goBarOnList;
    Handle<Label> txIconType, txStar, txScoreAdd;

    void SetInfo(const TrickInfo& ti, float lv, bool onres);
    /// Marks it as standing in the set.
    void SetOnList(bool isOn);
    void BarTap() override;
};

}  // namespace tw
