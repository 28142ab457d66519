#pragma once

#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

class Button;
class Label;
class Picture;
class UIController;
struct VisitorInfo;

/// One visit in the visitor list.
class UIVisitorBar final : public Component {
public:
    static constexpr const char* kTemplate = "Prefab/ui/VisitorBar";

    Handle<Picture> imgFace;
    Handle<Label> txName, txTime, txEx;
    Handle<Button> btnThis;
    Callback TapAction;

    void SetInfo(const VisitorInfo& vi);
};

/// Who came to the player's park in the last month, as read at login.
class UIVisitor final : public Component {
public:
    Handle<UIController> uiController;
    Handle<SceneObject> goListContent;
    Handle<SceneObject> goTxLists;  ///< The columns' headings.
    Handle<Label> txVisitorNum;
    Handle<SceneObject> goClose;  ///< The note for a park that was never published.
    Handle<Label> txCloseA, txCloseB;

    /// Fills it, unless it has rows already. The caller shows it.
    void SetInfo();
    /// Writes the note in the current language.
    void ResetTextOnClose();
    void MakeList();

private:
    void OpenCard(const VisitorInfo& visit);
};

}  // namespace tw
