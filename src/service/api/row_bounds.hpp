#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/cloud/row.hpp"
#include "net/cloud/table_schema.hpp"
#include "service/api/caller.hpp"
#include "service/api/forward_clock.hpp"
#include "service/storage/storage.hpp"

namespace tw::service {

/// What a row adds to its writer's book, written with the row. `held` is what the book held when it was
/// read, none for a new book; `renews` puts off when the book ends.
struct BookEntry {
    StoredRow row;
    std::optional<std::string> held;
    bool renews = true;
    /// What is kept of the row when that is not the row as it came: a visit keeps only the EX that it adds
    /// to its stay.
    std::optional<cloud::Row> keptInstead;
    /// The row adds nothing, so nothing is kept of it; its book still counts it.
    bool keepsNothing = false;
};

/// Holds what a player's row claims against what playing could have produced: no visit of one's own park,
/// no more EX in a stay than riding earns between the server's sight of its beginning and of this row, one
/// Good for each published video and viewer, and no more editing work than the time since the last release,
/// or since the id was claimed, allows. The operator is not asked. All times are the server's own.
class RowBounds {
public:
    RowBounds(Storage& storage, ForwardClock& clock) : storage_(storage), clock_(clock) {}

    /// Throws a Refusal at a row that no honest game writes. A row that passes comes with what it adds to
    /// its writer's book, so that the next one is held against it.
    std::optional<BookEntry> Admit(const Caller& caller, const cloud::TableSchema& schema,
                                   const cloud::Row& row);

    /// A featured owner's change of their entry claims no more work than their next release may.
    void AdmitFeaturedChange(const Caller& caller, const cloud::Row& changes);

    /// False when another row was counted since the book was read: then the row is admitted again.
    bool Count(const BookEntry& entry, Seconds now);

private:
    BookEntry AdmitVisit(const cloud::Row& visit, std::int64_t nowMs);
    std::optional<BookEntry> AdmitView(const cloud::Row& view, std::int64_t nowMs);
    BookEntry AdmitRelease(const cloud::Row& park, std::int64_t nowMs);
    void RequireWork(const std::string& owner, std::int64_t work, const std::optional<cloud::Row>& last,
                     std::int64_t nowMs);

    Storage& storage_;
    ForwardClock& clock_;
};

}  // namespace tw::service
