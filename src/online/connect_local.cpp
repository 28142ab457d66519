#include "online/connect_local.hpp"

#include "engine/platform/device.hpp"
#include "state/db.hpp"
#include "state/numbers.hpp"
#include "state/saved_field.hpp"
#include "store/vorlix.hpp"

namespace tw {
namespace {

using saved::Form;

/// Every price is a multiple of this, so a remainder could never be spent.
constexpr int kCoinStep = 300;
constexpr float kCoinRepairSeconds = 0.1f;

/// The id goes into file names, so nothing but a real one is taken.
bool LoadUserId(DB& db) {
    return saved::Load("U", [&db](const std::string& id) {
        if (id.size() != ConnectLocal::kUserIdLength) return false;
        if (id.find_first_not_of(ConnectLocal::kUserIdAlphabet) != std::string::npos) return false;
        db.UserID = id;
        return true;
    });
}

/// A count that could not be read, or one from an earlier start, must not hide a slot that holds a clip.
int SlotsToShow(const DB& db, std::optional<int> stored) {
    const bool isKnown = stored && !saved::IsFromEarlierStart("SLOT");
    if (isKnown || (!stored && !saved::IsDamaged("SLOT"))) return stored.value_or(DB::kFirstSlots);
    int slots = stored.value_or(DB::kFirstSlots);
    for (const InfoMyVideo& video : db.ListMyVideo) slots = std::max(slots, video.slotId + 1);
    return std::min(slots, DB::kMostSlots);
}

void LoadCounts(DB& db) {
    db.CurrentEx = saved::Int("EX").value_or(0);
    db.CurrentFreeX = saved::Int("FREE_X").value_or(0);
    db.CurrentChargedX = saved::Int("CHARGED_X").value_or(0);
    const std::int64_t coin = std::max(saved::Int("COIN").value_or(0), 0);
    db.CurrentCoin = Saturated((coin + kCoinStep - 1) / kCoinStep * kCoinStep);
    db.LoginCount = saved::Int("LOGIN_COUNT", Form::Plain).value_or(0);
    db.CurrentVisitor = saved::Int("NUM_VISITOR", Form::Plain).value_or(0);
    const auto slots = saved::Int("SLOT");
    db.SlotNum = SlotsToShow(db, slots);
    // A slot bought since the last good start holds a clip: it is the player's again.
    if (slots && db.SlotNum > *slots) Vorlix::WriteEnc("SLOT", db.SlotNum);
}

void LoadRankHistory(DB& db) {
    saved::Load("RANK_HISTORY", [&db](const std::string& history) {
        if (!ParseNumberList<10>(history)) return false;
        db.CurrentRankHistory = history;
        return true;
    });
}

void LoadLookUnlocks(DB& db) {
    db.SetStrUnlockWear({});
    saved::Load("UNLOCK_WEAR", [&db](const std::string& unlocks) { return db.SetStrUnlockWear(unlocks); });
}

void LoadCollections(DB& db) {
    LoadLookUnlocks(db);
    db.SetStrWear(Wear::kDefaultText, db.StrUnlockWear);
    saved::Load("UNLOCK_JIB", [&db](const std::string& pairs) { return db.SetStrJib(pairs); });
    saved::Load("TRICK", [&db](const std::string& tricks) { return db.dbTrick.SetTricksByStr(tricks); });
    db.dbTrick.SetQueueTrick();
}

}  // namespace

void ConnectLocal::AllSetVXB() {
    const DB& db = DB::instance();
    SaveChangeParam();
    Vorlix::WriteEnc("WEAR", db.StrWear);
    Vorlix::WriteEnc("TRICK", db.dbTrick.StrTrick);
    Vorlix::WriteEnc("UNLOCK_WEAR", db.StrUnlockWear);
    Vorlix::WriteEnc("UNLOCK_JIB", db.StrUnlockJib);
    Vorlix::WriteEnc("LAST_LOGIN_DATE", db.GetUtcTime(true).ToText());
    Vorlix::Write("LOGIN_COUNT", db.LoginCount);
    Vorlix::WriteEnc("EX", db.CurrentEx);
    Vorlix::WriteEnc("RANK_HISTORY", db.CurrentRankHistory);
    Vorlix::Write("NUM_VISITOR", db.CurrentVisitor);
    Vorlix::WriteEnc("SLOT", db.SlotNum);
    // Until the next start keeps its own, a damaged file falls back to the player as made.
    Prefs().KeepValuesAsLastGood();
}

bool ConnectLocal::GetFromVXB() {
    DB& db = DB::instance();
    // Only a count that is missing means no profile: one that is damaged is reported as it loads, and
    // one that the disk took from every copy costs the count, not the player.
    const bool hasCount = Prefs().HasKey("LOGIN_COUNT") && Prefs().GetString("LOGIN_COUNT") != "-1";
    const bool hasProfile = hasCount || (Prefs().HasKey("U") && saved::IsDamaged("LOGIN_COUNT"));
    if (!hasProfile || !LoadUserId(db)) return false;
    db.KeepUnlistedVideos();
    LoadCounts(db);
    LoadRankHistory(db);
    LoadCollections(db);
    db.UserDisplayName = saved::Setting("DISPLAY_NAME").value_or("");
    // Read only when a gift comes, but tried now: a list that no longer opens is to be mended from the
    // last good start before this start's copy takes that one's place.
    saved::Load("RECEIVED_GIFTS", [](const std::string&) { return true; });
    Prefs().KeepAsLastGood();
    return true;
}

void ConnectLocal::UpdateLoginData() {
    DB& db = DB::instance();
    const DateTime now = db.GetUtcTime(true);
    if (db.DateLastLogin < now) Vorlix::WriteEnc("LAST_LOGIN_DATE", now.ToText());
    CountLogin();
}

void ConnectLocal::CountLogin() {
    DB& db = DB::instance();
    AddSaturating(db.LoginCount, 1);
    Vorlix::Write("LOGIN_COUNT", db.LoginCount);
    Vorlix::WriteEnc("EX", db.CurrentEx);
}

bool ConnectLocal::SaveUnlockWear() {
    DB& db = DB::instance();
    const bool isSaved = db.Purchase([&] {
        Vorlix::WriteEnc("UNLOCK_WEAR", db.StrUnlockWear);
        SaveCoin();
        Vorlix::WriteEnc("WEAR", db.StrWear);
    });
    if (isSaved) return true;

    LoadLookUnlocks(db);
    if (db.CurrentCoin < db.PreCoin) {
        db.CurrentCoin = db.PreCoin;
        CallLater("SaveCoin", kCoinRepairSeconds, [this] { SaveCoin(); });
    }
    return false;
}

bool ConnectLocal::SaveTrick() {
    DB& db = DB::instance();
    return db.Purchase([&db] { Vorlix::WriteEnc("TRICK", db.dbTrick.StrTrick); });
}

void ConnectLocal::SaveCoin() {
    Vorlix::WriteEnc("COIN", DB::instance().CurrentCoin);
}

void ConnectLocal::SaveX() {
    Vorlix::WriteEnc("CHARGED_X", DB::instance().CurrentChargedX);
    Vorlix::WriteEnc("FREE_X", DB::instance().CurrentFreeX);
}

void ConnectLocal::SaveUnlockJib() {
    SaveCoin();
    Vorlix::WriteEnc("UNLOCK_JIB", DB::instance().StrUnlockJib);
}

void ConnectLocal::SaveChangeParam() {
    SaveX();
    SaveCoin();
}

}  // namespace tw
