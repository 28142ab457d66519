#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace tw {

class Button;
class Label;
class Skater;
class UIController;
class UITrickBar;
struct TrickInfo;

/// Presents what was drawn. For each trick the skater crouches amid effects that hint at its rarity,
/// and at a tap jumps it in slow motion beside its card.
class UIGacha final : public Component {
public:
    Handle<UIController> uiController;
    Handle<SceneObject> goCard, goResult;
    Handle<Label> txStar, txTrick, txScore, txCount;
    Handle<SceneObject> goTxDuplicate, goTxDuplicateSingle;
    Handle<Button> btnTap, btnOkSingle, btnOkResult;
    std::vector<Handle<UITrickBar>> resultBars;

    int tapCount = 0;                      ///< The results jumped so far.
    int LengthGacha = 0;                   ///< 1 or 11; the hub sets it.
    const TrickInfo* trickInfo = nullptr;  ///< The result under way; null until the first crouch.

    /// From the camera's first sweep to the last OK.
    bool IsShowing() const;

    void tapStart();
    void endGacha();
    void setCardInfo(const TrickInfo& trick);
    void setSkaterEffects(int larerity);
    void setResults();
    void showCard(bool isShown);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// Asked for anew each time, because leaving a room replaces the skater.
    Skater& Performer() const;
    void GoOn();
    void OfferTap();
};

}  // namespace tw
