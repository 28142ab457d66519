#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/cloud/table_schema.hpp"
#include "service/api/caller.hpp"
#include "service/api/day_shares.hpp"
#include "service/api/row_bounds.hpp"
#include "service/storage/storage.hpp"

namespace tw::service {

/// The seven tables, and who may do what with them. Whatever is not allowed throws a Refusal.
class Tables {
public:
    static constexpr int kMaxPageRows = 1000;

    Tables(Storage& storage, ForwardClock& clock, DayShareBook& shares)
        : storage_(storage), clock_(clock), bounds_(storage, clock), shares_(shares) {}

    /// A player's row that is dated in the future, or a visit dated long before, is kept under the present
    /// time. It takes from the day's shares of its writer and their address block. Returns when it ends.
    Seconds Put(const Caller& caller, std::string_view table, const cloud::Row& row, std::int64_t nowMs);

    /// Only featured parks are updated: their owners keep them current, the operator decides which exist.
    void Update(const Caller& caller, std::string_view table, const cloud::Row& changes, Seconds now);

    /// The encoded rows of one hash key whose range key is greater than `after.range`: the greatest first,
    /// or the ones nearest it, smallest first, which of visits are only the settled ones.
    std::vector<std::string> Query(const Caller& caller, const RowKey& after, int limit, Seconds now,
                                   Order order = Order::NewestFirst);

    /// The encoded rows that the caller may read.
    std::vector<std::string> Scan(const Caller& caller, std::string_view table, Seconds now);

    /// Adds one of the operator's rows, unless the table has it already.
    void Seed(std::string_view table, const cloud::Row& row, Seconds now);

private:
    /// Not refused, because a device with a fast clock means no harm. It takes the first free millisecond.
    void PutDatedNow(const cloud::TableSchema& schema, cloud::Row row, std::int64_t datedMs, Seconds now);
    void CheckPlayersRow(const Caller& caller, const cloud::TableSchema& schema, const cloud::Row& row,
                         Seconds now);
    void CheckPlayersGiftRow(const cloud::Row& row, Seconds now);
    std::vector<std::string> GiftsOf(const Caller& caller, Seconds now);

    Storage& storage_;
    ForwardClock& clock_;  ///< What rows are dated by, where the service dates them.
    RowBounds bounds_;
    DayShareBook& shares_;
};

}  // namespace tw::service
