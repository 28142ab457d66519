/*
 * Finds, names and removes the skaters in the Skaters list, and picks bots that may join it. The
 * list can hold empty handles, so each handle is tested before its skater is used. A bot counts as
 * playing when a computer skater in the list carries its user name.
 */
#include "bots/skater_ai.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/scene_object.hpp"
#include "online/connect.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

bool Plays(const Handle<Skater>& skater, const BotInfo& bot) {
    return skater && skater->IsAi && skater->skai && skater->skai->botInfo.UserName == bot.UserName;
}

}  // namespace

Skater* DB::GetSkater(const SceneObject* go) const {
    for (const Handle<Skater>& skater : Skaters) {
        if (skater && &skater->Object() == go) return skater.Get();
    }
    return nullptr;
}

int DB::IndexOf(const Skater& skater) const {
    // Compares addresses, so it finds this very skater and not one with equal data; -1 means it is
    // not in the list.
    const auto found = std::ranges::find(Skaters, &skater, &Handle<Skater>::Get);
    return found == Skaters.end() ? -1 : static_cast<int>(found - Skaters.begin());
}

void DB::ChangeName(const std::string& name) {
    UserDisplayName = name;
    connect->ChangeDisplayName();
    for (const Handle<Skater>& skater : Skaters) {
        // Only the skater played on this device sends the new name; bots and other peers keep
        // theirs.
        if (skater && !skater->IsOtherPeer && !skater->IsAi) skater->SendDisplayName();
    }
}

BotInfo DB::GetBot(const std::string& uname) const {
    const auto isFree = [this](const BotInfo& bot) {
        return !bot.UserName.empty() &&
               std::ranges::none_of(Skaters, [&bot](const auto& skater) { return Plays(skater, bot); });
    };
    for (const BotInfo& bot : BotStock) {
        // An empty name asks for the first stocked bot that is not playing yet. A given name
        // returns its entry even if that bot is already playing.
        if (uname.empty() ? isFree(bot) : bot.UserName == uname) return bot;
    }
    if (uname.empty()) log::Info("Error : No BotInfo");
    // A name that is not in stock still yields a usable bot, which skates with the player's own
    // trick string.
    return {uname, "", std::string(Wear::kDefaultText), dbTrick.StrTrick, "G"};
}

void DB::RemoveBots() {
    std::erase_if(Skaters, [](const Handle<Skater>& skater) {
        // Empty handles stay in the list; only the entries of bots are erased.
        if (!skater) return false;
        log::Info("Remove:{} / isAi:{}", skater->txmName->text, skater->IsAi ? "True" : "False");
        if (skater->IsAi) skater->Object().Destroy();
        return skater->IsAi;
    });
}

}  // namespace tw
