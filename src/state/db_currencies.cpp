/*
 * Changes the player's balances, slots and object unlocks, and has them saved. PayX with isSave,
 * AddX, IncreaseSlot and UnlockJibSave pass their change as a trade to Purchase, which copies the
 * affected fields, runs the trade as one transaction of the store and puts the copies back if it
 * throws. AddExNum and FluctCoin change their balance directly.
 */
#include <tuple>

#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "net/cloud/riding_award.hpp"
#include "online/connect.hpp"
#include "state/db.hpp"
#include "state/numbers.hpp"
#include "store/vorlix.hpp"

namespace tw {
namespace {

using namespace cloud::award;

constexpr std::size_t kFewestJibPairs = 16;

/// Early saves lack the pieces that objects 70, 71 and 72 now come with.
struct JibRepair {
    // Index into the flat list of numbers, not an object's id: 27 is the count of the fourteenth
    // pair, and 31 is the last index in the shortest accepted list of 32 numbers.
    std::size_t position;
    int below;
    int count;
};
constexpr JibRepair kJibRepairs[] = {{27, 1, 5}, {29, 2, 2}, {31, 1, 1}};

/// Everything that a purchase can change.
auto Belongings(DB& db) {
    // References, not copies, so assigning to the result writes the fields back. A field that a
    // trade changes must be listed here, or a failed save leaves it changed.
    return std::tie(db.CurrentFreeX, db.CurrentChargedX, db.CurrentCoin, db.CurrentEx, db.Exed,
                    db.CountBattle, db.SlotNum, db.ClothUnlocks, db.StrUnlockWear, db.StrUnlockJib,
                    db.dbTrick.Tricks, db.dbTrick.StrTrick, db.dbTrick.TrickExps, db.dbTrick.StrTrickExp);
}

}  // namespace

bool DB::Purchase(const Callback& trade, const Callback& actSuccess, const Callback& actFailed) {
    const auto before =
        std::apply([](const auto&... field) { return std::tuple(field...); }, Belongings(*this));
    try {
        Prefs().Transact(trade);
    } catch (const files::Error& error) {
        Belongings(*this) = before;
        log::Error("{}", error.what());
        RunAction(actFailed);
        return false;
    } catch (...) {
        // Any other exception also undoes the fields, but goes on to the caller with neither
        // action run.
        Belongings(*this) = before;
        throw;
    }
    RunAction(actSuccess);
    return true;
}

int DB::AddEx(int points, float sumscore) {
    // The score and the tricks are capped and rounded down separately, so their remainders never
    // add up to one more EX.
    const int forScore = static_cast<int>(std::floor(std::min(kMostScoreAwarded, sumscore) / kScorePerEx));
    const int gain = forScore + std::min(points, kMostTricksAwarded) / kTricksPerEx;
    AddExNum(gain);
    return gain;
}

void DB::AddExNum(int num) {
    AddSaturating(CurrentEx, num);
    Vorlix::WriteEnc("EX", CurrentEx);
}

int DB::GetTotalX() const {
    return Saturated(std::int64_t{CurrentFreeX} + CurrentChargedX);
}

void DB::PayX(int num, bool isSave, const Callback& actSuccess, const Callback& actFailed) {
    if (!isSave) {
        AddSaturating(CurrentFreeX, -num);
        // With 10 free and 30 charged, paying 25 takes free to -15; the exchange resets it to 0
        // and passes -15 on, leaving 15 charged.
        if (CurrentFreeX < 0) AddSaturating(CurrentChargedX, std::exchange(CurrentFreeX, 0));
        return;
    }
    const auto pay = [&] {
        PayX(num, false);
        connect->SaveX();
    };
    Purchase(pay, actSuccess, actFailed);
}

void DB::AddX(int num, bool isFree, const Callback& actSuccess, const Callback& actFailed) {
    const auto add = [&] {
        AddSaturating(isFree ? CurrentFreeX : CurrentChargedX, num);
        connect->SaveX();
    };
    Purchase(add, actSuccess, actFailed);
}

void DB::FluctCoin(int num, bool isSave) {
    AddSaturating(CurrentCoin, num);
    if (isSave) connect->SaveCoin();
}

bool DB::IncreaseSlot() {
    return Purchase([this] {
        ++SlotNum;
        connect->SaveSlot();
        PayX(kSlotPriceX, true);
    });
}

void DB::UnlockJibSave(int id, int cost, const Callback& actSuccess, const Callback& actFailed) {
    const auto buy = [&] {
        std::vector<int> pairs = text::ParseInts(StrUnlockJib).value();
        // Ids sit at even positions with their count behind. In "42,5,43,5" id 43 is found at 2,
        // and the 5 at 3 becomes 6.
        std::size_t at = 0;
        while (at + 1 < pairs.size() && pairs[at] != id) at += 2;
        if (at + 1 < pairs.size()) AddSaturating(pairs[at + 1], 1);
        StrUnlockJib = text::Join(pairs, ",");
        log::Info("{}", StrUnlockJib);
        CurrentCoin -= cost;
        connect->SaveUnlockJib();
    };
    Purchase(buy, actSuccess, actFailed);
}

bool DB::SetStrJib(std::string_view ju) {
    std::vector<int> pairs = text::ParseInts(ju).value_or(std::vector<int>());
    // Refused before anything is changed; the fixed positions of the repairs below rely on this
    // length.
    if (pairs.size() < 2 * kFewestJibPairs || pairs.size() % 2 != 0) return false;

    for (const JibRepair& repair : kJibRepairs) {
        if (pairs[repair.position] < repair.below) pairs[repair.position] = repair.count;
    }
    StrUnlockJib = text::Join(pairs, ",");
    if (StrUnlockJib != ju) log::Info("{}", StrUnlockJib);

    for (std::size_t at = 0; at < pairs.size(); at += 2) {
        if (pairs[at + 1] > 0) dbJib.SetUnlock(pairs[at], pairs[at + 1]);
    }
    return true;
}

}  // namespace tw
