/*
 * Holds the player's look and the grid of owned items, and converts them to and from text.
 * SetStrWear restores the look and passes the unlocks to SetStrUnlockWear; GetItem marks an item
 * as owned in memory, and GetItemSave hands the saving to Connect. Both methods that change the
 * grid rebuild StrUnlockWear, the text that IsWearUnlock compares.
 */
#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/resources.hpp"
#include "online/connect.hpp"
#include "state/db.hpp"
#include "state/saved_field.hpp"
#include "store/vorlix.hpp"

namespace tw {
namespace {

constexpr int kShoes = 4;

// Places not listed are 0, so {0, 1} owns only the second of twenty tops.
constexpr DB::ClothTable kFirstUnlocks = {{
    {1, 1},           // bodies
    {0, 0, 1, 0, 1},  // heads
    {0, 1},           // tops
    {0, 1, 1},        // pants
    {1},              // shoes
    {1},              // decks
}};

std::string ToText(const DB::ClothTable& unlocks) {
    std::vector<std::string> rows;
    for (const auto& row : unlocks) rows.push_back(text::Join(row, ","));
    return text::Join(rows, ":");
}

}  // namespace

constexpr DB::ClothTable DB::ClothPrices = {{
    {0, 0, 600, 600, 600},                               // bodies
    {300, 300, 300, 300, 300, 300, 300, 300, 300, 300},  // heads
    {300, 300, 300, 300, 300, 300, 300, 300, 300, 300},  // tops
    {300, 300, 300, 300},                                // pants
    {300, 300, 300, 300, 300, 300, 300, 300, 300, 300},  // shoes
    {300, 300, 300, 300, 300, 300, 300, 300, 300, 300},  // decks
}};

void DB::SetStrWear(std::string_view strW, std::string_view strU) {
    const auto putOn = [this](std::string_view text) {
        // The look is set even from a text that does not parse; the returned value tells
        // saved::Load whether it did.
        SetTextures(Wear::FromText(text).ToValues());
        return Wear::Parse(text).has_value();
    };
    // Must come before the load, which then finds strW when no look was stored.
    if (!Prefs().HasKey("WEAR")) Vorlix::WriteEnc("WEAR", strW);
    saved::Load("WEAR", putOn);
    SetStrUnlockWear(strU);
}

bool DB::SetStrUnlockWear(std::string_view strU) {
    ClothUnlocks = kFirstUnlocks;
    const std::vector<std::string> rows = text::Split(strU, ':');
    bool isWhole = rows.size() == ClothUnlocks.size();
    for (std::size_t row = 0; row < std::min(rows.size(), ClothUnlocks.size()); ++row) {
        auto& owned = ClothUnlocks[row];
        const auto given = text::ParseInts(rows[row]).value_or(std::vector<int>());
        // A short row replaces just its beginning: "1,0,1" sets three places and the rest keep the
        // first unlocks. Numbers past the twentieth are dropped, and either case makes the result
        // false.
        std::copy_n(given.begin(), std::min(given.size(), owned.size()), owned.begin());
        isWhole = isWhole && given.size() == owned.size();
    }
    StrUnlockWear = ToText(ClothUnlocks);
    return isWhole;
}

void DB::SetTextures(const Wear::Values& texs) {
    TexturesInt = texs;
    Textures = Wear::FromValues(texs);
    StrWear = Textures.ToText();
}

bool DB::IsWearUnlock() const {
    // The levels of published videos are graded against this grid, second pair of shoes and all.
    ClothTable plain = kFirstUnlocks;
    plain[kShoes][1] = 1;
    return StrUnlockWear != ToText(plain);
}

bool DB::GetItem(int ty, int te) {
    // at() throws on a type or item outside the grid, which also covers the unchecked price
    // lookups below, as both tables have the same shape.
    int& owned = ClothUnlocks.at(ty).at(te);
    if (owned == 1) return false;
    owned = 1;
    if (CurrentCoin >= ClothPrices[ty][te]) CurrentCoin -= ClothPrices[ty][te];
    StrUnlockWear = ToText(ClothUnlocks);
    return true;
}

void DB::GetItemSave(const Callback& actSuccess, const Callback& actFailed) {
    log::Info("{}", StrUnlockWear);
    connect->SaveUnlockWear(actSuccess, actFailed);
}

std::shared_ptr<Texture> DB::GetDefaultFace() {
    if (!defFace) defFace = Resources::Load<Texture>("Texture/ui/thm0");
    return defFace;
}

}  // namespace tw
