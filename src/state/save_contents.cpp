/*
 * Turns the keys of saved fields into names a player knows, ready for a dialog. Each key is looked
 * up in one table, and the positions found are gathered in a set, so several keys of one kind give
 * one name and the names keep the table's order. They are then joined into lines measured by their
 * width on screen, not by bytes.
 */
#include "state/save_contents.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "state/language.hpp"

namespace tw::saved {
namespace {

struct Contents {
    std::string_view japanese, english;
    std::array<std::string_view, 6> keys;
};

/// In the order in which they are named. The last takes every field that no other names.
constexpr Contents kContents[] = {
    {"EX", "EX", {"EX"}},
    {"COIN", "COIN", {"COIN"}},
    {"X", "X", {"FREE_X", "CHARGED_X"}},
    {"トリック", "tricks", {"TRICK", "TRICK_EXP", "QueueTrick"}},
    {"服装", "clothes", {"WEAR", "UNLOCK_WEAR"}},
    {"パーク", "park", {"UNLOCK_JIB", "PARK_MOVE", "ParkOpen", "LAST_RELEASE"}},
    {"バトル", "battles", {"RANK_HISTORY", "COUNT_BATTLE", "CB_RECOVER", "EX_RECOVER"}},
    {"ミッション", "missions", {"MISSION_RECORD"}},
    {"ビデオ", "videos", {"Video", "VT", "SLOT"}},
    {"プレイヤー", "player", {"U", "D", "DISPLAY_NAME", "LOGIN_COUNT", "LAST_LOGIN_DATE"}},
    {"訪問者", "visitors", {"NUM_VISITOR", "VISITS_PAID_TO", "VISITS_PAID_PAST"}},
    {"ギフト", "gifts", {"RECEIVED_GIFTS"}},
    {"設定", "settings", {}},
};

std::size_t ContentsHolding(std::string_view key) {
    // Stops one short of the end, since the last entry is the answer for keys found nowhere else.
    for (std::size_t at = 0; at + 1 < std::size(kContents); ++at) {
        if (std::ranges::find(kContents[at].keys, key) != kContents[at].keys.end()) return at;
    }
    return std::size(kContents) - 1;
}

/// As wide as so many Latin letters: a Japanese character takes two.
std::size_t WidthOf(std::string_view text) {
    std::size_t width = 0;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // Bytes of the form 10xxxxxx continue a UTF-8 character and add nothing. "トリック" has 12
        // bytes and 4 characters, so its width is 8.
        if ((code & 0xC0u) != 0x80u) width += code < 0x80u ? 1 : 2;
    }
    return width;
}

}  // namespace

std::string ContentsOf(const std::set<std::string, std::less<>>& keys) {
    constexpr std::size_t kLineWidth = 30;
    std::set<std::size_t> held;
    for (const std::string& key : keys) held.insert(ContentsHolding(key));
    std::vector<std::string> named;
    for (const std::size_t at : held) named.push_back(Tr(kContents[at].japanese, kContents[at].english));
    std::string text;
    std::size_t lineLength = 0;
    for (const std::string& name : named) {
        if (!text.empty()) {
            // "EX, COIN, X, tricks, clothes" is 28 wide; with ", park" it would be 34, so "park"
            // starts a new line.
            const bool isFull = lineLength + 2 + WidthOf(name) > kLineWidth;
            text += isFull ? Tr("、\n", ",\n") : Tr("、", ", ");
            lineLength = isFull ? 0 : lineLength + 2;
        }
        text += name;
        lineLength += WidthOf(name);
    }
    return text;
}

}  // namespace tw::saved
