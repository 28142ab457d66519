#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

/// The text of the file of preferences: what it holds, and how far the disk left it as it was written.
namespace tw::preference_file {

using Value = std::variant<std::string, int, float>;
using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

/// The values of a file, and those whose seals they do not match.
struct Reading {
    Values values;
    /// Sealed, and changed or missing: a member that the disk cut off or spoilt is among them.
    Keys broken;
    /// Covered by no seal, in a file that has them.
    Keys strays;
    /// Whether its seals were read, so that `broken` and `strays` tell what the disk changed.
    bool isSealed = false;
    /// Whether the file as a whole still made sense. Else only the members that are whole were taken.
    bool isWhole = true;
    /// Whether it is as this build writes it. A file of an older build is written anew.
    bool isCurrentForm = false;
    /// Whether a build that seals nothing wrote it: it holds no seals, or carries this build's along
    /// among its values.
    bool isWithoutSeals = false;

    /// Whether the disk left the whole of it as it was written, as far as can be told.
    bool IsSound() const { return isWhole && broken.empty() && strays.empty(); }
    /// Whether it holds a value under `key` that the disk left as it was written.
    bool HoldsSoundly(std::string_view key) const;
    std::optional<Value> At(std::string_view key) const;
};

/// Takes each member that is whole, line by line where the file as a whole no longer makes sense, as
/// when the disk cut it short or spoilt a quote or a comma. Throws JsonError when no member is left.
Reading Read(const std::string& text);

/// The text of the file, each value sealed but those in `unsealed`. The seals come first, so that a
/// file cut short keeps them for the members before the cut.
std::string Write(const Values& values, const Keys& unsealed);

}  // namespace tw::preference_file
