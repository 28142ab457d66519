/*
 * Forwards the game's saves and time requests to the client components behind it, or writes small
 * values itself through Vorlix and Prefs. OnCreate has to run before the rest, since it fills in
 * the client handles that the forwarding methods rely on.
 */
#include "online/connect.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/scene_object.hpp"
#include "online/connect_local.hpp"
#include "online/connect_strage.hpp"
#include "online/connect_tables.hpp"
#include "online/connect_time.hpp"
#include "state/db.hpp"
#include "store/vorlix.hpp"

namespace tw {

void Connect::OnCreate() {
    if (!connectTime) connectTime = Object().Add<ConnectTime>();
    if (!connectLocal) connectLocal = Object().Add<ConnectLocal>();
    if (!connectStrage) connectStrage = Object().Add<ConnectStrage>();
    if (!connectTables) connectTables = Object().Add<ConnectTables>();
    // Handed on only if the tables client has not been given one of its own.
    if (!connectTables->_uic) connectTables->_uic = _uic;
    // Only the run's first scene logs in; the later ones find that done.
    isReport = !DB::instance().UserID.empty();
}

void Connect::GetUtcTime(Callback actSuccess, Callback actFailed) {
    log::Info("【】Connect ===> GetUtcTime");
    connectTime->GetUtcTime(std::move(actSuccess), std::move(actFailed));
}

void Connect::SaveUnlockWear(const Callback& actSuccess, const Callback& actFailed) {
    // The save runs first, and its result chooses which of the two actions runs.
    RunAction(connectLocal->SaveUnlockWear() ? actSuccess : actFailed);
}

void Connect::SaveTrick(const Callback& actSuccess, const Callback& actFailed) {
    RunAction(connectLocal->SaveTrick() ? actSuccess : actFailed);
}

void Connect::SaveX(const Callback& actSuccess, const Callback& actFailed) {
    // The save goes into Purchase as a function that returns nothing, so Purchase gets no result
    // to judge by, and both actions are left to it.
    DB::instance().Purchase([this] { connectLocal->SaveX(); }, actSuccess, actFailed);
}

void Connect::SaveUnlockJib(const Callback& actSuccess, const Callback& actFailed) {
    DB::instance().Purchase([this] { connectLocal->SaveUnlockJib(); }, actSuccess, actFailed);
}

void Connect::SaveChangeParam(const Callback& actSuccess, const Callback& actFailed) {
    DB::instance().Purchase([this] { connectLocal->SaveChangeParam(); }, actSuccess, actFailed);
}

bool Connect::SaveEditSkater() {
    Vorlix::WriteEnc("WEAR", DB::instance().StrWear);
    return true;
}

bool Connect::ChangeDisplayName() {
    Prefs().SetString("DISPLAY_NAME", DB::instance().UserDisplayName);
    return true;
}

void Connect::SaveCoin() {
    connectLocal->SaveCoin();
}

void Connect::SaveBattleResult(const Callback& actSuccess, const Callback&) {
    Vorlix::WriteEnc("RANK_HISTORY", DB::instance().CurrentRankHistory);
    // Runs whatever became of the write, so success here means that the value was handed over, not
    // that it is on the disk.
    RunAction(actSuccess);
}

void Connect::SaveSlot() {
    Vorlix::WriteEnc("SLOT", DB::instance().SlotNum);
}

}  // namespace tw
