// A game is killed again and again while it buys: COIN for X, look items for COIN, and drawn tricks for
// X. Whenever it dies, what was paid and what was had still add up. TARNWICK_KILLS sets how often.

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "drive/driver.hpp"
#include "state/db.hpp"
#include "support/doomed_game.hpp"
#include "support/temp_dir.hpp"
#include "ui/ui_edit_skater.hpp"
#include "ui/ui_header.hpp"

namespace tw {
namespace {

constexpr int kUsualKills = 16;
constexpr int kDrawPriceX = 10;
constexpr std::chrono::microseconds kLongestDelay(200'000);

/// All that the player has and could have bought, in COIN.
int Worth() {
    const DB& db = DB::instance();
    int worth = db.GetTotalX() * UIHeader::kCoinsPerX + db.CurrentCoin;
    for (size_t category = 0; category < db.ClothUnlocks.size(); ++category) {
        for (size_t item = 0; item < db.ClothUnlocks[category].size(); ++item)
            worth += db.ClothUnlocks[category][item] * DB::ClothPrices[category][item];
    }
    for (const int copies : db.dbTrick.Tricks) worth += copies * kDrawPriceX * UIHeader::kCoinsPerX;
    return worth;
}

/// The first shoes or deck that are not owned yet, as a category and an item.
std::optional<std::pair<int, int>> NextItem() {
    const DB& db = DB::instance();
    for (const int category : {UIEditSkater::kShoes, UIEditSkater::kDecks}) {
        for (int item = 1; item < UIEditSkater::kItems; ++item)
            if (!db.ClothUnlocks[category][item]) return std::pair(category, item);
    }
    return std::nullopt;
}

void BuyCoins(Driver& game) {
    game.Run("tap btnAddCoin\n tap btnCoin300\n tap btnOk\n tap btnCoinBack");
}

void BuyItem(Driver& game) {
    const auto next = NextItem();
    if (!next) return;
    const auto [category, item] = *next;
    game.Run("tap btnEditSkater\n tap btnsWearSelect[" + std::to_string(category) + "]\n tap btnsTex[" +
             std::to_string(item) + "]\n tap BtnCheck\n tap btnYes\n key escape\n key escape");
    game.Run("until widgets.btnEditSkater true 2");
}

void DrawATrick(Driver& game) {
    game.Run(R"(tap btnEditTrick
                tap btnNewTrick
                tap btnGet1
                tap btnYes
                until widgets.btnTap true 8
                tap btnTap
                until widgets.btnOkSingle true 8
                tap btnOkSingle
                key escape)");
}

class PurchaseKills : public testing::Test {
protected:
    DriverSettings Settings() const {
        return {.dataFolder = folder.Path(), .width = 320, .height = 180, .isOffline = true};
    }

    /// Shops until it is killed. It writes a byte once it has started.
    [[noreturn]] void Shop(int started) const noexcept {
        Driver game(Settings());
        std::ignore = write(started, ".", 1);
        game.Tap("BtnMenu");
        for (;;) {
            BuyCoins(game);
            BuyItem(game);
            DrawATrick(game);
        }
    }

    /// Half of the kills come a moment into the shopping, and half as soon as it touches a file.
    void ShopAndKill() {
        FolderWatch files(folder.Path(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
        DoomedGame game([this](int started) { Shop(started); });
        EXPECT_TRUE(game.AwaitProgress(1));
        constexpr int kPatienceMs = 5000;
        const auto awaitWrites = [&] { files.Await(1 + random() % 6, kPatienceMs); };
        EXPECT_TRUE(game.KillSoon(random, awaitWrites, kLongestDelay)) << "It had stopped shopping by itself";
    }

    const TempDir folder;
    std::mt19937 random;
};

TEST_F(PurchaseKills, NeverLeaveAPriceWithoutItsGoodsNorGoodsWithoutTheirPrice) {
    int worth = 0, x = 0;
    {
        Driver game(Settings());
        DB& db = DB::instance();
        db.AddX(5000, true);
        // After the free first draw every trick costs the same.
        db.dbTrick.GetGachaResult(1, 0, 4, {}, {});
        game.Wait(0.1);
        worth = Worth();
        x = db.GetTotalX();
    }
    int paidSomething = 0;
    const char* wanted = std::getenv("TARNWICK_KILLS");
    for (int kills = wanted ? std::stoi(wanted) : kUsualKills; kills > 0 && !HasFailure(); --kills) {
        ShopAndKill();

        const Driver game(Settings());
        EXPECT_EQ(game.Errors(), 0);
        EXPECT_EQ(Worth(), worth);
        paidSomething += std::exchange(x, DB::instance().GetTotalX()) != x;
    }
    EXPECT_GT(paidSomething, 0) << "Nothing was ever bought";
}

}  // namespace
}  // namespace tw
