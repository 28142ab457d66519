// ConnectTables: the visits of the player's park, each paid to the player once.
//
// The service keeps a stay as several rows, each with the EX that it added. A login reads the newest rows,
// which the visitor list shows; when they do not reach back to the last row paid, it reads on from that
// row, oldest first, a page at a time. Each page is paid as it comes, together with the mark of the last
// row that it paid, so that a login that is cut short has paid a part and the next pays the rest.

#include <algorithm>
#include <optional>
#include <set>

#include "engine/platform/text.hpp"
#include "net/cloud/client.hpp"
#include "net/cloud/names.hpp"
#include "online/cloud_rows.hpp"
#include "online/connect_tables.hpp"
#include "online/visitor_info.hpp"
#include "state/db.hpp"
#include "state/numbers.hpp"
#include "state/saved_field.hpp"
#include "store/vorlix.hpp"

namespace tw {
namespace {

/// The newest rows, which the visitor list shows, are read first.
constexpr int kNewestRows = 100;
/// Then the rows since the mark, so many to a page, and no more pages in one login than this, nor a page
/// begun after so long: the player waits for them, and what is left is paid at the next login.
constexpr int kRowsPerPage = 500;
constexpr int kMostPagesPerLogin = 20;
constexpr float kMostSecondsReading = 4;
constexpr std::size_t kStaysListed = 100;

/// The service dates no player's row ahead of its own time, and this game's clock may lag it or be the
/// device's own. A row dated further ahead, as the operator may write one, waits for its time rather than
/// take the mark past every row that comes until then.
constexpr double kMostSecondsAhead = 86'400;

/// The time stamp of the last row paid: each row is paid once, and a row of the same second that comes
/// later is paid too.
constexpr std::string_view kPaidToKey = "VISITS_PAID_TO";

std::int64_t StampOf(const cloud::Row& row) {
    return row.Number("VisitDate");
}

/// A save that kept only the second of the last login has every row from that second on unpaid.
std::int64_t StoredPaidTo() {
    const std::int64_t fromLogin = DB::instance().DateLastLogin.ToNumber() - 1;
    std::int64_t paidTo = fromLogin;
    saved::Load(kPaidToKey, [&](const std::string& text) {
        const std::optional<std::int64_t> stamp = text::ParseInt64(text);
        if (!stamp || *stamp <= 0) return false;
        // A later login, while the park was not published, credited nothing and moved the mark on.
        paidTo = std::max(*stamp, fromLogin);
        return true;
    });
    return paidTo;
}

/// Kept with the EX that was paid up to it, in the same write.
void StorePaidTo(std::int64_t paidTo) {
    DB& db = DB::instance();
    Vorlix::WriteEnc(kPaidToKey, std::to_string(paidTo));
    // Down to the second, which lies before the mark: the date is read by itself when the mark is not.
    if (const auto moment = DateTime::FromNumber(paidTo); moment && db.DateLastLogin < *moment) {
        db.DateLastLogin = *moment;
    }
    Vorlix::WriteEnc("LAST_LOGIN_DATE", db.DateLastLogin.ToText());
    Vorlix::WriteEnc("EX", db.CurrentEx);
}

std::optional<VisitorInfo> AsVisit(const cloud::Row& row) {
    const std::vector<CloudVisit> read = ReadRecords<CloudVisit>({row});
    if (read.empty()) return std::nullopt;
    const CloudVisit& visit = read.front();
    VisitorInfo info(visit.VisitorName, visit.VisitorDisplayName, visit.VisitorWear, visit.VisitorTrick,
                     visit.Ex, visit.VisitDate, visit.VisitorParkOpen == "True");
    if (row.Find(cloud::kStayAttribute)) info.StayTimeLong = row.Number(cloud::kStayAttribute);
    return info;
}

}  // namespace

struct ConnectTables::VisitReading {
    Callback actFinished;
    std::int64_t paidTo = 0;
    int pages = 0;
    bool isOver = false;
    bool isLate = false;
    std::set<std::string> visitors;  ///< Counted once in a login.
    std::set<std::int64_t> listedStamps;
    std::vector<VisitorInfo> listed;
};

void ConnectTables::getVisit(Callback actFinished) {
    DB& db = DB::instance();
    db.VisitAddEx = 0;
    db.VisitAddVisitor = 0;
    visits_ = std::make_shared<VisitReading>();
    visits_->actFinished = std::move(actFinished);
    visits_->paidTo = StoredPaidTo();
    CallLater("lateForVisits", kMostSecondsReading, [reading = visits_] { reading->isLate = true; });
    const auto take = [this, reading = visits_](const Rows& newest) {
        if (reading->isOver) return;
        TakeVisits(newest);
        const bool reachesMark =
            std::ssize(newest) < kNewestRows || std::ranges::any_of(newest, [&](const cloud::Row& row) {
                return StampOf(row) <= reading->paidTo;
            });
        if (!reachesMark) return ReadVisitsOn();
        PayVisitsInOrder({newest.rbegin(), newest.rend()});
        EndVisitReading();
    };
    Read({cloud::table::kVisit, db.UserID, kNewestRows}, take, [this] { EndVisitReading(); });
}

void ConnectTables::ReadVisitsOn() {
    const auto take = [this, reading = visits_](const Rows& page) {
        if (reading->isOver) return;
        TakeVisits(page);
        const bool isAllDue = PayVisitsInOrder(page);
        const bool isFull = std::ssize(page) == kRowsPerPage;
        if (isAllDue && isFull && !reading->isLate && ++reading->pages < kMostPagesPerLogin) {
            return ReadVisitsOn();
        }
        EndVisitReading();
    };
    Read({.table = cloud::table::kVisit,
          .hashKey = DB::instance().UserID,
          .limit = kRowsPerPage,
          .after = visits_->paidTo,
          .isOldestFirst = true},
         take, [this] { EndVisitReading(); });
}

void ConnectTables::TakeVisits(const Rows& rows) {
    VisitReading& reading = *visits_;
    for (const cloud::Row& row : rows) {
        if (!reading.listedStamps.insert(StampOf(row)).second) continue;
        if (std::optional<VisitorInfo> visit = AsVisit(row)) reading.listed.push_back(std::move(*visit));
    }
}

/// Pays the rows after the mark, oldest first, and moves the mark past them, as far as one that is dated
/// too far ahead: such a row, and what follows it, is paid when its time has come. False at such a row.
bool ConnectTables::PayVisitsInOrder(const Rows& rows) {
    VisitReading& reading = *visits_;
    DB& db = DB::instance();
    const std::int64_t latest = db.GetUtcTime(false).AddSeconds(kMostSecondsAhead).ToNumber();
    int ex = 0, visitors = 0;
    bool isAllDue = true;
    for (const cloud::Row& row : rows) {
        const std::int64_t stamp = StampOf(row);
        if (stamp <= reading.paidTo) continue;
        if (stamp > latest) {
            isAllDue = false;
            break;
        }
        // A row that cannot be read is passed over, and not read again.
        reading.paidTo = stamp;
        const std::optional<VisitorInfo> visit = AsVisit(row);
        if (!visit) continue;
        AddSaturating(ex, visit->Ex);
        if (reading.visitors.insert(visit->VisitorName).second) ++visitors;
    }
    db.GetVisitor(ex, visitors);
    StorePaidTo(reading.paidTo);
    return isAllDue;
}

void ConnectTables::StopReadingVisits() {
    if (!visits_ || visits_->isOver) return;
    visits_->isOver = true;
    StorePaidTo(visits_->paidTo);
    DB::instance().Visitors = StaysOf(std::move(visits_->listed), kStaysListed);
}

void ConnectTables::EndVisitReading() {
    if (!visits_ || visits_->isOver) return;
    StopReadingVisits();
    RunAction(visits_->actFinished);
}

}  // namespace tw
