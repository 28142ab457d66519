#pragma once

#include <string_view>
#include <vector>

#include "net/cloud/row.hpp"

namespace tw::cloud {

/// Where the operator's data lies under the data folder, and the list of featured parks in it.
inline constexpr std::string_view kOperatorFolder = "operator";
inline constexpr std::string_view kFeaturedParksFile = "featured_parks.txt";

/// Reads the list of featured parks as rows of "ParkPick", in display order. A line is
/// `release time | owner's id | display name | look | tricks`; "#" starts a comment line.
/// Throws std::runtime_error, naming the line, when one is malformed.
std::vector<Row> ParseFeaturedParks(std::string_view list);

}  // namespace tw::cloud
