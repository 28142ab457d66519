// ConnectTables: the visits of the player's park, each paid to the player once.
//
// The service keeps a stay as several rows, each with the EX that it added. A login reads the newest rows,
// which the visitor list shows, and then every settled row since the last one paid, oldest first, a page
// at a time: a row that has settled is one before which no other can still come. Each page is paid as it
// comes, together with the mark of the last row that it paid, so that a login that is cut short has paid a
// part and the next pays the rest. When all the settled rows are paid, the newest that have not settled
// are paid too, and kept by their stamps, so that the mark passes them later without paying them again.

#include <algorithm>
#include <optional>
#include <set>

#include "net/cloud/client.hpp"
#include "net/cloud/names.hpp"
#include "online/cloud_rows.hpp"
#include "online/connect_tables.hpp"
#include "online/visitor_info.hpp"
#include "online/visits_paid.hpp"
#include "state/db.hpp"
#include "state/numbers.hpp"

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

/// The mark moves only over settled rows. The service gives no other oldest first; one that does not know
/// that order gives the newest first, and this game's own clock, which is the service's as the login read
/// it, holds those to the same.
constexpr double kSecondsToSettle = static_cast<double>(cloud::kVisitSettleMs) / 1000;
/// So many rows, at most, are paid before they have settled: those of the last moments. None dated ahead
/// of the present is, as only the operator can write one, and it waits for its time.
constexpr std::size_t kMostPaidPast = 200;
constexpr double kSecondsAheadPaid = static_cast<double>(cloud::kMostVisitLagMs) / 1000;

std::int64_t StampOf(const cloud::Row& row) {
    return row.Number("VisitDate");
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
    VisitsPaid paid;
    Rows newest;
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
    visits_->paid = StoredVisitsPaid();
    CallLater("lateForVisits", kMostSecondsReading, [reading = visits_] { reading->isLate = true; });
    // The newest are for the list; what is paid is read oldest first, settled rows only.
    const auto take = [this, reading = visits_](const Rows& newest) {
        if (reading->isOver) return;
        TakeVisits(newest);
        reading->newest = newest;
        ReadVisitsOn();
    };
    Read({cloud::table::kVisit, db.UserID, kNewestRows}, take, [this] { EndVisitReading(); });
}

void ConnectTables::ReadVisitsOn() {
    const auto take = [this, reading = visits_](Rows page) {
        if (reading->isOver) return;
        TakeVisits(page);
        const bool isFull = std::ssize(page) == kRowsPerPage;
        // A service that gives the newest first left the rows between the mark and its page unread; a page
        // that is not full holds every row since the mark.
        const bool isInOrder = std::ranges::is_sorted(page, {}, StampOf);
        if (!isInOrder && isFull) return EndVisitReading();
        std::ranges::stable_sort(page, {}, StampOf);
        const bool isAllDue = PayVisitsInOrder(page);
        if (isAllDue && isFull) {
            if (!reading->isLate && ++reading->pages < kMostPagesPerLogin) return ReadVisitsOn();
        } else {
            PayLatestVisits();  // Every settled row has been paid.
        }
        EndVisitReading();
    };
    Read({.table = cloud::table::kVisit,
          .hashKey = DB::instance().UserID,
          .limit = kRowsPerPage,
          .after = visits_->paid.paidTo,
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

/// Pays the rows after the mark, oldest first, and moves the mark past them, as far as one that has not
/// settled: such a row, and what follows it, is paid at a later login. False at such a row.
bool ConnectTables::PayVisitsInOrder(const Rows& rows) {
    VisitReading& reading = *visits_;
    const std::int64_t latest = DB::instance().GetUtcTime(false).AddSeconds(-kSecondsToSettle).ToNumber();
    int ex = 0, visitors = 0;
    bool isAllDue = true;
    for (const cloud::Row& row : rows) {
        const std::int64_t stamp = StampOf(row);
        if (stamp <= reading.paid.paidTo) continue;
        if (stamp > latest) {
            isAllDue = false;
            break;
        }
        const bool isPaid = reading.paid.IsPaid(stamp);
        reading.paid.PaidThrough(stamp);
        if (!isPaid) Pay(row, ex, visitors);
    }
    DB::instance().GetVisitor(ex, visitors);
    StoreVisitsPaid(reading.paid);
    return isAllDue;
}

/// Pays the newest rows that have not settled yet, and keeps which they were, so that they are not paid
/// again when the mark passes them.
void ConnectTables::PayLatestVisits() {
    VisitReading& reading = *visits_;
    const std::int64_t latest = DB::instance().GetUtcTime(false).AddSeconds(kSecondsAheadPaid).ToNumber();
    int ex = 0, visitors = 0;
    for (const cloud::Row& row : reading.newest) {
        const std::int64_t stamp = StampOf(row);
        if (reading.paid.IsPaid(stamp) || stamp > latest) continue;
        if (reading.paid.paidPast.size() >= kMostPaidPast) break;
        reading.paid.paidPast.insert(stamp);
        Pay(row, ex, visitors);
    }
    DB::instance().GetVisitor(ex, visitors);
    StoreVisitsPaid(reading.paid);
}

/// A row that cannot be read is passed over, and not read again.
void ConnectTables::Pay(const cloud::Row& row, int& ex, int& visitors) {
    const std::optional<VisitorInfo> visit = AsVisit(row);
    if (!visit) return;
    AddSaturating(ex, visit->Ex);
    if (visits_->visitors.insert(visit->VisitorName).second) ++visitors;
}

void ConnectTables::StopReadingVisits() {
    if (!visits_ || visits_->isOver) return;
    visits_->isOver = true;
    StoreVisitsPaid(visits_->paid);
    DB::instance().Visitors = StaysOf(std::move(visits_->listed), kStaysListed);
}

void ConnectTables::EndVisitReading() {
    if (!visits_ || visits_->isOver) return;
    StopReadingVisits();
    RunAction(visits_->actFinished);
}

}  // namespace tw
