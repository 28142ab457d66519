#pragma once

#include <set>
#include <string>
#include <string_view>

/// What the player calls the saved fields, for telling which of them a damaged save gave back.
namespace tw::saved {

/// The things that `keys` hold, each named once in the player's language, joined by commas and broken
/// into lines that a dialog shows whole.
std::string ContentsOf(const std::set<std::string, std::less<>>& keys);

}  // namespace tw::saved
