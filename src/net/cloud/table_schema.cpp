#include "net/cloud/table_schema.hpp"

#include <algorithm>
#include <limits>

#include "engine/platform/date_time.hpp"
#include "net/cloud/names.hpp"

namespace tw::cloud {
namespace {

using enum Form;

constexpr std::size_t kMaxLabelBytes = 512;
constexpr std::size_t kMaxProseBytes = 16 << 10;
constexpr std::size_t kMaxListBytes = 1024;
constexpr std::size_t kDayDigits = 8;

// clang-format off
const TableSchema kTables[] = {
    {.name = table::kParkPick, .hashKey = "OwnerName", .author = "OwnerName",
     .attributes = {{"OwnerName", FullName}, {"OwnerDisplayName", Label}, {"OwnerWear", Wear},
                    {"OwnerTrick", Trick}, {"OwnerDevice", Label}, {"WorkAmount", Integer},
                    {"Order", Integer}, {"ReleaseDate", Stamp}}},
    {.name = table::kParkNew, .hashKey = "Day", .rangeKey = "ReleaseDate", .author = "OwnerName",
     .attributes = {{"Day", Day}, {"ReleaseDate", Stamp}, {"OwnerName", FullName},
                    {"OwnerDisplayName", Label}, {"OwnerWear", Wear}, {"OwnerTrick", Trick},
                    {"OwnerDevice", Label}, {"WorkAmount", Integer}}},
    {.name = table::kVisit, .hashKey = "OwnerName", .rangeKey = "VisitDate", .author = "VisitorName",
     .readers = Readers::HashKeyOwner, .lifetimeSeconds = kQuarterSeconds,
     .attributes = {{"OwnerName", FullName}, {"VisitDate", Stamp}, {"VisitorName", FullName},
                    {"VisitorDisplayName", Label}, {"VisitorWear", Wear}, {"VisitorTrick", Trick},
                    {"VisitorParkOpen", Name}, {"Ex", Count}, {kStayAttribute, Stamp}}},
    {.name = table::kVideo, .hashKey = "DayDiv", .rangeKey = "ReleaseDate", .author = "UserName",
     .lifetimeSeconds = kWeekSeconds,
     .attributes = {{"DayDiv", Day}, {"ReleaseDate", Stamp}, {"MakeDate", Label}, {"UserName", ShortName},
                    {"UserDisplayName", Label}, {"Detail", Prose}, {"CustomLevel", Integer},
                    {"VideoID", Name}}},
    {.name = table::kVideoView, .hashKey = "OwnerName", .rangeKey = "ViewDate", .author = "ViewerName",
     .readers = Readers::HashKeyOwner, .lifetimeSeconds = kWeekSeconds,
     .attributes = {{"OwnerName", ShortName}, {"ViewDate", Stamp}, {"ReleaseID", Count},
                    {"ViewerName", ShortName}, {"Good", Count}}},
    {.name = table::kError, .hashKey = "Version", .rangeKey = "CreateDate", .author = "UserName",
     .readers = Readers::Nobody, .lifetimeSeconds = kYearSeconds,
     .attributes = {{"Version", Name}, {"CreateDate", Stamp}, {"UserName", ShortName}, {"Condition", Prose},
                    {"StackTrace", Prose}, {"GameMode", Name}, {"Device", Label}, {"OS", Label},
                    {"LoginCount", Integer}, {"UserDisplayName", Label}}},
    {.name = table::kCompensation, .hashKey = "UserName", .rangeKey = "X", .author = "UserName",
     .readers = Readers::HashKeyOwner, .lifetimeSeconds = kYearSeconds,
     .attributes = {{"UserName", ShortName}, {"X", Count}, {"Progress", Integer}, {"RegisterDate", Stamp}}},
};
// clang-format on

bool HasForm(const std::string& text, Form form) {
    switch (form) {
        case FullName: return IsUserId(text);
        case ShortName: return IsShortId(text);
        case Day:
            return text.size() == kDayDigits && text.find_first_not_of("0123456789") == std::string::npos;
        case Name: return IsSafeName(text);
        case Label: return text.size() <= kMaxLabelBytes;
        case Prose: return text.size() <= kMaxProseBytes;
        case Wear: return text.size() <= kMaxListBytes && IsIntegerList(text, kWearValues);
        case Trick: return text.size() <= kMaxListBytes && IsIntegerList(text, kTrickValues);
        default: return false;
    }
}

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

std::optional<std::string> TableSchema::FaultOf(const Row& row) const {
    for (const std::string_view needed : {hashKey, rangeKey, author}) {
        if (!needed.empty() && !row.Find(needed)) return std::string(needed) + " is missing";
    }
    for (const Attribute& attribute : attributes) {
        const Row::Value* given = row.Find(attribute.name);
        if (given && !std::visit([&](const auto& value) { return HasForm(value, attribute.form); }, *given)) {
            return std::string(attribute.name) + " is malformed";
        }
    }
    if (row.Find(kExpiryAttribute) && row.Number(kExpiryAttribute) <= 0) return "The expiry is malformed";
    return std::nullopt;
}

bool TableSchema::Has(std::string_view attribute) const {
    if (attribute == kExpiryAttribute) return lifetimeSeconds > 0;
    return std::ranges::find(attributes, attribute, &Attribute::name) != attributes.end();
}

const TableSchema* FindSchema(std::string_view table) {
    const auto found = std::ranges::find(kTables, table, &TableSchema::name);
    return found == std::end(kTables) ? nullptr : found;
}

}  // namespace tw::cloud
