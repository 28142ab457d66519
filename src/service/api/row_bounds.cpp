#include "service/api/row_bounds.hpp"

#include <functional>
#include <optional>
#include <string>

#include "net/cloud/names.hpp"
#include "service/http/message.hpp"

namespace tw::service {
namespace {

using cloud::Row;

// What riding can earn. An award turns the tricks of the interval into at most 5 EX for the score and
// 5 for their number; it falls due at the tenth count of the award clock, and counts are more than 8 s apart.
constexpr std::int64_t kMostExPerAward = 10;
// Ten counts after the last award, so ten gaps of 8 s.
constexpr std::int64_t kLeastMsBetweenAwards = 80'000;
// Entering a park restarts the count but not its clock, so the first award there comes nine gaps later.
constexpr std::int64_t kLeastMsToFirstAward = 72'000;
// A visit is held with 1 EX as the player enters the park.
constexpr std::int64_t kEntryEx = 1;
// Without an earlier visit, a stay of a whole day without pausing the game is more than anyone rides.
constexpr std::int64_t kLongestStayMs = 24 * 3'600'000LL;

// What editing can add. Each edit is a touch on an object or a button, and saving adds the edits that the
// history holds, undone ones included; the generated park and the fix-up for old parks add 5 each.
constexpr std::int64_t kLeastMsPerEdit = 1000;
// Without an earlier release, the park counts as edited day-long since it was generated.
constexpr std::int64_t kMostFirstReleaseWork = 5 + 5 + 24 * 3'600'000LL / kLeastMsPerEdit;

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

/// Awards that can fall due within so long, the first of them at once.
std::int64_t AwardsWithin(std::int64_t ms) {
    return ms / kLeastMsBetweenAwards + 1;
}

}  // namespace

std::optional<BookEntry> RowBounds::Admit(const Caller& caller, const cloud::TableSchema& schema,
                                          const Row& row, std::int64_t nowMs) {
    if (caller.isOperator) return std::nullopt;
    if (schema.name == cloud::table::kVisit) return AdmitVisit(row, nowMs);
    if (schema.name == cloud::table::kVideoView) return AdmitView(row, nowMs);
    if (schema.name == cloud::table::kParkNew) return AdmitRelease(row, nowMs);
    return std::nullopt;
}

bool RowBounds::Count(const BookEntry& entry, Seconds now) {
    if (!entry.held) return storage_.PutRow(entry.row, Replace::None, now);
    return storage_.SwapRow(entry.row, *entry.held, entry.renews);
}

BookEntry RowBounds::AdmitVisit(const Row& visit, std::int64_t nowMs) {
    const std::string owner = visit.Text("OwnerName"), visitor = visit.Text("VisitorName");
    Require(owner != visitor, Status::Forbidden, "A player does not visit their own park");
    const std::int64_t ex = visit.Number("Ex");
    return Next(
        storage_, kVisitsBook, visitor, cloud::kQuarterSeconds, nowMs, [&](const std::optional<Row>& last) {
            // A new stay began after the last visit was written, wherever it was.
            const std::int64_t stayMs = last ? nowMs - last->Number("At") + kLatenessMs : kLongestStayMs;
            const bool isNewStay = ex <= kEntryEx + kMostExPerAward * (stayMs / kLeastMsToFirstAward);
            // The same stay goes on: its visit carries all its EX, so it is held against the stay's first
            // row. The game writes it again only when an award has added to it, so one row cannot be
            // credited over and over.
            const bool goesOn = last && last->Text("Owner") == owner && ex > last->Number("Ex");
            const std::int64_t sinceStartMs = goesOn ? nowMs - last->Number("StayAt") + kLatenessMs : 0;
            const bool isSameStay =
                goesOn && ex <= last->Number("StayEx") + kMostExPerAward * AwardsWithin(sinceStartMs);
            Require(isNewStay || isSameStay, Status::Forbidden, "More EX than riding earns in the time");
            if (isSameStay)
                return Row{{"At", nowMs},
                           {"Owner", owner},
                           {"Ex", ex},
                           {"StayAt", last->Number("StayAt")},
                           {"StayEx", last->Number("StayEx")}};
            return Row{{"At", nowMs}, {"Owner", owner}, {"Ex", ex}, {"StayAt", nowMs}, {"StayEx", ex}};
        });
}

std::optional<BookEntry> RowBounds::AdmitView(const Row& view, std::int64_t nowMs) {
    const std::string owner = view.Text("OwnerName"), viewer = view.Text("ViewerName");
    Require(owner != viewer, Status::Forbidden, "A player does not view their own video");
    const std::int64_t good = view.Number("Good");
    Require(good == 0 || good == 1, Status::BadRequest, "A view is a Good or not");
    if (good == 0) return std::nullopt;
    const Seconds now = nowMs / 1000;
    const std::string video = owner + "_" + std::to_string(view.Number("ReleaseID"));
    const RowKey key{std::string(kGoodsBook), viewer + ":" + video, 0};
    Require(!storage_.GetRow(key, now), Status::Forbidden, "One Good for each video is enough");
    return BookEntry{.row = {key, viewer, now + cloud::kWeekSeconds, cloud::EncodeRow({{"At", nowMs}})}};
}

BookEntry RowBounds::AdmitRelease(const Row& park, std::int64_t nowMs) {
    const std::string owner = park.Text("OwnerName");
    const std::int64_t work = park.Number("WorkAmount");
    return Next(storage_, kReleasesBook, owner, 0, nowMs, [&](const std::optional<Row>& last) {
        RequireWork(work, last, nowMs);
        return Row{{"At", nowMs}, {"WorkAmount", std::max(work, last ? last->Number("WorkAmount") : 0)}};
    });
}

void RowBounds::AdmitFeaturedChange(const Caller& caller, const Row& changes, std::int64_t nowMs) {
    if (caller.isOperator || !changes.Find("WorkAmount")) return;
    // The release that follows it counts the work; the change is only held against the last release.
    const std::optional<std::string> held =
        storage_.GetRow({std::string(kReleasesBook), changes.Text("OwnerName"), 0}, nowMs / 1000);
    RequireWork(changes.Number("WorkAmount"), held ? cloud::DecodeRow(*held) : std::nullopt, nowMs);
}

void RowBounds::RequireWork(std::int64_t work, const std::optional<Row>& last, std::int64_t nowMs) {
    const std::int64_t most =
        last ? last->Number("WorkAmount") + (nowMs - last->Number("At") + kLatenessMs) / kLeastMsPerEdit
             : kMostFirstReleaseWork;
    Require(work <= most, Status::Forbidden, "More work than editing adds in the time");
}

}  // namespace tw::service
