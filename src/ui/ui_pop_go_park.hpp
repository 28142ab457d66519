#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

class Button;
class Label;
class Picture;
class SkaterEdit;
class Texture;
class UIController;
class Widget;

/// The owner card: whose park it is, how they and it look, and the button that goes there.
class UIPopGoPark final : public Component {
public:
    Handle<UIController> uiController;
    Handle<SceneObject> goPop, goBlack, goNotOpen;
    Handle<Label> txName;
    Handle<Widget> rectTxPark;
    Handle<Picture> imgPark;
    Handle<SkaterEdit> skaterEdit;
    Handle<Button> btnGoPark;

    /// Closes the list that opened the card, which sets it.
    Callback ActChangePark;

    // The owner who was shown last.
    std::string currentUserName;
    std::string CurrentStrWear, CurrentStrTrick;

    /// `isOpen`: the owner's park is published. Without a `sprite` its picture is downloaded.
    void ShowPopup(bool isOpen, const std::string& uname, const std::string& dname, const std::string& wear,
                   const std::string& trick, std::shared_ptr<Texture> sprite, bool isPick = false);
    bool IsPop() const;
    void ToPopClose();
    void setPose();

    /// The Go button.
    void toChangePark();

    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowPark(bool isOpen, std::shared_ptr<Texture> sprite);
    bool IsThereAlready() const;
    void DownloadPark();
    void Visit(const std::string& owner);
    void GoToOwnPark();

    bool isPick_ = false;  ///< It was opened from the featured parks, whose files are the operator's.
    /// Unseen, and one for each owner, so that a late picture never lands on the next one's card.
    Handle<Picture> download_;
};

}  // namespace tw
