#include "engine/platform/preference_file.hpp"

#include <cmath>
#include <limits>

#include "engine/platform/json.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/preference_seals.hpp"
#include "engine/platform/text.hpp"

namespace tw::preference_file {
namespace {

Json AsJson(const Value& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

/// The value of a member, or nothing for one of a kind that the store never writes.
std::optional<Value> ValueOf(const Json& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsInteger()) {
        const std::int64_t number = value.AsInt64();
        if (!std::in_range<int>(number)) return std::nullopt;
        return static_cast<int>(number);
    }
    // JSON writes a number that is not finite as null.
    if (value.IsNull()) return std::numeric_limits<float>::quiet_NaN();
    if (value.IsNumber()) return static_cast<float>(value.AsDouble());
    return std::nullopt;
}

/// Each member is on a line of its own, indented by two: those lines that still make sense, in their
/// order. The lines of an object within, as the seals once were, are not members. A line counts only
/// where it ends as a member does, with a comma or before the closing brace: a number cut short, or
/// broken in two by a newline, still reads as a number.
Json::Object WholeMembers(const std::string& text) {
    Json::Object members;
    const std::vector<std::string> lines = text::Split(text, '\n');
    for (std::size_t at = 0; at + 1 < lines.size(); ++at) {
        std::string_view line = lines[at];
        if (line.starts_with("   ")) continue;
        line = text::Trim(line);
        const bool isLast = text::Trim(lines[at + 1]) == "}";
        if (line.ends_with(',')) {
            line.remove_suffix(1);
        } else if (!isLast) {
            continue;
        }
        if (line.empty() || line == "{" || line == "}") continue;
        try {
            const Json member = Json::Parse("{" + std::string(line) + "}");
            for (const auto& each : member.Members()) members.push_back(each);
        } catch (const JsonError&) {
        }
    }
    return members;
}

}  // namespace

bool Reading::HoldsSoundly(std::string_view key) const {
    return values.contains(key) && !broken.contains(key) && !strays.contains(key);
}

std::optional<Value> Reading::At(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

Reading Read(const std::string& text) {
    Reading reading;
    Json::Object members;
    try {
        const Json stored = Json::Parse(text);
        if (!stored.IsObject()) throw JsonError("Expected an object in JSON");
        members = stored.Members();
    } catch (const JsonError&) {
        members = WholeMembers(text);
        reading.isWhole = false;
        if (members.empty()) throw;
    }
    const Json* sealed = nullptr;
    bool isSealFirst = false;
    for (const auto& [key, value] : members) {
        if (key == seals::kMember) {
            sealed = &value;
            isSealFirst = &value == &members.front().second;
        } else if (const auto held = ValueOf(value)) {
            reading.values[key] = *held;
        } else {
            reading.isWhole = false;
        }
    }
    if (reading.values.empty() && !reading.isWhole) throw JsonError("No value of the save can be read");
    // A file of a build that sealed nothing is taken as it is. Such a build keeps the text of the seals
    // among the values, last, and writes the values that it changed beside them without a seal.
    const bool isCarriedAlong = sealed && sealed->IsString() && !isSealFirst;
    reading.isWithoutSeals = !sealed || isCarriedAlong;
    if (reading.isWithoutSeals) return reading;
    reading.isCurrentForm = sealed->IsString();
    const auto sealOf = seals::Read(*sealed);
    if (!sealOf) {
        log::Warning("The seals of the saved values are damaged. The values are taken as they are");
        return reading;
    }
    reading.isSealed = true;
    for (const auto& [key, seal] : *sealOf) {
        const auto value = reading.At(key);
        if (!value || !seals::Holds(seal, key, AsJson(*value))) reading.broken.insert(key);
    }
    for (const auto& [key, value] : reading.values) {
        if (!sealOf->contains(key)) reading.strays.insert(key);
    }
    return reading;
}

std::string Write(const Values& values, const Keys& unsealed) {
    Json::Object members;
    for (const auto& [key, value] : values) members.emplace_back(key, AsJson(value));
    members.insert(members.begin(), {std::string(seals::kMember), Json(seals::Of(members, unsealed))});
    return Json(std::move(members)).DumpIndented() + "\n";
}

}  // namespace tw::preference_file
