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
    {"訪問者", "visitors", {"NUM_VISITOR"}},
    {"ギフト", "gifts", {"RECEIVED_GIFTS"}},
    {"設定", "settings", {}},
};

std::size_t ContentsHolding(std::string_view key) {
    for (std::size_t at = 0; at + 1 < std::size(kContents); ++at) {
        if (std::ranges::find(kContents[at].keys, key) != kContents[at].keys.end()) return at;
    }
    return std::size(kContents) - 1;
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
            text += Tr("、", ", ");
            lineLength += 2;
        }
        if (lineLength > 0 && lineLength + name.size() > kLineWidth) {
            text += '\n';
            lineLength = 0;
        }
        text += name;
        lineLength += name.size();
    }
    return text;
}

}  // namespace tw::saved
