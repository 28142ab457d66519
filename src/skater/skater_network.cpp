// What a skater tells its copies on the other devices.

#include "bots/skater_ai.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/scene.hpp"
#include "online/peer_limits.hpp"
#include "online/rooms/net_view.hpp"
#include "online/rooms/rooms_link.hpp"
#include "skater/skater.hpp"
#include "skater/skater_score.hpp"
#include "state/db.hpp"
#include "state/progress_manager.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

bool HasCompany() {
    // The list includes the device's own skater, so a single entry means there is nobody to tell.
    return DB::instance().Skaters.size() > 1;
}

std::string OwnName() {
    return peer::AsLine(DB::instance().UserDisplayName, peer::kLongestName);
}

}  // namespace

void Skater::SyncMineSkater() {
    DB& db = DB::instance();
    Pid = RoomsLink::Client().PlayerNumber();
    const BotInfo who =
        IsAi ? skai->botInfo
             : BotInfo(db.UserID, OwnName(), db.StrWear, "", db.GetClass(db.CurrentRankHistory));
    netView->Call("receiveEditSkater", who.StrWear, who.UserDisplayName, who.UserName, who.Class,
                  db.IndexOf(*this), Pid, IsAi);
    // Bots leave it alone, as SyncEditSkater measures newcomers against the player's own view id.
    if (!IsAi) db.ViewId = netView->ViewId();
}

void Skater::SyncEditSkater() {
    const DB& db = DB::instance();
    // A copy with a higher view id than the player's counts as a newcomer: with an own id of 5, a
    // copy with 3 is passed over and one with 8 is greeted.
    if (netView->IsMine() || netView->ViewId() <= db.ViewId) return;
    try {
        for (const Handle<Skater>& each : db.Skaters) {
            // Covers the bots run on this device as well, since they belong to no other peer.
            if (each && !each->IsOtherPeer) each->SyncMineSkater();
        }
    } catch (const std::exception& error) {
        log::Warning("A newcomer could not be greeted: {}", error.what());
        GetScene().FindComponent<ProgressManager>()->forceLeft();
    }
}

void Skater::SyncAnmation(const std::string& name, float time) {
    if (!netView) return log::Info("netView is null");
    if (HasCompany()) netView->Call("receiveAnimation", name, time);
}

void Skater::SendChat(const std::string& mes) {
    const std::string& uid = DB::instance().UserID;
    // Shown here as typed; only the text sent out is held to the length limit.
    skeui->ShowChatMessage(uid, mes, this);
    log::Info("SendChat() {} / {}", mes, Object().name);
    netView->Call("receiveChat", uid, peer::AsLine(mes, peer::kLongestChatLine));
}

void Skater::SendWear() {
    // Stored before the company test, so it stays current when riding alone too.
    UserWear = DB::instance().StrWear;
    if (HasCompany()) netView->Call("receiveWear", UserWear);
}

void Skater::SendDisplayName() {
    // The label on this device takes the name as it is, while the others get the one limited by
    // OwnName.
    txmName->text = DB::instance().UserDisplayName;
    if (!HasCompany()) return;
    netView->Call("receiveDisplayName", OwnName());
    RefreshPlayerList();
}

void Skater::SendTrickInfo() {
    if (!battleManager) return;
    // An id of -1 tells the copies that there is no trick in the air.
    netView->Call("receiveTrickInfo", TrickInfoOnAir ? TrickInfoOnAir->ID : -1, GetScoreOnAir());
}

void Skater::SendRgd(bool isr, Vec3 vel) {
    if (HasCompany()) netView->Call("receiveRgd", isr, vel);
}

void Skater::SendScore() {
    if (score->OnBattle) netView->Call("receiveScore", score->TotalScoreBattle);
}

}  // namespace tw
