#include "service/api/tables.hpp"

#include <algorithm>

#include "engine/platform/date_time.hpp"
#include "net/cloud/names.hpp"
#include "net/cloud/table_schema.hpp"
#include "service/api/day_shares.hpp"
#include "service/http/message.hpp"

namespace tw::service {
namespace {

using cloud::Readers;
using cloud::Row;
using cloud::TableSchema;

constexpr int kRedatingAttempts = 20;
/// Of rival writes by one player, one is counted at each attempt.
constexpr int kCountingAttempts = 8;
constexpr const char* kKeyTaken = "Another player's row has this key";

const TableSchema& SchemaOf(std::string_view table) {
    const TableSchema* schema = cloud::FindSchema(table);
    Require(schema != nullptr, Status::NotFound, "No such table");
    return *schema;
}

void CheckForm(const TableSchema& schema, const Row& row) {
    if (const auto fault = schema.FaultOf(row)) throw Refusal{Status::BadRequest, *fault};
    for (const Row::Attribute& attribute : row.Attributes()) {
        Require(schema.Has(attribute.name), Status::BadRequest, "The table has no such attribute");
    }
}

RowKey KeyOf(const TableSchema& schema, const Row& row) {
    return {std::string(schema.name), row.Text(schema.hashKey), row.Number(schema.rangeKey)};
}

Seconds ExpiryOf(const TableSchema& schema, const Row& row, Seconds now) {
    if (schema.lifetimeSeconds == 0) return kNever;
    const Seconds latest = now + schema.lifetimeSeconds;
    return row.Find(cloud::kExpiryAttribute) ? std::min(row.Number(cloud::kExpiryAttribute), latest) : latest;
}

StoredRow ToStored(const TableSchema& schema, const Row& row, Seconds now) {
    return {KeyOf(schema, row), row.Text(schema.author), ExpiryOf(schema, row, now), cloud::EncodeRow(row)};
}

std::int64_t StampOf(std::int64_t unixMs) {
    return DateTime::FromUnixMilliseconds(static_cast<double>(unixMs)).ToNumber();
}

/// Such a row would head its list, and count as new at every reading, until its time had come.
/// The one range key that is not a time stamp is an amount, and far smaller than any.
bool IsDatedAhead(const TableSchema& schema, const Row& row, std::int64_t nowMs) {
    return row.Number(schema.rangeKey) > StampOf(nowMs);
}

/// An owner who has read the visits up to a time is not paid for one dated before it that comes after: a
/// visit may be dated only a little before it is put.
bool IsDatedLongBefore(const TableSchema& schema, const Row& row, std::int64_t putMs) {
    return schema.name == cloud::table::kVisit &&
           row.Number(schema.rangeKey) < StampOf(putMs - cloud::kMostVisitLagMs);
}

std::int64_t ProgressOf(const std::string& encodedGift) {
    return cloud::DecodeRow(encodedGift).value().Number("Progress");
}

}  // namespace

Seconds Tables::Put(const Caller& caller, std::string_view table, const Row& row, std::int64_t nowMs) {
    const Seconds now = nowMs / 1000;
    const TableSchema& schema = SchemaOf(table);
    CheckForm(schema, row);
    if (!caller.isOperator) CheckPlayersRow(caller, schema, row, now);
    const auto put = [&](const Row& kept) {
        // Dated by the time that the bounds go by, read as the row is put, after whatever it waited for: it
        // never goes back, so neither does the date of a row that comes later, whatever the system's clock.
        const std::int64_t putMs = clock_.Ms();
        if (!caller.isOperator &&
            (IsDatedAhead(schema, kept, putMs) || IsDatedLongBefore(schema, kept, putMs))) {
            PutDatedNow(schema, kept, putMs, now);
        } else {
            const Replace replace = caller.isOperator ? Replace::Any : Replace::SameAuthor;
            Require(storage_.PutRow(ToStored(schema, kept, now), replace, now), Status::Conflict, kKeyTaken);
        }
    };
    for (int attempt = 0; attempt < kCountingAttempts; ++attempt) {
        // The book is read before the writers' turn, which is then held for as little as can be.
        const std::optional<BookEntry> entry = bounds_.Admit(caller, schema, row);
        const Row& kept = entry && entry->keptInstead ? *entry->keptInstead : row;
        const bool keeps = !entry || !entry->keepsNothing;
        bool isCounted = true;
        // The day's share is taken first, and given back unless the row is kept.
        DayShareBook::Taken share;
        if (keeps) {
            share = shares_.Take(caller, DayShare::Rows,
                                 static_cast<std::int64_t>(cloud::EncodeRow(kept).size()), now);
        }
        // What the row is held against is counted only if the row is kept.
        storage_.Together([&] {
            if (entry) isCounted = bounds_.Count(*entry, now);
            if (isCounted && keeps) put(kept);
        });
        if (isCounted) {
            share.Keep();
            return ExpiryOf(schema, row, now);
        }
    }
    throw Refusal{Status::Conflict, "Too many writes at once"};
}

void Tables::PutDatedNow(const TableSchema& schema, Row row, std::int64_t datedMs, Seconds now) {
    for (int attempt = 0; attempt < kRedatingAttempts; ++attempt) {
        row.Set(schema.rangeKey, StampOf(datedMs + attempt));
        if (storage_.PutRow(ToStored(schema, row, now), Replace::None, now)) return;
    }
    throw Refusal{Status::Conflict, kKeyTaken};
}

void Tables::Update(const Caller& caller, std::string_view table, const Row& changes, Seconds now) {
    const TableSchema& schema = SchemaOf(table);
    Require(table == cloud::table::kParkPick, Status::MethodNotAllowed, "These rows are put whole");
    CheckForm(schema, changes);
    Require(caller.isOperator || (caller.Is(changes.Text(schema.author)) && !changes.Find("Order")),
            Status::Forbidden, "Only the operator may change this");
    const std::optional<std::string> held = storage_.GetRow(KeyOf(schema, changes), now);
    Require(held.has_value(), Status::NotFound, "This park is not featured");
    bounds_.AdmitFeaturedChange(caller, changes);

    Row row = cloud::DecodeRow(*held).value();
    for (const auto& [name, value] : changes.Attributes()) row.Set(name, value);
    storage_.PutRow(ToStored(schema, row, now), Replace::Any, now);
}

std::vector<std::string> Tables::Query(const Caller& caller, const RowKey& after, int limit, Seconds now,
                                       Order order) {
    const Readers readers = SchemaOf(after.table).readers;
    Require(caller.isOperator || readers == Readers::Everyone ||
                (readers == Readers::HashKeyOwner && caller.Is(after.hash)),
            Status::Forbidden, "These rows are not yours to read");
    // Oldest first, a reader pages on from the last row that it read, so it is given only settled visits.
    const std::optional<std::int64_t> through =
        order == Order::OldestFirst && after.table == cloud::table::kVisit
            ? std::optional(StampOf(clock_.Ms() - cloud::kVisitSettleMs))
            : std::nullopt;
    return storage_.RowsAfter(after, limit, now, order, through);
}

std::vector<std::string> Tables::Scan(const Caller& caller, std::string_view table, Seconds now) {
    if (caller.isOperator || SchemaOf(table).readers == Readers::Everyone) {
        return storage_.ScanRows(SchemaOf(table).name, kMaxPageRows, now);
    }
    Require(table == cloud::table::kCompensation, Status::Forbidden, "These rows are not yours to read");
    return GiftsOf(caller, now);
}

void Tables::Seed(std::string_view table, const Row& row, Seconds now) {
    storage_.PutRow(ToStored(SchemaOf(table), row, now), Replace::None, now);
}

void Tables::CheckPlayersRow(const Caller& caller, const TableSchema& schema, const Row& row, Seconds now) {
    const std::string author = row.Text(schema.author);
    Require(caller.Is(author), Status::Forbidden, "The row names another player as its author");
    Require(schema.name != cloud::table::kParkPick, Status::Forbidden, "Only the operator features parks");
    if (schema.name == cloud::table::kVideo) {
        Require(cloud::IsVideoIdOf(row.Text("VideoID"), author), Status::Forbidden, "The video is not yours");
    }
    if (schema.name == cloud::table::kCompensation) CheckPlayersGiftRow(row, now);
}

void Tables::CheckPlayersGiftRow(const Row& row, Seconds now) {
    const std::optional<std::string> held =
        storage_.GetRow(KeyOf(SchemaOf(cloud::table::kCompensation), row), now);
    const bool isGranted = held && ProgressOf(*held) != cloud::gift::kRegistered;
    const std::int64_t progress = row.Number("Progress");
    const bool receives = progress == cloud::gift::kReceived && isGranted;
    const bool registers = progress == cloud::gift::kRegistered && !isGranted && row.Number("X") == 0;
    Require(receives || registers, Status::Forbidden, "Only the operator grants gifts");
}

std::vector<std::string> Tables::GiftsOf(const Caller& caller, Seconds now) {
    const RowKey all{std::string(cloud::table::kCompensation), cloud::ShortId(caller.userId), -1};
    std::vector<std::string> gifts = storage_.RowsAfter(all, kMaxPageRows, now);
    // The game looks at a player's first row only, so an old gift must not hide a new one.
    std::ranges::stable_partition(gifts, cloud::gift::IsWaiting, ProgressOf);
    return gifts;
}

}  // namespace tw::service
