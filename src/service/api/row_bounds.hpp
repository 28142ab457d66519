#pragma once

#include <cstdint>

#include "net/cloud/row.hpp"
#include "net/cloud/table_schema.hpp"
#include "service/api/caller.hpp"
#include "service/storage/storage.hpp"

namespace tw::service {

/// Holds what a player's row claims against what playing could have produced: no visit of one's own park,
/// no more EX than riding earns in the time since one's last visit, one Good for each video and viewer, and
/// no more editing work than the time since the last release allows. The operator is not asked.
class RowBounds {
public:
    explicit RowBounds(Storage& storage) : storage_(storage) {}

    /// Throws a Refusal at a row that no honest game writes. A row that passes is counted, so that the
    /// next one is held against it.
    void Admit(const Caller& caller, const cloud::TableSchema& schema, const cloud::Row& row,
               std::int64_t nowMs);

private:
    void AdmitVisit(const cloud::Row& visit, std::int64_t nowMs);
    void AdmitView(const cloud::Row& view, std::int64_t nowMs);
    void AdmitRelease(const cloud::Row& park, std::int64_t nowMs);

    Storage& storage_;
};

}  // namespace tw::service
