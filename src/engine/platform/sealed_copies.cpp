#include "engine/platform/sealed_copies.hpp"

#include "engine/platform/files.hpp"
#include "engine/platform/text.hpp"

namespace tw::sealed_copies {
namespace {

using preference_file::Reading;

/// The user id of a save: it tells one player from another.
constexpr std::string_view kPlayer = "U";

std::optional<int> Logins(const Reading& reading) {
    const auto count = reading.At("LOGIN_COUNT");
    const std::string* text = count ? std::get_if<std::string>(&*count) : nullptr;
    return text ? text::ParseInt(*text) : std::nullopt;
}

}  // namespace

std::optional<Copy> Replaced(const std::string& savePath, const Reading& save, const LastGoodCopy& lastGood) {
    // Only a file as such a build writes it: one of this build whose seals the disk spoilt is not.
    const auto player = save.At(kPlayer);
    if (!player || !save.isWithoutSeals || !save.isWhole) return std::nullopt;
    const auto isOtherPlayer = [&](const Reading& copy) {
        return copy.isSealed && copy.HoldsSoundly(kPlayer) && copy.At(kPlayer) != player;
    };
    // Whole and sound, and no older: the save that the other build fell back from.
    const auto isSamePlayerAhead = [&](const Reading& copy) {
        const bool isSound = copy.isSealed && copy.IsSound();
        const auto logins = Logins(copy), saveLogins = Logins(save);
        return isSound && copy.At(kPlayer) == player && logins && saveLogins && *logins >= *saveLogins;
    };
    std::string newest;
    for (int number = 1;; ++number) {
        std::string path = savePath + ".unreadable-" + std::to_string(number);
        if (!files::Exists(path)) break;
        newest = std::move(path);
    }
    // The other build set aside the save that it found, and that is the newest kept aside. An older
    // one is of a time before, and may hold a player whom this build has rightly left behind.
    if (!newest.empty()) {
        try {
            std::string text = files::Read(newest);
            Reading copy = preference_file::Read(text);
            if (isOtherPlayer(copy) || isSamePlayerAhead(copy)) {
                const bool isOther = isOtherPlayer(copy);
                return Copy{std::move(text), std::move(copy), isOther};
            }
        } catch (const std::runtime_error&) {
            // Not readable to this build either.
        }
    }
    // The copy of the last good start is behind the save by design: only another player counts there.
    if (const Reading* copy = lastGood.Reading(); copy && isOtherPlayer(*copy)) {
        return Copy{lastGood.Text(), *copy, true};
    }
    return std::nullopt;
}

}  // namespace tw::sealed_copies
