/*
 * Turns owned copies and experience into levels and scores, and runs the set of eight tricks that
 * the jumps step through. Tricks and TrickExps are indexed by trick ID, and each has a text form
 * that must be rebuilt when its array changes. The constructor leaves the set empty, so
 * SetQueueTrick has to run before a slot is read. GetTrickNextA moves the cursor through the set,
 * while GetRepeRatio separately tracks how worn each slot is.
 */
#include "state/db_trick.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "state/numbers.hpp"
#include "state/saved_field.hpp"
#include "store/vorlix.hpp"

namespace tw {
namespace {

constexpr int kFirstTricks[] = {110, 114, 120, 122, 126, 127, 128, 129};
constexpr int kFirstDrawableTricks = 3;  // How many of them a draw could have given.
constexpr int kLevelledTricks = 148;     // All but the coffin tricks.
constexpr float kLevelsFromExperience = 9;
constexpr int kCoffinScore = 10;

constexpr float kRatioAfterUse = 0.2f;
constexpr float kRatioRecoveryPerJump = 0.1f;

// Doubles as the bounds check before the arrays are indexed. IDs from 148 up fail it too, which
// fixes them at level 1 and a score of 10.
bool HasLevels(int id) {
    return id >= 0 && id < kLevelledTricks;
}

// Better tricks level more slowly: a score of 50 needs 50 experience per level, a score of 110
// needs 60.
float ExperiencePerLevel(const TrickInfo& trick) {
    return (trick.Score - 50) / 6.0f + 50;
}

// Drops the fraction, which is only progress: level 3.9 counts as 3.
int WholeLevel(float level) {
    return Saturated(static_cast<std::int64_t>(level));
}

}  // namespace

// TrickExps is declared before StrTrickExp, so it is already zeroed when the initializer joins it.
// StrTrick has to wait until the first tricks are granted below.
DBTrick::DBTrick() : StrTrickExp(text::Join(TrickExps, ",")), GachaResults(11) {
    for (const int id : kFirstTricks) Tricks[id] = 1;
    setStrTrick();
    ResetRepeRatio();
}

const TrickInfo* DBTrick::GetTrickInfo(int id) const {
    const auto found = std::ranges::find(TrickInfoes, id, &TrickInfo::ID);
    return found == TrickInfoes.end() ? nullptr : &*found;
}

const TrickInfo* DBTrick::GetTrickNextG(int gid) const {
    return GetTrickInfo(gid == -1 ? TrickInfo::kFiftyFifty : gid);
}

void DBTrick::setStrTrick() {
    StrTrick = text::Join(Tricks, ",");
}

bool DBTrick::SetTricksByStr(std::string_view str) {
    const auto copies = ParseNumberList<kTrickCount>(str);
    if (!copies) return false;
    // A negative count is read as its absolute value. Taking it in 64 bits lets even the lowest
    // int be negated, after which it is capped at the highest.
    std::ranges::transform(*copies, Tricks.begin(),
                           [](std::int64_t count) { return Saturated(std::abs(count)); });
    StrTrick = str;
    return true;
}

bool DBTrick::SetTrickExpByStr(std::string_view str) {
    const auto experience = ParseNumberList<kTrickCount>(str);
    if (!experience) return false;
    TrickExps = *experience;
    StrTrickExp = str;
    return true;
}

void DBTrick::saveStrTrickExpsByAry() {
    StrTrickExp = text::Join(TrickExps, ",");
    Vorlix::WriteEnc("TRICK_EXP", StrTrickExp);
}

bool DBTrick::Owns(int id) const {
    // Coffin tricks are never owned in this sense, whatever Tricks holds for them.
    return HasLevels(id) && Tricks[id] > 0;
}

bool DBTrick::IsUnknowTrick() const {
    const auto isOwned = [](int copies) { return copies > 0; };
    // Counts kinds, not copies: the answer turns false once a fourth trick below kOllie is owned,
    // while more copies of the first three leave it true.
    return std::count_if(Tricks.begin(), Tricks.begin() + TrickInfo::kOllie, isOwned) == kFirstDrawableTricks;
}

int DBTrick::GetNumTricks() const {
    const int owned = kTrickCount - static_cast<int>(std::ranges::count(Tricks, 0));
    log::Info("{}", owned);
    return owned;
}

float DBTrick::GetLv(int id, bool raise) const {
    if (!HasLevels(id)) return 1;
    // Only experience is capped, at nine levels above the first; copies come on top. With a score
    // of 50, 125 experience and 3 copies, the level is 2.5 + 2 + 1 = 5.5, or 3.5 without raise.
    float gained = std::min(TrickExps[id] / ExperiencePerLevel(TrickInfoes[id]), kLevelsFromExperience);
    if (raise) gained += Tricks[id] - 1;
    // A trick with no copies has just added -1, so this keeps the result from falling below level
    // 1.
    return std::max(gained, 0.0f) + 1;
}

void DBTrick::ToLvMax(int id) {
    if (!HasLevels(id)) return;
    // Rounded up because experience is whole: a score of 55 needs 457.5 for nine levels, and 457
    // would stop just short.
    TrickExps[id] = static_cast<int>(std::ceil(ExperiencePerLevel(TrickInfoes[id]) * kLevelsFromExperience));
    saveStrTrickExpsByAry();
}

int DBTrick::GetScoreByLv(int id, int lv) const {
    if (!HasLevels(id)) return kCoffinScore;
    const double base = TrickInfoes[id].Score;
    // Each level above the first adds a tenth of the base, rounded down at the end: a score of 55
    // at level 4 gives 55 + 16.5, so 71.
    return Saturated(static_cast<std::int64_t>(std::floor(base + (lv - 1.0) * base / 10)));
}

int DBTrick::GetScore(int id) const {
    return GetScoreByLv(id, WholeLevel(GetLv(id, true)));
}

std::vector<int> DBTrick::AddExp(int exp) {
    lvUpIds.clear();
    for (const TrickInfo* trick : queueTrickA) {
        // Ollies fill up the empty slots of a set and gain nothing.
        if (trick->ID == TrickInfo::kOllie) continue;
        // Only whole levels from experience are compared, so a trick already at the cap of 10 is
        // not reported again however much it gains.
        const int before = WholeLevel(GetLv(trick->ID, false));
        AddSaturating(TrickExps.at(trick->ID), exp);
        if (WholeLevel(GetLv(trick->ID, false)) > before) lvUpIds.push_back(trick->ID);
    }
    saveStrTrickExpsByAry();
    return lvUpIds;
}

void DBTrick::PadWithOllies(std::vector<const TrickInfo*>& tricks) const {
    // Only lengthens: a list of more than eight tricks is left as it is.
    if (tricks.size() < kSlots) tricks.resize(kSlots, &TrickInfoes[TrickInfo::kOllie]);
}

void DBTrick::SetQueueTrick() {
    queueTrickA.clear();
    ResetTrickQuere();
    if (!Prefs().HasKey("QueueTrick")) {
        for (const TrickInfo& trick : TrickInfoes) {
            // Without a saved set, the first eight owned air tricks in catalogue order are taken.
            if (trick.IsAirTrick() && Owns(trick.ID) && queueTrickA.size() < kSlots)
                queueTrickA.push_back(&trick);
        }
    } else if (const auto ids = ParseNumberList<kSlots>(Prefs().GetString("QueueTrick"))) {
        // A collection that could not be read says nothing of what the player owns: the set stays as stored.
        const bool isOwnedKnown = !saved::IsDamaged("TRICK");
        for (const int id : *ids) {
            // The range test remains even when ownership is unknown, as the ID is used as an index
            // below. A refused ID becomes an ollie, so the other tricks keep their slots.
            const bool isKept = isOwnedKnown ? Owns(id) : HasLevels(id);
            queueTrickA.push_back(&TrickInfoes[isKept ? id : TrickInfo::kOllie]);
        }
    } else {
        // The unreadable set stays empty here and the padding below fills it with ollies.
        saved::ReportDamaged("QueueTrick");
    }
    PadWithOllies(queueTrickA);
}

void DBTrick::SaveQueueTricks() const {
    std::vector<int> ids;
    for (const TrickInfo* trick : queueTrickA) ids.push_back(trick->ID);
    Prefs().SetString("QueueTrick", text::Join(ids, ","));
}

const TrickInfo* DBTrick::GetTrickNextA(bool next) {
    const TrickInfo* trick = GetTrickNextNext();
    // The trick was fetched before this step, so the caller gets the old slot; slot 7 is followed
    // by slot 0.
    if (next) currentQueueA = (currentQueueA + 1) % kSlots;
    return trick;
}

int DBTrick::GetTotalScoreQueue() const {
    int total = 0;
    for (const TrickInfo* trick : queueTrickA) AddSaturating(total, GetScore(trick->ID));
    return total;
}

float DBTrick::GetRepeRatio(int ind, bool unleash) {
    for (float& ratio : queueRepeRatio) {
        // Every call lets all worn slots recover, whether or not it unleashes. A slot just used
        // stands at 0.2, so the next call for it returns about 0.3.
        if (ratio < 1) ratio += kRatioRecoveryPerJump;
    }
    const float ratio = queueRepeRatio.at(ind);
    // The wear applies from the next call on; this jump still earns the ratio read above.
    if (unleash) queueRepeRatio[ind] = kRatioAfterUse;
    return ratio;
}

}  // namespace tw
