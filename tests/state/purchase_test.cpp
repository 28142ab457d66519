/*
 * Puts every purchase in kTrades through two checks: with a working disk, the bought state must
 * already be in the file when success is reported; with a full disk, the belongings must be
 * unchanged in memory and after a restart. The fixture funds a new player, Make performs the trade
 * and reports which callback ran, and Belongings takes the snapshot that is compared before, after
 * and across the restart.
 */
#include <gtest/gtest.h>

#include "engine/platform/files.hpp"
#include "store/vorlix.hpp"
#include "support/fresh_player.hpp"
#include "support/full_disk.hpp"

namespace tw {
namespace {

struct Trade {
    const char* name;
    // Has to call exactly one of the two callbacks before it returns, as Make hands over
    // references to a local string.
    void (*make)(DB& db, const Callback& succeeded, const Callback& failed);
};

const Trade kTrades[] = {
    {"Draw",
     [](DB& db, auto& succeeded, auto& failed) { db.dbTrick.GetGachaResult(11, 50, 4, succeeded, failed); }},
    {"Object", [](DB& db, auto& succeeded, auto& failed) { db.UnlockJibSave(59, 300, succeeded, failed); }},
    {"Slot", [](DB& db, auto& succeeded, auto& failed) { db.IncreaseSlot() ? succeeded() : failed(); }},
    {"Look",
     [](DB& db, auto& succeeded, auto& failed) {
         db.PreCoin = db.CurrentCoin;
         db.GetItem(1, 7);
         db.GetItemSave(succeeded, failed);
     }},
    {"LevelUp",
     [](DB& db, auto& succeeded, auto& failed) {
         const auto levelUp = [&db] {
             db.PayX(20, true);
             db.dbTrick.ToLvMax(110);
         };
         db.Purchase(levelUp, succeeded, failed);
     }},
    {"Exchange",
     [](DB& db, auto& succeeded, auto& failed) {
         const auto exchange = [&db] {
             db.CurrentFreeX += 10;
             db.connect->SaveChangeParam();
             db.AddExNum(-100);
             db.FluctEx();
         };
         db.Purchase(exchange, succeeded, failed);
     }},
};

struct Purchase : testing::TestWithParam<Trade>, FreshPlayer {
    Purchase() {
        DB::instance().AddExNum(100);
        DB::instance().AddX(50, false);
    }

    static auto Belongings() {
        const DB& db = DB::instance();
        return std::tuple(db.CurrentFreeX, db.CurrentChargedX, db.CurrentCoin, db.CurrentEx, db.Exed,
                          db.SlotNum, db.ClothUnlocks, db.StrUnlockWear, db.StrUnlockJib, db.dbTrick.Tricks,
                          db.dbTrick.TrickExps);
    }

    // The callbacks append rather than assign, so a trade that reports twice gives "boughtbought"
    // and one that reports nothing gives an empty string; both fail the comparison.
    std::string Make() {
        std::string outcome;
        GetParam().make(
            DB::instance(), [&] { outcome += "bought"; }, [&] { outcome += "failed"; });
        return outcome;
    }
};

TEST_P(Purchase, IsWholeOnTheDiskWhenItIsReported) {
    const auto before = Belongings();
    EXPECT_EQ(Make(), "bought");
    const auto after = Belongings();
    EXPECT_NE(after, before);

    // As if the game had crashed at this moment.
    const std::string path = dataFolder.Path("preferences.json");
    // Read before Quit and put back after it, so that a write made while quitting cannot hide a
    // purchase that was reported too early.
    const std::string onDisk = files::Read(path);
    Quit();
    files::Replace(path, onDisk);
    Restart();
    EXPECT_EQ(Belongings(), after);
}

TEST_P(Purchase, ThatCannotBeSavedNeverHappened) {
    const auto before = Belongings();
    {
        const FullDisk full;
        EXPECT_EQ(Make(), "failed");
    }
    EXPECT_EQ(Belongings(), before);
    Restart();
    EXPECT_EQ(Belongings(), before);
}

INSTANTIATE_TEST_SUITE_P(, Purchase, testing::ValuesIn(kTrades),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tw
