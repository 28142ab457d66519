#include "net/cloud/names.hpp"

#include <algorithm>

#include "engine/platform/text.hpp"

namespace tw::cloud {
namespace {

constexpr std::size_t kMaxNameLength = 96;

bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsNameCharacter(char c) {
    return IsIdCharacter(c) || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '.';
}

}  // namespace

bool IsSafeName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && name.front() != '.' &&
           std::ranges::all_of(name, IsNameCharacter);
}

bool IsUserId(std::string_view text) {
    return text.size() == kUserIdLength && std::ranges::all_of(text, IsIdCharacter);
}

bool IsShortId(std::string_view text) {
    return text.size() == kShortIdLength && std::ranges::all_of(text, IsIdCharacter);
}

std::string ShortId(std::string_view userId) {
    return std::string(userId.substr(0, kShortIdLength));
}

bool IsVideoIdOf(std::string_view id, std::string_view shortId) {
    if (!IsShortId(shortId) || !id.starts_with(std::string(shortId) + "_")) return false;
    const std::string_view releaseId = id.substr(kShortIdLength + 1);
    return IsSafeName(id) && text::ParseInt(releaseId).value_or(-1) >= 0;
}

bool IsIntegerList(std::string_view list, std::size_t count) {
    const auto values = text::ParseInts(list);
    return values && values->size() == count;
}

}  // namespace tw::cloud
