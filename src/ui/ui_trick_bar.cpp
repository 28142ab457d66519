/*
 * Fills a list row through the shared Show, then blanks the type and stars for kOllie, which
 * stands for an empty slot. Rows filled with `onres` swallow taps.
 */
#include "ui/ui_trick_bar.hpp"

#include "engine/widgets/label.hpp"
#include "state/trick_info.hpp"

namespace tw {

void UITrickBar::SetInfo(const TrickInfo& ti, float lv, bool onres) {
    Show(ti, lv, *txScoreAdd);
    const bool isEmpty = ti.ID == TrickInfo::kOllie;
    txIconType->SetText(isEmpty ? "" : ti.GetTypeText());
    txStar->SetText(isEmpty ? "" : StarsText(ti.Star));
    txScoreAdd->style.color = colorAdd;
    onGachaResult = onres;
}

void UITrickBar::SetOnList(bool isOn) {
    goBarOnList->SetActive(isOn);
}

void UITrickBar::BarTap() {
    if (!onGachaResult) TrickDisplay::BarTap();
}

}  // namespace tw
