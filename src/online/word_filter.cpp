/*
 * Judges chat text in two independent ways. IsBadWord compares it with three lists, which are read
 * on the first call and kept. IsOverNumber adds up digits in CntUseNumber from one message to the
 * next, so its answer depends on what was asked before.
 */
#include "online/word_filter.hpp"

#include <algorithm>

#include "engine/platform/game_data.hpp"
#include "engine/platform/text.hpp"

namespace tw {
namespace {

constexpr int kDigitsAllowed = 6;
/// What a word may be broken up with.
constexpr std::string_view kMarks = " *-_|#!";

using Words = std::vector<std::string>;

bool ContainsAny(std::string_view text, const Words& fragments) {
    return std::ranges::any_of(fragments,
                               [text](const std::string& one) { return text::Contains(text, one); });
}

}  // namespace

bool WordFilter::IsBadWord(std::string_view tx) {
    static const Words badWords = game_data::ReadLines("chat/banned_fragments.txt");
    static const Words badWordsSingle = game_data::ReadLines("chat/banned_words.txt");
    static const Words unconditionalWords = game_data::ReadLines("chat/banned_anywhere.txt");

    std::string lowered = text::ToLower(tx);
    // Word by word, so that a fragment cannot match across a space; the second list needs the
    // whole word to be equal.
    for (const std::string& word : text::Split(lowered, ' ')) {
        if (ContainsAny(word, badWords) || std::ranges::count(badWordsSingle, word) > 0) return true;
    }
    // With the marks gone "a-b c" becomes "abc", so the last list also matches across words.
    std::erase_if(lowered, [](char c) { return kMarks.find(c) != std::string_view::npos; });
    return ContainsAny(lowered, unconditionalWords);
}

bool WordFilter::IsOverNumber(std::string_view tx) {
    const auto digits =
        static_cast<int>(std::ranges::count_if(tx, [](char c) { return c >= '0' && c <= '9'; }));
    // Four digits and then three make 7, which is over the limit of 6. One text adds at most 7,
    // enough to pass the limit by itself; a text without digits still passes afterwards.
    CntUseNumber += std::min(digits, kDigitsAllowed + 1);
    return digits > 0 && CntUseNumber > kDigitsAllowed;
}

}  // namespace tw
