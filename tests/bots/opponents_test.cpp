/*
 * Checks the roster that opponents are drawn from, and then the draws themselves. The first test
 * needs only a Bots table; the second sets a rank history in the shared DB, draws into its
 * BotStock and sends that stock through its text form and back.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "bots/bots.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/game_data.hpp"
#include "support/fresh_player.hpp"

namespace tw {
namespace {

class Opponents : public testing::Test, public FreshPlayer {};

TEST_F(Opponents, EachOnTheRosterHasALookAndAFace) {
    const Bots roster;
    std::vector<size_t> sizes;
    // Wears is indexed by the same row as UserNames, so the two tables must keep their rows in
    // step.
    for (size_t row = 0; row < roster.UserNames.size(); ++row) {
        sizes.push_back(roster.UserNames[row].size());
        for (const std::string& wear : roster.Wears[row]) EXPECT_TRUE(Wear::Parse(wear)) << wear;
        for (const std::string& id : roster.UserNames[row])
            EXPECT_TRUE(files::Exists(game_data::Path("operator/tw-img-face-bot/f_" + id + ".jpg"))) << id;
    }
    EXPECT_THAT(sizes, testing::ElementsAre(0, 60, 60, 59, 60, 60, 59, 58, 38));
}

TEST_F(Opponents, NineDifferentOnesAreDrawnAroundThePlayersClass) {
    const std::map<std::string, std::set<std::string>> classesMet{
        {std::string(DB::kNoRankHistory), {"G"}},
        {"9,9,9,9,9,9,9,9,9,9", {"G", "F"}},
        {"3,3,3,3,3,3,3,3,3,3", {"F", "E", "D", "C"}},
        {"1,1,1,1,1,1,1,1,1,1", {"B", "A", "S"}},
    };
    DB& db = DB::instance();
    for (const auto& [history, expected] : classesMet) {
        db.CurrentRankHistory = history;
        std::set<std::string> met;
        for (int draw = 0; draw < 20; ++draw) {
            db.connect->AutoGetBotPlayers({}, [] { FAIL(); });
            std::set<std::string> ids;
            for (const BotInfo& bot : db.BotStock) {
                ids.insert(bot.UserName);
                met.insert(bot.Class);
                EXPECT_THAT(bot.UserDisplayName, testing::MatchesRegex("[A-Za-z][A-Za-z.-]*[A-Za-z-]"));
            }
            EXPECT_EQ(ids.size(), 9u);

            // The other players must believe all of it.
            const std::string sent = db.GetStrBotStock();
            // Emptying the stock first means that equality can only come from what the string
            // carries.
            const auto stock = std::exchange(db.BotStock, {});
            db.SetBotStockByStr(sent);
            EXPECT_EQ(db.BotStock, stock);
        }
        // met gathers all 20 draws, so a class outside the expected set fails, and so does an
        // expected one that never turns up.
        EXPECT_EQ(met, expected) << history;
    }
}

}  // namespace
}  // namespace tw
