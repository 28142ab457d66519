#pragma once

#include <vector>

#include "engine/platform/date_time.hpp"
#include "net/cloud/row.hpp"
#include "online/cloud_records.hpp"

/// The game's records as rows of the service's tables, and back.
namespace tw {

template <class Record>
cloud::Row ToRow(const Record& record);

/// Rows come from strangers: one that is malformed is left out.
template <class Record>
std::vector<Record> ReadRecords(const std::vector<cloud::Row>& rows);

/// The hash key under which the parks and videos of that moment's day are listed.
std::string DayKey(DateTime utc);

/// A featured park as a new one, or the other way round.
template <class To, class From>
To SameParkAs(const From& from) {
    To park;
    park.OwnerName = from.OwnerName;
    park.OwnerDisplayName = from.OwnerDisplayName;
    park.OwnerWear = from.OwnerWear;
    park.OwnerTrick = from.OwnerTrick;
    park.OwnerDevice = from.OwnerDevice;
    park.WorkAmount = from.WorkAmount;
    park.ReleaseDate = from.ReleaseDate;
    return park;
}

}  // namespace tw
