// Who is in a shared room, and what they say.

#include "engine/render/world_text.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/text_field.hpp"
#include "online/ui_player_bar.hpp"
#include "online/word_filter.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

// Compared with `<=`, so counts of 0, 1 and 2 still open the input, and the third banned word
// closes chat off.
constexpr int kRefusalsForgiven = 2;

}  // namespace

// Taps and submits reach the skater, so `skater` must be bound before this runs. The send button
// and the text field's submit share one path, so both pass the same checks.
void UISkate::WireChat() {
    btnChat->onTap.Set(*skater, [this] { OpenChat(); });
    btnInputClose->onTap.Set(*this, [this] { ShowChatInput(false); });
    btnSend->onTap.Set(*skater, [this] { SendChatLine(); });
    inputTextChat->onSubmit.Set(*skater, [this](const std::string&) { SendChatLine(); });
}

void UISkate::ResetPlayerList(bool visible) {
    const DB& db = DB::instance();
    // The list counts the own skater too: one entry shows `ccon`, two or more show the chat
    // button, and an empty list shows neither.
    const bool hasCompany = visible && db.Skaters.size() > 1;
    ccon->SetActive(visible && db.Skaters.size() == 1);
    btnChat->SetActive(hasCompany);
    if (!hasCompany) ShowChatInput(false);

    // The bars need `IsAllowMO` as well, but the chat button does not, so chat can be open with no
    // bars on screen.
    const bool showsBars = hasCompany && db.IsAllowMO == 1;
    SwitchScorePosition(!showsBars);
    for (size_t i = 0; i < uiPlayerBars.size(); ++i) {
        UIPlayerBar& bar = *uiPlayerBars[i];
        // A bar beyond the end of the list loses its member and is hidden; skaters after the fifth
        // get no bar.
        bar.member = showsBars && i < db.Skaters.size() ? db.Skaters[i] : nullptr;
        bar.Object().SetActive(bar.member.Get());
        if (bar.member) bar.SetInfo(bar.member->UserName, bar.member->txmName->text, bar.member->UserWear);
    }
}

void UISkate::SwitchScorePosition(bool isDef) {
    rectAllScore->position = (isDef ? rectPosScoreDef : rectPosScoreMul)->position;
}

void UISkate::ShowChatMessage(const std::string& uid, const std::string& mes, const Skater* speaker) {
    for (const Handle<UIPlayerBar>& bar : uiPlayerBars) {
        // Both the id and the skater must match. A banned line from others still arrives, but as a
        // blank.
        if (bar->Uid == uid && bar->member.Get() == speaker)
            return bar->PutMes(WordFilter::IsBadWord(mes) ? " " : mes);
    }
}

void UISkate::OpenChat() {
    if (CntWriteProhibit <= kRefusalsForgiven) return ShowChatInput(true);
    skater->uiController->dialog->PutDialogOk(Tr("チャットが制限されています", "Chat restricted."));
}

void UISkate::ShowChatInput(bool isShown) {
    GoInputChat->SetActive(isShown);
    if (isShown) inputTextChat->Focus();
    for (const Handle<UIPlayerBar>& bar : uiPlayerBars) bar->StopCnt = isShown;
}

void UISkate::SendChatLine() {
    // The text is taken before the field is cleared. Clearing comes ahead of the checks, so a
    // refused line has to be typed again.
    const std::string line = inputTextChat->Text();
    ShowChatInput(false);
    inputTextChat->SetText("");

    const UIController& hub = *skater->uiController;
    // This test comes first, so a line that fails both counts towards the chat limit; too many
    // numbers alone does not.
    if (WordFilter::IsBadWord(line)) {
        ++CntWriteProhibit;
        hub.dialog->PutDialogOk(Tr("送信できません\n禁止語句が含まれています",
                                   "It cannot be sent.\nIt contains prohibited word."));
    } else if (hub.wordFilter->IsOverNumber(line)) {
        hub.dialog->PutDialogOk(Tr("送信できません\n一定回数以上の数字の送信は制限されています",
                                   "It cannot be sent.\nThere are restrictions on sending numbers."));
    } else {
        skater->SendChat(line);
    }
}

}  // namespace tw
