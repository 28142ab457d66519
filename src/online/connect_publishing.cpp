// Connect: the game's state turned into rows, for visits, error reports, parks, videos and views.

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "online/cloud_rows.hpp"
#include "online/connect.hpp"
#include "online/connect_tables.hpp"
#include "state/db.hpp"
#include "state/numbers.hpp"

namespace tw {
namespace {

constexpr int kHighestSharedLevel = 11;
// The server counts a stay from when it receives the entering visit, and allows it 10 s on its way: one
// that fails at once, as when the line drops or the server is busy, is written again within them.
constexpr int kEnteringAttempts = 3;
// Three attempts have two pauses between them, so 4 s of the 10 go on waiting and the rest is left
// for the failures themselves.
constexpr float kSecondsBetweenEnterings = 2;
constexpr int kOrderOfCopiedPick = 1000;

// In characters: the service refuses a row whose texts are much longer.
constexpr std::size_t kLongestLabel = 128;
// Applied to the condition and the stack trace separately, so a report can carry up to 4000
// characters of each.
constexpr std::size_t kLongestReportText = 4000;

std::string DeviceModel() {
    return text::Left(Device::Current().Model(), kLongestLabel);
}

// Serves both park tables, which must therefore share these field names. What only one table has,
// such as Day, is left to the caller.
template <class Park>
Park OwnPark(DateTime releaseTime) {
    const DB& db = DB::instance();
    Park park;
    park.OwnerName = db.UserID;
    park.OwnerDisplayName = db.UserDisplayName;
    park.OwnerWear = db.StrWear;
    park.OwnerTrick = db.dbTrick.StrTrick;
    park.OwnerDevice = DeviceModel();
    park.WorkAmount = db.GetParkMove();
    park.ReleaseDate = releaseTime.ToNumber();
    return park;
}

// The player's own videos are counted in the local list and not sent as views. A good mark raises
// numGood alone, and a video that has left the list is passed over.
void CountOwnView(int releaseId, bool isGood) {
    DB& db = DB::instance();
    const auto video = std::ranges::find(db.ListMyVideo, releaseId, &InfoMyVideo::releaseId);
    if (video == db.ListMyVideo.end()) return;
    ++(isGood ? video->numGood : video->numView);
    db.SaveVideoInfo(nullptr);
}

}  // namespace

// The first call for an owner opens a stay and writes it; later calls only add EX to the cache.
// Visit(10) and then Visit(5) send one row with 10 and leave 15 for SaveVisit. Another owner's
// park replaces the cache, so EX still unsaved has to go through SaveVisit before that.
void Connect::Visit(int ex) {
    const DB& db = DB::instance();
    if (db.IsIgnorePark()) return;
    if (visitCache && visitCache->OwnerName == db.CurrentParkOwnerName)
        return AddSaturating(visitCache->Ex, ex);
    visitCache = CloudVisit{.OwnerName = db.CurrentParkOwnerName,
                            .VisitorName = db.UserID,
                            .VisitorDisplayName = db.UserDisplayName,
                            .VisitorWear = db.StrWear,
                            .VisitorTrick = db.dbTrick.StrTrick,
                            .VisitorParkOpen = db.IsParkOpen ? "True" : "False",
                            .Ex = ex};
    // The server holds a stay's EX against the time since it saw the stay begin.
    SaveEntering(*visitCache, 1);
}

void Connect::SaveEntering(const CloudVisit& entering, int attempt) {
    if (DB::instance().IsIgnorePark() || entering.VisitorName.empty()) return;
    // Noted when the row is sent, not when it arrives: SaveVisit compares against it, and the
    // retry below uses it to see whether a later row went out.
    savedVisitEx = entering.Ex;
    // Holds its own copy of the entering row, since it runs after this call has returned and the
    // cache may have gained EX by then.
    const auto again = [this, entering, attempt] {
        // Only while nothing later of the stay was written, which the server would then count from.
        const bool isSameStay =
            visitCache && visitCache->OwnerName == entering.OwnerName && savedVisitEx == entering.Ex;
        if (isSameStay && attempt < kEnteringAttempts) SaveEntering(entering, attempt + 1);
    };
    connectTables->saveVisit(entering,
                             [this, again] { CallLater("Entering", kSecondsBetweenEnterings, again); });
}

// Writes the stay's whole EX so far, not the difference. Unlike the entering row, it is not tried
// again here.
void Connect::SaveVisit() {
    if (DB::instance().IsIgnorePark() || !visitCache || visitCache->VisitorName.empty()) return;
    // A stay that entered with 10 EX and earned no more has nothing new to tell, so leaving it
    // costs no request.
    if (visitCache->Ex == savedVisitEx) return;
    savedVisitEx = visitCache->Ex;
    connectTables->saveVisit(*visitCache);
}

void Connect::OnQuit() {
    if (DB::instance().gameMode == DB::GameMode::OTHERPARK) SaveVisit();
}

// Both go together: a leftover savedVisitEx could equal the next stay's EX and keep it from being
// saved. An entering retry that is still waiting finds no cache and gives up.
void Connect::ClearVisitCache() {
    visitCache.reset();
    savedVisitEx = 0;
}

void Connect::ErrorReport(const std::string& cd, const std::string& st, const std::string& md) {
    // Set as a login finishes, so errors before that are not sent.
    if (!isReport) return;
    const DB& db = DB::instance();
    connectTables->saveError({.Version = std::to_string(db.Version),
                              .CreateDate = db.GetUtcTime(false).ToNumber(),
                              .UserName = db.ShortUserID(),
                              .Condition = text::Left(cd, kLongestReportText),
                              .StackTrace = text::Left(st, kLongestReportText),
                              .GameMode = md,
                              .Device = DeviceModel(),
                              .OS = text::Left(Device::Current().OperatingSystem(), kLongestLabel),
                              .LoginCount = db.LoginCount,
                              .UserDisplayName = db.UserDisplayName});
}

// A player who is among the picks renews the pick row; anyone else is written to the new parks
// under the day's key.
void Connect::SendParkInfo() {
    const DB& db = DB::instance();
    if (std::ranges::count(db.ListParkInfoPick, db.UserID, &CloudParkPick::OwnerName) > 0) {
        return connectTables->savePickPark(OwnPark<CloudParkPick>(db.GetUtcTime(true)));
    }
    CloudParkNew park = OwnPark<CloudParkNew>(db.GetUtcTime(false));
    park.Day = DayKey(db.GetUtcTime(false));
    connectTables->saveNewPark(park);
}

void Connect::PutPickPark() {
    const DB& db = DB::instance();
    if (db.gameMode != DB::GameMode::OTHERPARK) return;
    // The park on show is looked up by its owner among the new parks, so one that is not in that
    // list is not copied.
    for (const CloudParkNew& park : db.ListParkInfoNew) {
        if (park.OwnerName != db.CurrentParkOwnerName) continue;
        log::Info("{}", park.OwnerName);
        CloudParkPick pick = SameParkAs<CloudParkPick>(park);
        // Replaces any order taken over from the copy, so parks picked this way all share one
        // value.
        pick.Order = kOrderOfCopiedPick;
        connectTables->putPick(pick);
    }
}

void Connect::SendVideo(const InfoMyVideo& info, const Callback& actSuccess, const Callback& actFailed) {
    // Level 11 still goes out; level 12 fails here without a request.
    if (info.customLevel > kHighestSharedLevel) return RunAction(actFailed);
    const DB& db = DB::instance();
    // VideoID joins the short user id and the release id, as in "abc_7". SendVideoView takes it
    // apart again, so the two must change together.
    connectTables->releaseVideo({.DayDiv = DayKey(db.GetUtcTime(false)),
                                 .MakeDate = info.makeDate,
                                 .UserName = db.ShortUserID(),
                                 .UserDisplayName = db.UserDisplayName,
                                 .Detail = info.detail,
                                 .CustomLevel = info.customLevel,
                                 .VideoID = fmt::format("{}_{}", db.ShortUserID(), info.releaseId)},
                                actSuccess, actFailed);
}

void Connect::SendVideoView(const CloudVideo& v, bool isg) {
    const std::vector<std::string> parts = text::Split(v.VideoID, '_');
    // The release id is the second part, so the user id before it must hold no underscore. "abc_7"
    // gives 7; an id without a number there is ignored.
    const std::optional<int> releaseId = parts.size() > 1 ? text::ParseInt(parts[1]) : std::nullopt;
    if (!releaseId) return;
    const std::string viewer = DB::instance().ShortUserID();
    if (v.UserName == viewer) return CountOwnView(*releaseId, isg);
    connectTables->viewVideo(
        {.OwnerName = v.UserName, .ReleaseID = *releaseId, .ViewerName = viewer, .Good = isg});
}

}  // namespace tw
