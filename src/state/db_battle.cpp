/*
 * Picks drop points for skaters and turns the stock of computer opponents into text and back.
 * GetStrBotStock writes what SetBotStockByStr reads, so separators and field order must change in
 * both together.
 */
#include "engine/platform/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/text.hpp"
#include "online/peer_limits.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr float kDropHeight = 8;
constexpr float kBattleSpread = 60;  // Metres across.
constexpr float kParkSpread = 100;
constexpr std::size_t kFieldsPerBot = 5;

bool IsWellFormed(const BotInfo& bot) {
    return peer::IsUserId(bot.UserName) && peer::IsLine(bot.UserDisplayName, peer::kLongestName) &&
           Wear::Parse(bot.StrWear) && peer::IsTrickLevels(bot.StrTrick) && peer::IsClassLetter(bot.Class);
}

}  // namespace

Vec3 DB::GetRandomPosition(float cx, float cy) {
    // With Value() at 0.75, x is 0.25 * 60 = 15 in a battle and 25 in a park. A battle drops
    // around the origin, ignoring cx and cy and leaving randomPoint and centerOfPark as they were.
    const float spread = gameMode == GameMode::BATTLE ? kBattleSpread : kParkSpread;
    const float x = (Rng().Value() - 0.5f) * spread;
    const float z = (Rng().Value() - 0.5f) * spread;
    if (gameMode == GameMode::BATTLE) return {x, kDropHeight, z};
    randomPoint = {x, kDropHeight, z};
    centerOfPark = {cx, kDropHeight, cy};
    return randomPoint + centerOfPark;
}

std::string DB::GetStrBotStock() const {
    std::vector<std::string> records;
    for (const BotInfo& bot : BotStock) {
        records.push_back(fmt::format("{};{};{};{};{}", bot.UserName, bot.UserDisplayName, bot.StrWear,
                                      bot.StrTrick, bot.Class));
    }
    return text::Join(records, "/");
}

void DB::SetBotStockByStr(std::string_view str) {
    const std::vector<std::string> records = text::Split(str, '/');
    log::Info("{}", records.front());
    for (std::size_t i = 0; i < std::min(records.size(), BotStock.size()); ++i) {
        const std::vector<std::string> fields = text::Split(records[i], ';');
        // Record i goes to place i. A rejected one leaves the opponent already there and does not
        // shift the ones after it.
        if (fields.size() != kFieldsPerBot) continue;
        const BotInfo bot(fields[0], fields[1], fields[2], fields[3], fields[4]);
        if (IsWellFormed(bot)) BotStock[i] = bot;
    }
}

}  // namespace tw
