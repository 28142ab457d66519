#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/json.hpp"

/// A checksum of every value, kept in the same file, so that a value changed by the disk is told from
/// one that the game wrote, even where the changed text still makes sense.
namespace tw::seals {

/// The member of the file that holds them; no value is stored under it.
inline constexpr std::string_view kMember = "~seals";

/// The seals of `members`, except those named in `unsealed`, and a seal of the seals themselves: as a
/// text, which a reader that knows nothing of seals takes for one more value.
std::string Of(const Json::Object& members, const std::set<std::string, std::less<>>& unsealed);

/// The seal of each key, from the text that `Of` made or from the object that builds before it wrote;
/// nothing when they are damaged themselves and so tell nothing.
std::optional<std::map<std::string, std::string, std::less<>>> Read(const Json& stored);

/// Whether `value`, as stored under `key`, is the value that was sealed.
bool Holds(std::string_view seal, std::string_view key, const Json& value);

}  // namespace tw::seals
