/*
 * Keeps the fixed list of tables and holds rows against it. SchemaOf turns a table's name into its
 * entry, and that entry's Check first looks for the keys and the author, then takes the row's
 * attributes one by one. The type of a value, text or number, picks the HasForm that judges it,
 * and the form listed for the attribute picks the rule. The first failure ends the check with a
 * Refusal.
 */
#include "service/api/table_schema.hpp"

#include <algorithm>
#include <limits>

#include "engine/platform/date_time.hpp"
#include "net/cloud/names.hpp"
#include "service/http/message.hpp"

namespace tw::service {
namespace {

using enum Form;

// The limits on text count bytes, not characters, so a label in a script that takes three bytes a
// character holds 170 of them.
constexpr std::size_t kMaxLabelBytes = 512;
constexpr std::size_t kMaxProseBytes = 16 << 10;
constexpr std::size_t kMaxListBytes = 1024;
constexpr std::size_t kDayDigits = 8;

// clang-format off
const TableSchema kTables[] = {
    {.name = cloud::table::kParkPick, .hashKey = "OwnerName", .author = "OwnerName",
     .attributes = {{"OwnerName", UserId}, {"OwnerDisplayName", Label}, {"OwnerWear", Wear},
                    {"OwnerTrick", Trick}, {"OwnerDevice", Label}, {"WorkAmount", Integer},
                    {"Order", Integer}, {"ReleaseDate", Stamp}}},
    {.name = cloud::table::kParkNew, .hashKey = "Day", .rangeKey = "ReleaseDate", .author = "OwnerName",
     .attributes = {{"Day", Day}, {"ReleaseDate", Stamp}, {"OwnerName", UserId},
                    {"OwnerDisplayName", Label}, {"OwnerWear", Wear}, {"OwnerTrick", Trick},
                    {"OwnerDevice", Label}, {"WorkAmount", Integer}}},
    {.name = cloud::table::kVisit, .hashKey = "OwnerName", .rangeKey = "VisitDate", .author = "VisitorName",
     .readers = Readers::HashKeyOwner, .lifetimeSeconds = cloud::kQuarterSeconds,
     .attributes = {{"OwnerName", UserId}, {"VisitDate", Stamp}, {"VisitorName", UserId},
                    {"VisitorDisplayName", Label}, {"VisitorWear", Wear}, {"VisitorTrick", Trick},
                    {"VisitorParkOpen", Name}, {"Ex", Count}}},
    {.name = cloud::table::kVideo, .hashKey = "DayDiv", .rangeKey = "ReleaseDate", .author = "UserName",
     .lifetimeSeconds = cloud::kWeekSeconds,
     .attributes = {{"DayDiv", Day}, {"ReleaseDate", Stamp}, {"MakeDate", Label}, {"UserName", ShortId},
                    {"UserDisplayName", Label}, {"Detail", Prose}, {"CustomLevel", Integer},
                    {"VideoID", Name}}},
    {.name = cloud::table::kVideoView, .hashKey = "OwnerName", .rangeKey = "ViewDate", .author = "ViewerName",
     .readers = Readers::HashKeyOwner, .lifetimeSeconds = cloud::kWeekSeconds,
     .attributes = {{"OwnerName", ShortId}, {"ViewDate", Stamp}, {"ReleaseID", Count},
                    {"ViewerName", ShortId}, {"Good", Count}}},
    {.name = cloud::table::kError, .hashKey = "Version", .rangeKey = "CreateDate", .author = "UserName",
     .readers = Readers::Nobody, .lifetimeSeconds = cloud::kYearSeconds,
     .attributes = {{"Version", Name}, {"CreateDate", Stamp}, {"UserName", ShortId}, {"Condition", Prose},
                    {"StackTrace", Prose}, {"GameMode", Name}, {"Device", Label}, {"OS", Label},
                    {"LoginCount", Integer}, {"UserDisplayName", Label}}},
    {.name = cloud::table::kCompensation, .hashKey = "UserName", .rangeKey = "X", .author = "UserName",
     .readers = Readers::HashKeyOwner, .lifetimeSeconds = cloud::kYearSeconds,
     .attributes = {{"UserName", ShortId}, {"X", Count}, {"Progress", Integer}, {"RegisterDate", Stamp}}},
};
// clang-format on

bool HasForm(const std::string& text, Form form) {
    switch (form) {
        case UserId: return cloud::IsUserId(text);
        case ShortId: return cloud::IsShortId(text);
        case Day:
            // Only the shape counts here, not the calendar: 20240105 passes, while 2024015 is a
            // digit short and 2024-1-5 has other characters.
            return text.size() == kDayDigits && text.find_first_not_of("0123456789") == std::string::npos;
        case Name: return cloud::IsSafeName(text);
        case Label: return text.size() <= kMaxLabelBytes;
        case Prose: return text.size() <= kMaxProseBytes;
        // The size is tested first, so an overlong list is turned away before it is parsed.
        case Wear: return text.size() <= kMaxListBytes && cloud::IsIntegerList(text, cloud::kWearValues);
        case Trick: return text.size() <= kMaxListBytes && cloud::IsIntegerList(text, cloud::kTrickValues);
        // The forms for numbers end up here, so the text "5" does not pass for an Integer.
        default: return false;
    }
}

// Values arrive with 64 bits but must fit in 32: 2147483648 is neither a Count nor an Integer, and
// -1 is an Integer but no Count. Forms for text fall to the default and fail.
bool HasForm(std::int64_t number, Form form) {
    using Limits = std::numeric_limits<std::int32_t>;
    switch (form) {
        case Stamp: return DateTime::FromNumber(number).has_value();
        case Count: return number >= 0 && number <= Limits::max();
        case Integer: return number >= Limits::min() && number <= Limits::max();
        default: return false;
    }
}

}  // namespace

// Attributes other than the keys and the author may be left out, since only those given are looked
// at. That lets a row of changes pass with just the values it changes, as long as it names its
// keys and author.
void TableSchema::Check(const cloud::Row& row) const {
    for (const std::string_view needed : {hashKey, rangeKey, author}) {
        // An empty name means that the table has no such key, as with the range key of the first
        // table, so there is nothing to demand. Only presence is settled here; the loop below
        // judges the value.
        if (needed.empty() || row.Find(needed)) continue;
        throw Refusal{Status::BadRequest, std::string(needed) + " is missing"};
    }
    for (const cloud::Row::Attribute& given : row.Attributes()) {
        // The expiry is taken before the lookup because the tables do not list it among their
        // attributes. Where rows live for ever this branch is skipped, and the expiry is looked up
        // like any other name.
        if (given.name == cloud::kExpiryAttribute && lifetimeSeconds > 0) {
            Require(row.Number(given.name) > 0, Status::BadRequest, "The expiry is malformed");
            continue;
        }
        const auto known = std::ranges::find(attributes, given.name, &Attribute::name);
        Require(known != attributes.end(), Status::BadRequest, "The table has no such attribute");
        // The lookup must have succeeded before this, as the form is read through its result.
        if (!std::visit([&](const auto& value) { return HasForm(value, known->form); }, given.value)) {
            throw Refusal{Status::BadRequest, std::string(known->name) + " is malformed"};
        }
    }
}

const TableSchema& SchemaOf(std::string_view table) {
    const auto found = std::ranges::find(kTables, table, &TableSchema::name);
    Require(found != std::end(kTables), Status::NotFound, "No such table");
    // The reference points into the constant list, so it stays valid after the call and nothing is
    // copied.
    return *found;
}

}  // namespace tw::service
