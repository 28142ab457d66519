/*
 * Fills in one player's entry and runs its chat bubble. PutMes starts a countdown, and OnFrame
 * takes the frame's time off it and hides the bubble once it falls below zero. SetInfo clears and
 * hides the bubble, so a message has to be put after it.
 */
#include "online/ui_player_bar.hpp"

#include "engine/scene/time.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/picture.hpp"
#include "online/connect.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr float kBubbleSeconds = 5;
constexpr float kBubblePadding = 50;

}  // namespace

void ShowFace(Picture& picture, const std::string& uname, const std::string& uwear, bool isBot) {
    DB& db = DB::instance();
    picture.texture = db.GetDefaultFace();
    if (!db.IsWearDefault(uwear)) db.connect->GetFaceImage(picture, uname, isBot);
}

void UIPlayerBar::SetInfo(const std::string& uname, const std::string& dname, const std::string& uwear) {
    if (uname.empty()) return;
    ShowFace(*imgFace, uname, uwear, false);
    Uid = uname;
    txName->SetText(dname);
    txChat->SetText("");
    goBarChat->SetActive(false);
}

void UIPlayerBar::PutMes(const std::string& mes) {
    // A message that comes while the bubble is up starts the five seconds afresh.
    cntf = kBubbleSeconds;
    txChat->SetText(mes);
    // Measured after SetText, so that the width is the new text's: 120 gives a background of 170.
    rectChatBg->size.x = txChat->PreferredWidth() + kBubblePadding;
    goBarChat->SetActive(true);
    rectChatBg->Enter();
}

void UIPlayerBar::ShowVoiceIcon(bool ison) {
    goVcon->SetActive(ison);
}

void UIPlayerBar::OnFrame() {
    // StopCnt holds the countdown without resetting it, so it goes on from the time that was left.
    if (!goBarChat->IsActive() || StopCnt) return;
    cntf -= Time::Delta();
    if (cntf < 0) goBarChat->SetActive(false);
}

}  // namespace tw
