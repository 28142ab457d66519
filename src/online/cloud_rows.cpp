/*
 * Converts between the game's records and the service's table rows. Each record type has one
 * ForEachField overload that pairs attribute names with members, and both directions walk it:
 * ToRow moves the members of a copy into a row, ReadRecords fills a fresh record from a row. On
 * reading, texts meant for the screen are made to fit, and a row is dropped if its table's schema
 * finds a fault or IsComplete refuses the record.
 */
#include "online/cloud_rows.hpp"

#include <type_traits>

#include "net/cloud/names.hpp"
#include "net/cloud/table_schema.hpp"
#include "online/peer_limits.hpp"

namespace tw {
namespace {

// Each ForEachField names its record's table, and calls `field(attribute, member)` for every attribute.

void ForEachOwnerField(auto& park, auto field) {
    // The part that both park records share. The strings are the attribute names in the table, so
    // renaming a member must leave them alone. An attribute missing here would be neither written
    // nor read, and its member would keep the default.
    field("ReleaseDate", park.ReleaseDate);
    field("OwnerName", park.OwnerName);
    field("OwnerDisplayName", park.OwnerDisplayName);
    field("OwnerWear", park.OwnerWear);
    field("OwnerTrick", park.OwnerTrick);
    field("OwnerDevice", park.OwnerDevice);
    field("WorkAmount", park.WorkAmount);
}

std::string_view ForEachField(CloudParkPick& park, auto field) {
    ForEachOwnerField(park, field);
    field("Order", park.Order);
    return cloud::table::kParkPick;
}

std::string_view ForEachField(CloudParkNew& park, auto field) {
    // Besides this attribute, only Order in CloudParkPick tells the two park records apart.
    field("Day", park.Day);
    ForEachOwnerField(park, field);
    return cloud::table::kParkNew;
}

std::string_view ForEachField(CloudVisit& visit, auto field) {
    field("OwnerName", visit.OwnerName);
    field("VisitDate", visit.VisitDate);
    field("VisitorName", visit.VisitorName);
    field("VisitorDisplayName", visit.VisitorDisplayName);
    field("VisitorWear", visit.VisitorWear);
    field("VisitorTrick", visit.VisitorTrick);
    field("VisitorParkOpen", visit.VisitorParkOpen);
    field("Ex", visit.Ex);
    return cloud::table::kVisit;
}

std::string_view ForEachField(CloudVideo& video, auto field) {
    field("DayDiv", video.DayDiv);
    field("ReleaseDate", video.ReleaseDate);
    field("MakeDate", video.MakeDate);
    field("UserName", video.UserName);
    field("UserDisplayName", video.UserDisplayName);
    field("Detail", video.Detail);
    field("CustomLevel", video.CustomLevel);
    field("VideoID", video.VideoID);
    return cloud::table::kVideo;
}

std::string_view ForEachField(CloudVideoView& view, auto field) {
    field("OwnerName", view.OwnerName);
    field("ViewDate", view.ViewDate);
    field("ReleaseID", view.ReleaseID);
    field("ViewerName", view.ViewerName);
    field("Good", view.Good);
    return cloud::table::kVideoView;
}

std::string_view ForEachField(CloudErrorReport& report, auto field) {
    field("Version", report.Version);
    field("CreateDate", report.CreateDate);
    field("UserName", report.UserName);
    field("Condition", report.Condition);
    field("StackTrace", report.StackTrace);
    field("GameMode", report.GameMode);
    field("Device", report.Device);
    field("OS", report.OS);
    field("LoginCount", report.LoginCount);
    field("UserDisplayName", report.UserDisplayName);
    return cloud::table::kError;
}

std::string_view ForEachField(CloudCompensation& gift, auto field) {
    field("UserName", gift.UserName);
    field("X", gift.X);
    field("Progress", gift.Progress);
    field("RegisterDate", gift.RegisterDate);
    return cloud::table::kCompensation;
}

/// Whether a well-formed row also has what the screens will use.
template <class Record>
bool IsComplete(const Record& record) {
    // The record type picks its branch at compile time by the members it has: both park records by
    // OwnerWear, visits by VisitorWear, videos by VideoID. Views and gifts have none of these and
    // pass.
    if constexpr (requires { record.OwnerWear; }) {
        return !record.OwnerWear.empty() && !record.OwnerTrick.empty();
    } else if constexpr (requires { record.VisitorWear; }) {
        return !record.VisitorWear.empty() && !record.VisitorTrick.empty();
    } else if constexpr (requires { record.VideoID; }) {
        return cloud::IsVideoIdOf(record.VideoID, record.UserName);
    } else {
        return true;
    }
}

/// A stranger's text that goes on the screen is made one short line, which its label can hold.
std::string AsShown(std::string_view attribute, std::string text) {
    constexpr std::size_t kLongestDetail = 400;
    if (attribute == "Detail") return peer::AsLine(text, kLongestDetail);
    // OwnerDisplayName, VisitorDisplayName and UserDisplayName match the suffix. Identifiers pass
    // unchanged, because altering them would upset comparisons such as IsComplete's check of
    // VideoID against UserName.
    const bool isCaption = attribute.ends_with("DisplayName") || attribute == "MakeDate";
    return isCaption ? peer::AsLine(text, peer::kLongestName) : text;
}

}  // namespace

std::string DayKey(DateTime utc) {
    return utc.Format("yyyyMMdd");
}

template <class Record>
cloud::Row ToRow(const Record& record) {
    cloud::Row row;
    // The copy is needed because ForEachField takes its record by non-const reference, and the
    // values are then moved out of it.
    Record fields = record;
    ForEachField(fields, [&](const char* name, auto& value) { row.Set(name, std::move(value)); });
    return row;
}

template <class Record>
std::vector<Record> ReadRecords(const std::vector<cloud::Row>& rows) {
    std::vector<Record> records;
    for (const cloud::Row& row : rows) {
        Record record;
        const std::string_view table = ForEachField(record, [&]<class T>(const char* name, T& value) {
            if constexpr (std::is_integral_v<T>) {
                value = static_cast<T>(row.Number(name));
            } else {
                value = AsShown(name, row.Text(name));
            }
        });
        // FindSchema needs the table name, which ForEachField returns only after walking the
        // fields, so the row is judged once the record is filled. FaultOf is given the row as it
        // came, not the shortened texts.
        if (!cloud::FindSchema(table)->FaultOf(row) && IsComplete(record))
            records.push_back(std::move(record));
    }
    return records;
}

// The templates are defined in this source file, so other sources can link only against the
// instances listed here. A new record type needs its own lines.
template cloud::Row ToRow(const CloudParkPick&);
template cloud::Row ToRow(const CloudParkNew&);
template cloud::Row ToRow(const CloudVisit&);
template cloud::Row ToRow(const CloudVideo&);
template cloud::Row ToRow(const CloudVideoView&);
template cloud::Row ToRow(const CloudErrorReport&);
template cloud::Row ToRow(const CloudCompensation&);

// CloudErrorReport has no instance here: it can be turned into a row, but not read back.
template std::vector<CloudParkPick> ReadRecords(const std::vector<cloud::Row>&);
template std::vector<CloudParkNew> ReadRecords(const std::vector<cloud::Row>&);
template std::vector<CloudVisit> ReadRecords(const std::vector<cloud::Row>&);
template std::vector<CloudVideo> ReadRecords(const std::vector<cloud::Row>&);
template std::vector<CloudVideoView> ReadRecords(const std::vector<cloud::Row>&);
template std::vector<CloudCompensation> ReadRecords(const std::vector<cloud::Row>&);

}  // namespace tw
