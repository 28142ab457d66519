#pragma once

#include <optional>
#include <string>

#include "engine/platform/last_good_copy.hpp"
#include "engine/platform/preference_file.hpp"

/// The builds before seals could not read a file whose seals were an object. Such a build set the save
/// aside, and wrote instead the copy of the last good start, or a new player, without seals.
namespace tw::sealed_copies {

struct Copy {
    std::string text;
    preference_file::Reading reading;
    /// Whether it holds another player than the save: else the same, as far along at least.
    bool isOtherPlayer = false;
};

/// For a save without seals at `savePath`: the sealed save that this build can read and that it was
/// written in place of. Either another player, where the newest kept aside or else the copy of the last
/// good start holds one, or the same player at no fewer logins, unharmed, kept aside.
std::optional<Copy> Replaced(const std::string& savePath, const preference_file::Reading& save,
                             const LastGoodCopy& lastGood);

}  // namespace tw::sealed_copies
