#include "net/cloud/featured_parks.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/platform/date_time.hpp"
#include "engine/platform/text.hpp"
#include "net/cloud/names.hpp"

namespace tw::cloud {
namespace {

enum Column { kReleaseDate, kOwner, kDisplayName, kWear, kTrick, kColumns };

std::optional<Row> ParseLine(std::string_view line) {
    std::vector<std::string> cells;
    for (const std::string& cell : text::Split(line, '|')) cells.emplace_back(text::Trim(cell));
    if (cells.size() != kColumns) return std::nullopt;
    const std::int64_t releaseDate = text::ParseInt64(cells[kReleaseDate]).value_or(0);
    if (!DateTime::FromNumber(releaseDate) || !IsUserId(cells[kOwner]) ||
        !IsIntegerList(cells[kWear], kWearValues) || !IsIntegerList(cells[kTrick], kTrickValues)) {
        return std::nullopt;
    }
    return Row{{"ReleaseDate", releaseDate},
               {"OwnerName", cells[kOwner]},
               {"OwnerDisplayName", cells[kDisplayName]},
               {"OwnerWear", cells[kWear]},
               {"OwnerTrick", cells[kTrick]}};
}

}  // namespace

std::vector<Row> ParseFeaturedParks(std::string_view list) {
    std::vector<Row> parks;
    int number = 0;
    for (const std::string& line : text::Split(list, '\n')) {
        ++number;
        if (text::Trim(line).empty() || line.starts_with('#')) continue;
        std::optional<Row> park = ParseLine(line);
        if (!park) throw std::runtime_error(fmt::format("{}:{}: not a park", kFeaturedParksFile, number));
        parks.push_back(std::move(*park));
    }
    return parks;
}

}  // namespace tw::cloud
