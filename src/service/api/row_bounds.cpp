#include "service/api/row_bounds.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/date_time.hpp"
#include "net/cloud/names.hpp"
#include "net/cloud/riding_award.hpp"
#include "service/http/message.hpp"

namespace tw::service {
namespace {

using cloud::Row;

// What riding can earn, as the game awards it.
constexpr std::int64_t kMostExPerAward = cloud::award::kMostExPerAward;
constexpr std::int64_t kLeastMsBetweenAwards = cloud::award::kLeastMsBetweenAwards;
constexpr std::int64_t kLeastMsToFirstAward = cloud::award::kLeastMsToFirstAward;
// A visit is held with this much EX as the player enters the park, and written at once, so that the server
// sees when the stay began.
constexpr std::int64_t kEntryEx = cloud::award::kExForEntering;
// The entering visit may take this much longer on its way than a later one.
constexpr std::int64_t kEntryWayMs = 10'000;
// Going from one park into the next takes the park's loading, and more than this.
constexpr std::int64_t kLeastMsBetweenEntries = 10'000;

// What editing can add. Each edit is a touch on an object or a button, and saving adds the edits that the
// history holds, undone ones included; the generated park and the fix-up for old parks add 5 each.
constexpr std::int64_t kLeastMsPerEdit = 1000;
constexpr std::int64_t kGeneratedWork = 5 + 5;
// At most, a first release counts as edited day-long since the park was generated. An id claimed before
// claims were timed may have that much.
constexpr std::int64_t kMostFirstReleaseWork = kGeneratedWork + 24 * 3'600'000LL / kLeastMsPerEdit;

// The game's clock and the server's differ by the time that a row takes to arrive.
constexpr std::int64_t kLatenessMs = 60'000;

// Each book is a player's own running account, one row kept beside the tables under a name that no request
// can reach. It is replaced only if it still holds what was read, so that of two writers who read the same
// entry only one writes the next, and the other reads again. Its number makes every entry differ.
constexpr std::string_view kVisitsBook = "~visits";
constexpr std::string_view kReleasesBook = "~releases";
constexpr std::string_view kGoodsBook = "~goods";
constexpr std::string_view kNumber = "Number";
// An entry's end is put off a day at a time, so that most entries leave the index of ends as it is.
constexpr std::string_view kUntil = "Until";
constexpr Seconds kRenewSeconds = 86'400;

using Decide = std::function<Row(const std::optional<Row>& last)>;

BookEntry Next(Storage& storage, std::string_view book, const std::string& player, Seconds lifetime,
               std::int64_t nowMs, const Decide& decide) {
    const Seconds now = nowMs / 1000;
    const RowKey key{std::string(book), player, 0};
    std::optional<std::string> held = storage.GetRow(key, now);
    const std::optional<Row> last = held ? cloud::DecodeRow(*held) : std::nullopt;
    Row entry = decide(last);
    entry.Set(kNumber, last ? last->Number(kNumber) + 1 : 0);
    const Seconds until = last ? last->Number(kUntil) : 0;
    const bool renews = lifetime != 0 && until < now + lifetime - kRenewSeconds;
    const Seconds expires = lifetime == 0 ? kNever : renews ? now + lifetime : until;
    if (lifetime != 0) entry.Set(kUntil, expires);
    return {
        .row = {key, player, expires, cloud::EncodeRow(entry)}, .held = std::move(held), .renews = renews};
}

/// The row as it is kept, named by its stay: the owner's list shows a stay's rows as one visit.
Row InStay(const Row& visit, std::int64_t stayAtMs) {
    return Row(visit).Set(cloud::kStayAttribute,
                          DateTime::FromUnixMilliseconds(static_cast<double>(stayAtMs)).ToNumber());
}

/// Awards that can have fallen due so long after entering a park.
std::int64_t AwardsAfterEntering(std::int64_t ms) {
    return ms < kLeastMsToFirstAward ? 0 : 1 + (ms - kLeastMsToFirstAward) / kLeastMsBetweenAwards;
}

}  // namespace

std::optional<BookEntry> RowBounds::Admit(const Caller& caller, const cloud::TableSchema& schema,
                                          const Row& row) {
    if (caller.isOperator) return std::nullopt;
    const std::int64_t nowMs = clock_.Ms();
    if (schema.name == cloud::table::kVisit) return AdmitVisit(row, nowMs);
    if (schema.name == cloud::table::kVideoView) return AdmitView(row, nowMs);
    if (schema.name == cloud::table::kParkNew) return AdmitRelease(row, nowMs);
    return std::nullopt;
}

bool RowBounds::Count(const BookEntry& entry, Seconds now) {
    if (!entry.held) return storage_.PutRow(entry.row, Replace::None, now);
    return storage_.SwapRow(entry.row, *entry.held, entry.renews);
}

// A visitor's book holds their stay: the park's owner, when the server saw the stay begin, how much of the
// game's count of the stay's EX has been paid, and what that paid. The game writes a stay's rows each with
// all its EX; each is kept with only what it adds, so that the owner, who adds up the rows, is paid each EX
// once, however the rows and the owner's logins fall.
BookEntry RowBounds::AdmitVisit(const Row& visit, std::int64_t nowMs) {
    const std::string owner = visit.Text("OwnerName"), visitor = visit.Text("VisitorName");
    Require(owner != visitor, Status::Forbidden, "A player does not visit their own park");
    const std::int64_t ex = visit.Number("Ex");
    std::optional<Row> kept;
    bool keepsNothing = false;
    BookEntry entry = Next(
        storage_, kVisitsBook, visitor, cloud::kQuarterSeconds, nowMs, [&](const std::optional<Row>& last) {
            kept.reset();
            keepsNothing = false;
            // A stay that begins here pays for entering, unless it follows the last at once.
            const bool paysEntering = !last || nowMs - last->Number("StayAt") >= kLeastMsBetweenEntries;
            if (ex == kEntryEx) {
                keepsNothing = !paysEntering;
                if (!keepsNothing) kept = InStay(visit, nowMs);
                return Row{{"Owner", owner}, {"Ex", ex}, {"Paid", ex}, {"StayAt", nowMs}};
            }
            // A visitor rides in one park at a time, so only the stay that began last goes on.
            if (!last || last->Text("Owner") != owner) {
                // The entering visit was lost on its way: the stay begins where the server sees it, and
                // pays for entering. The EX that the game counted before that is not paid.
                const std::int64_t paid = paysEntering ? std::min(ex, kEntryEx) : 0;
                keepsNothing = paid <= 0;
                if (!keepsNothing) kept = InStay(visit, nowMs).Set("Ex", paid);
                return Row{{"Owner", owner}, {"Ex", ex}, {"Paid", paid}, {"StayAt", nowMs}, {"Unseen", 1}};
            }
            const std::int64_t rodeMs = nowMs - last->Number("StayAt") + kEntryWayMs;
            const std::int64_t most = kEntryEx + kMostExPerAward * AwardsAfterEntering(rodeMs);
            const bool unseen = last->Number("Unseen") == 1;
            Require(unseen || ex <= most, Status::Forbidden, "More EX than riding earns in the time");
            const std::int64_t counted = last->Number("Ex");
            // Books written before they kept what was paid paid all they counted.
            const std::int64_t paidBefore = last->Find("Paid") ? last->Number("Paid") : counted;
            // A stay that began unseen is paid what riding earns after the server saw it.
            const std::int64_t adds = std::min(ex - counted, most - paidBefore);
            // A write that a later one of the same stay overtook, or that riding has not earned yet.
            keepsNothing = adds <= 0;
            if (keepsNothing) return *last;
            kept = InStay(visit, last->Number("StayAt")).Set("Ex", adds);
            Row next{{"Owner", owner},
                     {"Ex", counted + adds},
                     {"Paid", paidBefore + adds},
                     {"StayAt", last->Number("StayAt")}};
            if (unseen) next.Set("Unseen", 1);
            return next;
        });
    entry.keptInstead = std::move(kept);
    entry.keepsNothing = keepsNothing;
    return entry;
}

std::optional<BookEntry> RowBounds::AdmitView(const Row& view, std::int64_t nowMs) {
    const std::string owner = view.Text("OwnerName"), viewer = view.Text("ViewerName");
    Require(owner != viewer, Status::Forbidden, "A player does not view their own video");
    const std::int64_t good = view.Number("Good");
    Require(good == 0 || good == 1, Status::BadRequest, "A view is a Good or not");
    if (good == 0) return std::nullopt;
    const Seconds now = nowMs / 1000;
    const std::string video = owner + "_" + std::to_string(view.Number("ReleaseID"));
    Require(storage_.IsNamed(cloud::bucket::kJsonVideo, "vj_" + video + ".json", now), Status::NotFound,
            "No such video is published");
    const RowKey key{std::string(kGoodsBook), viewer + ":" + video, 0};
    Require(!storage_.GetRow(key, now), Status::Forbidden, "One Good for each video is enough");
    return BookEntry{.row = {key, viewer, now + cloud::kWeekSeconds, cloud::EncodeRow({{"At", nowMs}})}};
}

BookEntry RowBounds::AdmitRelease(const Row& park, std::int64_t nowMs) {
    const std::string owner = park.Text("OwnerName");
    const std::int64_t work = park.Number("WorkAmount");
    return Next(storage_, kReleasesBook, owner, 0, nowMs, [&](const std::optional<Row>& last) {
        RequireWork(owner, work, last, nowMs);
        return Row{{"At", nowMs}, {"WorkAmount", std::max(work, last ? last->Number("WorkAmount") : 0)}};
    });
}

void RowBounds::AdmitFeaturedChange(const Caller& caller, const Row& changes) {
    if (caller.isOperator || !changes.Find("WorkAmount")) return;
    const std::int64_t nowMs = clock_.Ms();
    // The release that follows it counts the work; the change is only held against the last release.
    const std::string owner = changes.Text("OwnerName");
    const std::optional<std::string> held =
        storage_.GetRow({std::string(kReleasesBook), owner, 0}, nowMs / 1000);
    RequireWork(owner, changes.Number("WorkAmount"), held ? cloud::DecodeRow(*held) : std::nullopt, nowMs);
}

void RowBounds::RequireWork(const std::string& owner, std::int64_t work, const std::optional<Row>& last,
                            std::int64_t nowMs) {
    const auto editedSince = [&](std::int64_t sinceMs) {
        return (nowMs - sinceMs + kLatenessMs) / kLeastMsPerEdit;
    };
    // Nobody edits with an id before it is claimed, and the server keeps the time of the claim.
    const std::optional<std::int64_t> claimed = storage_.ClaimedAt(cloud::ShortId(owner));
    const std::int64_t most = last ? last->Number("WorkAmount") + editedSince(last->Number("At"))
                              : claimed
                                  ? std::min(kMostFirstReleaseWork, kGeneratedWork + editedSince(*claimed))
                                  : kMostFirstReleaseWork;
    Require(work <= most, Status::Forbidden, "More work than editing adds in the time");
}

}  // namespace tw::service
