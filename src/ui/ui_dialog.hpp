#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

class Button;
class Label;
class UIController;
class Widget;

/// The one modal dialog of a park scene. There is no queue: each Put replaces what is shown.
///
/// Yes and No clear both their callbacks after running one, so a question that follows from an answer
/// has to be put up a little later.
class UIDialog final : public Component {
public:
    Handle<UIController> uiController;
    Handle<SceneObject> goDialog;
    Handle<SceneObject> goCoin;  ///< A battle has none.
    Handle<Button> btnYes, btnNo, btnOk;
    Handle<Button> btnCoin300, btnCoin600, btnCoin900, btnCoin1200, btnCoin1500, btnCoin1800;
    Handle<Button> btnCoinBack;
    Handle<Label> txQuestion;
    Handle<SceneObject> goLoadRot;
    Handle<SceneObject> goExtJoyR, goExtJoyL;  ///< The wide touch areas around the sticks.

    /// Only the button that runs one clears it.
    Callback ActYes, ActNo, ActOk;
    std::function<void(int coins)> ActCoin;

    const std::string strLoading = " LOADING...";

    /// Every message sets its OK action, none by default, so that it never runs one that an earlier
    /// message closed by the back key left behind. `whenClosed` runs however the player closes it, by
    /// OK, by the back key or by ending the game while it is up; not when something takes its place.
    void PutDialogOk(const std::string& str, Callback actOk = {}, Callback whenClosed = {});
    void PutDialogYesNo(const std::string& str);
    /// Sets both callbacks and puts the question.
    void Ask(const std::string& question, Callback actYes, Callback actNo = {});
    /// With a text of its own it does not count as loading, and never times out.
    void PutDialogLoading(const std::string& strAdd = "");
    void PutDialogCoin();
    void PutDialogReview();

    /// A message over whatever is open. Closing it, by OK or the back key, brings back what it covered
    /// as it was, and runs no action; what callers put up or remove meanwhile happens beneath it.
    void PutNoticeOver(const std::string& str);
    bool IsNoticeOver() const { return covered_.has_value(); }
    void CloseNotice();

    /// For the back key: closes what is shown, as the player's answer to a message.
    void Dismiss();

    /// These run no callback, and clear none but the `whenClosed` of the message that they take away.
    void RemoveDialog();
    void RemoveDialogWithoutLoad();
    void RemoveDialogLoading();

    bool IsDialogActive() const;
    bool IsLoading() const;

    /// Tell of the shortage a moment later, so an answer's callback may call them.
    void ShortX();
    void ShortCoin();

    void EnableExtJoy(bool enable);
    void toActCoin(int num_coin);

    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

private:
    enum class Form { Message, Question, Loading };

    /// What a notice covers.
    struct Contents {
        Form form = Form::Message;
        std::string text;
        bool isShown = false;
    };

    void Put(Form form, const std::string& text);
    void Show(const Contents& panel);
    void SetText(const std::string& text);
    void WireCoinPanel();
    void Answer(Callback action);
    void Acknowledge();
    void HideOverlayUnlessNeeded();
    void PutShortage(const std::string& currency, Callback actYes);

    Form form_ = Form::Message;
    std::optional<Contents> covered_;
    /// Of the message shown, or covered by a notice; none once another has taken its place.
    Callback whenClosed_;
    float timeLoading_ = 0;
    int cntLoading_ = 0;
};

}  // namespace tw
