// What a copy is told. The room has checked who sends a call and the types in it; whether the values
// make sense is checked here, and a call that does not is dropped.

#include <algorithm>

#include "bots/battle_manager.hpp"
#include "engine/anim/animation_player.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/time.hpp"
#include "online/peer_limits.hpp"
#include "online/rooms/net_view.hpp"
#include "online/rooms/rooms_link.hpp"
#include "skater/skater.hpp"
#include "skater/skater_edit.hpp"
#include "skater/skater_state.hpp"
#include "skater/third_person_network.hpp"
#include "state/db.hpp"
#include "state/progress_manager.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

/// A clip waits for the copy, which glides a little behind its skater.
constexpr float kClipDelayFrames = 5;
/// Of several new looks or names within this time, only the last is worked on.
constexpr float kSettleSeconds = 0.25f;

constexpr float kLongestFadeSeconds = 2;
constexpr float kFastestFall = 500;
constexpr int kHighestIndex = 32;
constexpr float kHighestScore = 1e8f;

bool IsScore(float score) {
    return score >= 0 && score <= kHighestScore;
}

bool HasSkater(int player) {
    return std::ranges::any_of(DB::instance().Skaters, [player](const Handle<Skater>& each) {
        return each && !each->IsAi && each->Pid == player;
    });
}

/// A battle's list has the same order on every device, as far as the places allow.
void List(Skater& copy, int index) {
    DB& db = DB::instance();
    auto place = db.Skaters.end();
    if (db.IsBattle() && index < std::ssize(db.Skaters)) {
        place = db.Skaters.begin() + index;
        if (*place) {
            log::Info(" - - - - - - - - this index is not null");
            place = std::ranges::find_if(db.Skaters, [](const Handle<Skater>& each) { return !each; });
        }
    }
    (place == db.Skaters.end() ? db.Skaters.emplace_back() : *place) = copy;
}

}  // namespace

void Skater::OnCreate() {
    netView = Object().Get<NetView>();
    thirdPersonNetwork = Object().Get<ThirdPersonNetwork>();
    const auto on = [this]<class... Args>(const char* name, Sender sender, void (Skater::*handler)(Args...)) {
        netView->On(name, sender, [this, handler](Args... arguments) { (this->*handler)(arguments...); });
    };
    on("receiveEditSkater", Sender::Owner, &Skater::receiveEditSkater);
    on("receiveAnimation", Sender::Owner, &Skater::receiveAnimation);
    on("receiveChat", Sender::Owner, &Skater::receiveChat);
    on("receiveWear", Sender::Owner, &Skater::receiveWear);
    on("receiveDisplayName", Sender::Owner, &Skater::receiveDisplayName);
    on("receiveTrickInfo", Sender::Owner, &Skater::receiveTrickInfo);
    on("prepareBattle", Sender::Master, &Skater::prepareBattle);
    on("startBattle", Sender::Master, &Skater::startBattle);
    netView->On("receiveRgd", Sender::Owner, [this](bool isr, Vec3 vel) {
        if (isr != onRagdoll && glm::length(vel) <= kFastestFall) receiveRgd(isr, vel);
    });
    netView->On("receiveScore", Sender::Owner, [this](float sc) {
        if (battleManager && IsScore(sc)) receiveScore(sc);
    });
}

void Skater::receiveEditSkater(const std::string& wear, const std::string& dname, const std::string& uname,
                               const std::string& c, int index, int p, bool isai) {
    DB& db = DB::instance();
    const bool isWellFormed = Wear::Parse(wear) && peer::IsLine(dname, peer::kLongestName) &&
                              peer::IsUserId(uname) && (isai || !uname.empty()) && peer::IsClassLetter(c) &&
                              index >= 0 && index <= kHighestIndex;
    if (!isWellFormed) return;
    log::Info("receiveEditSkater(){} dname:{} index:{} pid:{} isai:{}", Object().name, dname, index, p,
              isai ? "True" : "False");
    log::Info("Skaters.Count: {}", db.Skaters.size());

    // Computer skaters belong to a battle's room, and a player has one skater. A player is who the
    // service found it to be, whatever id it gives: that id picks the face, the bar and the chat.
    const bool isTrue =
        p == netView->Owner() && isai == netView->IsRoomObject() && (isai ? db.IsBattle() : !HasSkater(p));
    const std::string proven = isai ? uname : netView->OwnerUserId();
    if (!isTrue || proven.empty() || db.IndexOf(*this) >= 0) return;

    List(*this, index);
    // It goes with its player. Sooner, it would leave a hole that stops the ranking, and make way for
    // another.
    netView->outlivesWithdrawal = !isai;
    SetOtherPeer();
    if (battleManager && RoomsLink::Client().IsMaster()) battleManager->progressManager->AddPlayerCount(1);

    UserWear = wear;
    DressAsTold();
    txmName->text = dname;
    txmRank->text.clear();
    UserName = proven;
    UserClass = c;
    Pid = p;
    IsAi = isai;
    battleManager ? battleManager->Entry(db.IndexOf(*this), dname) : RefreshPlayerList();
}

void Skater::receiveAnimation(const std::string& name, float time) {
    if (!skst || !skst->Anm->HasClip(name) || time < 0 || time > kLongestFadeSeconds) return;
    StartRoutine(DelayMethod(kClipDelayFrames * Time::Delta(), [this, name, time] {
        // A new master may have taken this skater over meanwhile.
        if (IsOtherPeer) skst->toCrossFade(name, time);
    }));
}

Routine Skater::DelayMethod(float waitTime, std::function<void()> action) {
    co_await Seconds(waitTime);
    action();
}

void Skater::receiveChat(const std::string& uid, const std::string& mes) {
    if (uid != UserName || !peer::IsLine(mes, peer::kLongestChatLine)) return;
    log::Info("receiveChat() {} / {}", mes, Object().name);
    if (skeui) skeui->ShowChatMessage(uid, mes, this);
}

void Skater::receiveWear(const std::string& wear) {
    if (!Wear::Parse(wear)) return;
    UserWear = wear;
    if (skedi && !IsPending("dress")) CallLater("dress", kSettleSeconds, [this] { DressAsTold(); });
}

void Skater::DressAsTold() {
    // A new body knows nothing of what the old one was doing.
    const std::string clip = skst->nextCurrentClip;
    skedi->SetAllTex(DB::instance().GetHashByStrWear(UserWear));
    if (!onRagdoll) skst->toCrossFade(clip.empty() ? "IdleHigh" : clip, 0);
}

void Skater::receiveDisplayName(const std::string& dn) {
    if (!peer::IsLine(dn, peer::kLongestName)) return;
    txmName->text = dn;
    if (!IsPending("relist")) CallLater("relist", kSettleSeconds, [this] { RefreshPlayerList(); });
}

void Skater::RefreshPlayerList() {
    if (skeui) skeui->ResetPlayerList(true);
}

void Skater::receiveTrickInfo(int id, int sc) {
    const TrickInfo* trick = id == -1 ? nullptr : DB::instance().dbTrick.GetTrickInfo(id);
    if ((!trick && id != -1) || !IsScore(static_cast<float>(sc))) return;
    TrickInfoOnAir = trick;
    scorePeerOnAir = sc;
}

void Skater::prepareBattle() {
    log::Info("prepareBattle()");
    if (battleManager && !IsOtherPeer && !IsAi) battleManager->PrepareBattle();
}

void Skater::startBattle() {
    log::Info("startBattle()");
    if (battleManager && !IsOtherPeer && !IsAi) battleManager->StartBattle();
}

}  // namespace tw
