/*
 * Writes random trick strings for computer opponents and turns trick strings into queues of tricks
 * and levels. Both directions use one number per catalogue position, where 0 means the trick is
 * absent. The readers accept any text and fill short results up to a full set.
 */
#include "engine/platform/random.hpp"
#include "engine/platform/text.hpp"
#include "state/db_trick.hpp"

namespace tw {
namespace {

constexpr int kClassG = 1;
constexpr int kClassF = 2;
constexpr int kClassE = 3;
constexpr int kTricksOfClassF[] = {110, 114, 120};
constexpr int kGrindsOfEveryone[] = {126, 127, 128, 129};

/// An opponent walks down the catalogue, rare tricks first, and picks until the set is full.
struct Talent {
    // The walk starts at this ID, so a low one brings rarer tricks within reach.
    int firstTrick;
    float chance;
    int lowestLevel, highestLevel;
};

// Indexed by class number minus 3, so the order matters: class 5 uses the third entry.
constexpr Talent kTalentsFromClassE[] = {
    {81, 0.1f, 1, 10},  // E
    {31, 0.1f, 5, 10},  // D
    {3, 0.1f, 10, 10},  // C
    {0, 0.2f, 10, 10},  // B
    {0, 0.4f, 10, 15},  // A
    {0, 1.0f, 10, 20},  // S
};

void PickTricks(const Talent& talent, DBTrick::PerTrick& levels) {
    int picks = 0;
    // Luck may leave fewer than eight picks by the time the ollie is passed; the queue readers
    // make up the difference.
    for (int id = talent.firstTrick; id <= TrickInfo::kOllie && picks < DBTrick::kSlots; ++id) {
        if (Rng().Value() >= talent.chance) continue;
        // The + 1 lets highestLevel itself come up; without it, a talent of 10 to 10 would have an
        // empty range.
        levels[id] = id == TrickInfo::kOllie ? 1 : Rng().Range(talent.lowestLevel, talent.highestLevel + 1);
        ++picks;
    }
}

DBTrick::PerTrick ReadLeniently(std::string_view str) {
    const auto fields = text::Split(str, ',');
    DBTrick::PerTrick numbers{};
    // Fields beyond the catalogue are ignored and missing ones stay 0: "5,x,7" gives 5, 0, 7 and
    // then zeros.
    for (std::size_t i = 0; i < fields.size() && i < numbers.size(); ++i) {
        numbers[i] = text::ParseInt(fields[i]).value_or(0);
    }
    return numbers;
}

}  // namespace

std::string DBTrick::GetStrTricksByClass(int numC) const {
    PerTrick levels{};
    if (numC == kClassG) {
        levels[TrickInfo::kOllie] = 1;
    } else if (numC == kClassF) {
        for (const int id : kTricksOfClassF) levels[id] = Rng().Range(1, 5);
    } else if (numC >= kClassE && numC - kClassE < std::ssize(kTalentsFromClassE)) {
        // A class outside 1 to 8 reaches no branch and gets only the grinds added below.
        PickTricks(kTalentsFromClassE[numC - kClassE], levels);
    }
    for (const int id : kGrindsOfEveryone) levels[id] = 1;
    return text::Join(levels, ",");
}

std::vector<const TrickInfo*> DBTrick::GetTrickQueueByStr(std::string_view str) const {
    const PerTrick numbers = ReadLeniently(str);
    std::vector<const TrickInfo*> tricks;
    for (int position = 0; position < kTrickCount; ++position) {
        // The position serves as the index into the catalogue. Grinds are taken as well, so the
        // result can be longer than a set.
        if (numbers[position] > 0) tricks.push_back(&TrickInfoes[position]);
    }
    PadWithOllies(tricks);
    return tricks;
}

std::vector<int> DBTrick::GetTrickQueueLvByStr(std::string_view str) const {
    const PerTrick numbers = ReadLeniently(str);
    std::vector<int> levels;
    // Stops at the ollie, so the grinds that GetTrickQueueByStr includes add no level here.
    for (int id = 0; id <= TrickInfo::kOllie; ++id) {
        if (numbers[id] != 0) levels.push_back(numbers[id]);
    }
    if (levels.size() < kSlots) levels.resize(kSlots, 1);
    return levels;
}

}  // namespace tw
