// The draw of a battle's nine computer opponents.

#include <algorithm>
#include <set>

#include "bots/bots.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/text.hpp"
#include "online/connect.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr int kClassG = 1, kClassA = 7, kClassS = 8;
/// So many opponents of class S are spared a player of class A.
constexpr int kSparedOfClassS = 2;
// Bounds the search, so a row whose slots are nearly all taken ends in a failed draw and not in an
// endless loop.
constexpr int kTriesForSlot = 100;

constexpr float kMadeUpNameShare = 0.7f;
constexpr float kLowerCaseShare = 0.1f, kUpperCaseFrom = 0.7f;
constexpr std::string_view kVowels = "AIUEO";
constexpr std::string_view kConsonants = "BCDFGHJKLMNPQRSTVWXYZ";
constexpr std::string_view kConsonantsAndMarks = "BCDFGHJKLMNPQRSTVWXYZ-.";

// The range must not be empty. The element is returned by value, so a name outlives the roster it
// came from.
template <class Range>
auto DrawFrom(const Range& range) {
    return range[Rng().Range(0, static_cast<int>(range.size()))];
}

/// -1 when every try met a slot that is taken.
int DrawFreeSlot(int slots, std::set<int>& taken) {
    for (int tries = 0; tries < kTriesForSlot; ++tries) {
        const int slot = Rng().Range(0, slots);
        // The insert both tests and marks the slot, so the next opponent of this row cannot get it
        // again.
        if (taken.insert(slot).second) return slot;
    }
    return -1;
}

/// Beginners tend to keep the capitals that they were given.
std::string DrawName(const Bots& roster, int row, const std::string& wear) {
    // The lower the row, the more of these draws exceed it. At row 8 none can, so class S does not
    // get plain random capitals.
    if (row < Rng().Range(0, kClassS)) return Connect::GenRandomString(Rng().Range(4, 9), true);
    if (Rng().Value() <= kMadeUpNameShare) return Connect::genRandomName();

    // A wear text that starts with 0 takes a male name and one that starts with 1 a female name;
    // for others a coin is tossed.
    const bool isMale = wear.starts_with('0') || (!wear.starts_with('1') && Rng().Value() > 0.5f);
    return DrawFrom(isMale ? roster.SomeMaleNames : roster.SomeFemaleNames);
}

/// "Abe.K" of "ABE.K"
std::string Capitalised(const std::string& capitals) {
    std::string name = text::ToLower(capitals);
    for (size_t i = 0; i < name.size(); ++i) {
        if (i == 0 || name[i - 1] == '.') name[i] = capitals[i];
    }
    return name;
}

}  // namespace

void Connect::AutoGetBotPlayers(const Callback& actSuccess, const Callback& actFailed) {
    DB& db = DB::instance();
    // A letter that is not found gives -1, and every draw is then clamped up to row 1.
    const int ownRow = static_cast<int>(Bots::kClassLetters.find(db.GetClass(db.CurrentRankHistory)));
    const Bots roster;
    // Kept per row, because slot 3 of one row and slot 3 of another are different opponents.
    std::array<std::set<int>, Bots::kClassLetters.size()> taken;
    int drawnOfClassS = 0;

    for (BotInfo& bot : db.BotStock) {
        int row = std::clamp(ownRow + Rng().Range(-2, 2), kClassG, kClassS);
        // The count rises only for a class A player who drew class S: draws one and two become A,
        // the third stays S.
        if (ownRow == kClassA && row == kClassS && ++drawnOfClassS <= kSparedOfClassS) row = kClassA;

        const int slot = DrawFreeSlot(static_cast<int>(roster.UserNames[row].size()), taken[row]);
        if (slot < 0) return RunAction(actFailed);
        // The slot was drawn from the size of UserNames, so each row of Wears must be as long;
        // at() throws if it is not.
        const std::string& wear = roster.Wears[row].at(slot);
        bot = {roster.UserNames[row][slot], DrawName(roster, row, wear), wear,
               db.dbTrick.GetStrTricksByClass(row), std::string(1, Bots::kClassLetters[row])};
    }
    RunAction(actSuccess);
}

std::string Connect::genRandomName() {
    const int length = Rng().Range(3, 7);
    const bool beginsWithVowel = Rng().Value() > 0.5f;
    std::string name;
    for (int i = 0; i < length; ++i) {
        // Vowels and consonants take turns. With four letters and a consonant first, the result
        // may be "KA-O"; a mark cannot come first.
        const bool isVowel = (i % 2 == 0) == beginsWithVowel;
        name += DrawFrom(isVowel ? kVowels : i == 0 ? kConsonants : kConsonantsAndMarks);
    }
    // A full stop at the end gets an initial, so "ABE." may become "ABE.K", one letter over the
    // drawn length.
    if (name.ends_with('.')) name += DrawFrom(kConsonants);

    // One draw settles the style: 0.05 gives lower case, 0.5 gives "Abe.K", and 0.8 leaves the
    // capitals.
    const float style = Rng().Value();
    if (style <= kLowerCaseShare) return text::ToLower(name);
    return style < kUpperCaseFrom ? Capitalised(name) : name;
}

}  // namespace tw
