/*
 * Sends records to the service's tables as rows, and holds the shared ways in which the rest of
 * the class reads them and speaks to the player. Writes go through Put, except savePickPark, which
 * needs an update, and putPick, which shows the service's own error text. Read and Scan both
 * answer through OnPage, which hands on the rows or runs the failure action. Whatever goes to the
 * client is wrapped in WhileAlive, and that is what lets these lambdas hold `this` across a wait.
 */
#include "online/connect_tables.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "net/cloud/names.hpp"
#include "online/cloud_link.hpp"
#include "online/cloud_rows.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"

namespace tw {
namespace {

std::int64_t NowStamp() {
    return DB::instance().GetUtcTime(false).ToNumber();
}

/// A row's life counts from the login, not from the write.
cloud::Row Expiring(cloud::Row row, int lifetimeSeconds) {
    // The cast comes before the addition, so the sum is made in 64 bits whatever type UtcSec has.
    return row.Set(cloud::kExpiryAttribute,
                   static_cast<std::int64_t>(DB::instance().UtcSec) + lifetimeSeconds);
}

// Day has to be a DayKey, since ReadParksOfDay looks new parks up by that same key.
CloudParkNew AsNewPark(const CloudParkPick& pick) {
    CloudParkNew park = SameParkAs<CloudParkNew>(pick);
    park.Day = DayKey(DB::instance().GetUtcTime(false));
    return park;
}

void MarkParkAsPublished() {
    DB& db = DB::instance();
    // The flag and its stored copy change together, and only at the first release; later ones
    // write nothing.
    if (db.IsParkOpen) return;
    db.IsParkOpen = true;
    Prefs().SetInt("ParkOpen", 1);
}

}  // namespace

void ConnectTables::savePickPark(const CloudParkPick& pp) {
    // Just these six fields are sent, unlike putPick, which sends the whole record: a field added
    // to CloudParkPick must be added here too. The new row is written from the success action, so
    // the player gets one message for both writes. `pp` is captured by copy because the caller's
    // reference may be gone by then.
    const cloud::Row changes{{"OwnerName", pp.OwnerName},   {"OwnerDisplayName", pp.OwnerDisplayName},
                             {"OwnerWear", pp.OwnerWear},   {"ReleaseDate", pp.ReleaseDate},
                             {"OwnerTrick", pp.OwnerTrick}, {"WorkAmount", pp.WorkAmount}};
    // Only the operator features a park: where the service does not, the release fails as any other.
    CloudLink::Client().UpdateRow(
        cloud::table::kParkPick, changes,
        WhileAlive(Outcome([this, pp] { saveNewPark(AsNewPark(pp)); }, [this] { TellOfNetworkFailure(); })));
}

void ConnectTables::saveNewPark(const CloudParkNew& pn) {
    // Runs after the service has taken the row, so a failed release leaves IsParkOpen as it was.
    const auto published = [this] {
        MarkParkAsPublished();
        Tell(Tr("公開しました", "Park was released."));
    };
    Put(cloud::table::kParkNew, ToRow(pn), published, [this] { TellOfNetworkFailure(); });
}

void ConnectTables::putPick(const CloudParkPick& pn) {
    // Takes the whole answer instead of two actions, because the message quotes the error.
    const auto tell = [this](const cloud::Client::Answer& answer) {
        if (!answer.Ok()) log::Info("{}", answer.error);
        Tell(answer.Ok() ? "Park up to pick table." : "Failed: " + answer.error);
    };
    CloudLink::Client().PutRow(cloud::table::kParkPick, ToRow(pn), WhileAlive(tell));
}

void ConnectTables::saveError(const CloudErrorReport& e) {
    Put(cloud::table::kError, Expiring(ToRow(e), cloud::kYearSeconds));
}

void ConnectTables::saveVisit(CloudVisit v, Callback actFailed) {
    // Replaces whatever the caller put there: getVisit orders the visits and marks them as paid by
    // this stamp.
    v.VisitDate = NowStamp();
    Put(cloud::table::kVisit, Expiring(ToRow(v), cloud::kQuarterSeconds), {}, std::move(actFailed));
}

void ConnectTables::releaseVideo(CloudVideo v, Callback actSuccess, Callback actFailed) {
    v.ReleaseDate = NowStamp();
    Put(cloud::table::kVideo, Expiring(ToRow(v), cloud::kWeekSeconds), std::move(actSuccess),
        std::move(actFailed));
}

void ConnectTables::viewVideo(CloudVideoView v) {
    v.ViewDate = NowStamp();
    Put(cloud::table::kVideoView, Expiring(ToRow(v), cloud::kWeekSeconds));
}

void ConnectTables::SaveCompensation(int numX, int p) {
    const CloudCompensation gift{
        .UserName = DB::instance().ShortUserID(), .X = numX, .Progress = p, .RegisterDate = NowStamp()};
    // A registered row, which TakeGiftRows writes with 0 X for a player who has no row, goes after
    // a week; any other progress is kept for a year.
    const int lifetime = p == cloud::gift::kRegistered ? cloud::kWeekSeconds : cloud::kYearSeconds;
    Put(cloud::table::kCompensation, Expiring(ToRow(gift), lifetime));
}

void ConnectTables::Put(std::string_view table, const cloud::Row& row, Callback actSuccess,
                        Callback actFailed) {
    CloudLink::Client().PutRow(table, row, WhileAlive(Outcome(std::move(actSuccess), std::move(actFailed))));
}

void ConnectTables::Read(const cloud::Query& query, std::function<void(const Rows&)> take,
                         Callback actFailed) {
    CloudLink::Client().Read(query, OnPage(std::move(take), std::move(actFailed)));
}

void ConnectTables::Scan(std::string_view table, std::function<void(const Rows&)> take, Callback actFailed) {
    CloudLink::Client().Scan(table, OnPage(std::move(take), std::move(actFailed)));
}

cloud::Client::PageDone ConnectTables::OnPage(std::function<void(const Rows&)> take, Callback actFailed) {
    return WhileAlive([take = std::move(take), actFailed = std::move(actFailed)](const cloud::Page& page) {
        // A page without rows is still a success and goes to `take`, so each taker must cope with
        // none. `take` is called unchecked and must not be empty.
        if (page.Ok()) return take(page.rows);
        log::Info("{}", page.error);
        RunAction(actFailed);
    });
}

void ConnectTables::Tell(const std::string& message, Callback actOk) {
    _uic->dialog->PutDialogOk(message, std::move(actOk));
}

void ConnectTables::TellOfNetworkFailure() {
    Tell(ConnectionFailedText());
}

}  // namespace tw
