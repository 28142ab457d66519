#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace tw {

class Button;
class ButtonUD;
class Label;
class Skater;
class TextField;
class UIPlayerBar;
class Widget;
struct TrickInfo;

/// The screen of a run: it turns the sticks and buttons into the own skater's inputs, and reports the
/// score. Each group of operations lives in the source file that its heading names.
class UISkate final : public Component {
public:
    Handle<Skater> skater;

    // --- Controls (ui_skate.cpp)

    Handle<SceneObject> goOthers;  ///< The buttons that a ride has no use for.
    Handle<Button> btnReturn, btnRun, btnCoffin, btnTailManual, btnNoseManual, btnReplay, btnSkateBack;
    Handle<Widget> rectSkateBtns;
    Handle<ButtonUD> btnOllie, btnPush;
    Handle<SceneObject> goHowOllie;
    Handle<Button> btnHowto, btnHowOk;
    Handle<SceneObject> goHowto, goHowFirst, goHowFirstJp, goHowSecond, goHowSecondJp;
    Handle<SceneObject> goFallFog;
    Handle<Widget> rectFallFog;

    /// Binds the skater; due again whenever the own skater is made anew.
    void Init(Skater& sk);
    /// Back on the board from a manual, the coffin or running.
    void SkateBack();
    void EndRunCoffin();
    /// The usual buttons, or only the way back to the board.
    void setBtns(bool isDef);
    void ShowHowOllie(bool isShow);
    void ShowReturnBtns(bool isShow);
    void ShowReplayBtns(bool isShow);
    void ShowOtherBtns(bool isShow);
    void UpdateJoyPushVec();
    void ShowFallFog(bool iss);
    void putHowto();

    // --- Score popups (ui_skate_popups.cpp)

    Handle<Widget> rectAllScore;
    Handle<Widget> rectPosScoreDef, rectPosScoreMul;  ///< Its places when alone and in a shared room.
    Handle<SceneObject> goScore, goScoreMis, goBgTrickName, goBgTrickNameNext, goSmooth, goEx, goLv;
    Handle<Label> txScore, txScoreMis, txTrick, txTrickNext, txEx, txExDetail;
    Handle<Label> txLvTrick, txLvBefor, txLvAfter, txLvScoreBefor, txLvScoreAfter;

    /// `mrat` is the share of its score that a repeated trick earns.
    void SetTrick(const TrickInfo& trickInfo, float nowScore, float mrat);
    void SetTrickNext(const TrickInfo& trickInfo);
    void PutScore(bool isSmoots, float bonus, float score);
    void RemoveScore();
    void RemoveNext();
    /// Below 0 hides it.
    void PutMissionRecord(int rec);
    /// Shows `num` EX, earned by `p` points and a score of `s`, and adds them to the set's tricks.
    void PutAddEx(int num, int p, int s);
    void levelUp();
    void RemoveEx();
    void RemoveLv();

    // --- Players and chat (ui_skate_chat.cpp)

    Handle<Widget> rectPlayerList;
    std::array<Handle<UIPlayerBar>, 5> uiPlayerBars;
    Handle<SceneObject> ccon;  ///< Shown to a player who is alone in a room.
    Handle<Button> btnChat, btnSend, btnInputClose;
    Handle<SceneObject> GoInputChat;
    Handle<TextField> inputTextChat;
    int CntWriteProhibit = 0;  ///< Lines refused for a banned word.

    /// Lists the skaters of the room, or else hides all that belongs to one.
    void ResetPlayerList(bool visible);
    void SwitchScorePosition(bool isDef);
    /// On the speaker's bar, if that carries the user id.
    void ShowChatMessage(const std::string& uid, const std::string& mes, const Skater* speaker);

    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;

private:
    // ui_skate.cpp
    void WireSticks();
    void WireButtons();
    void UpdateJoyOllieVec();
    bool IsFallen() const;
    bool IsGrinding() const;
    void StartReplay();
    void OfferHowto();
    void OpenHowto();
    void TurnHowtoPage();
    void SetFogTop(float top);

    // ui_skate_popups.cpp
    void ShowScorePopups(const std::string& trickText, float score, bool isBooked);

    // ui_skate_chat.cpp
    void WireChat();
    void OpenChat();
    void ShowChatInput(bool isShown);
    void SendChatLine();

    std::vector<int> lvUpIds_;
    size_t cntShowLv_ = 0;
    bool flgFall_ = false;
};

}  // namespace tw
