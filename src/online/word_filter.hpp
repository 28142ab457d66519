#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace tw {

/// Keeps a room's chat free of insults, and of telephone numbers. Its lists are in data/chat.
class WordFilter final : public Component {
public:
    int CntUseNumber = 0;  ///< The digits that the player has tried to send.

    static bool IsBadWord(std::string_view tx);
    /// Counts the text's digits, and tells whether it has any and they are too many by now.
    bool IsOverNumber(std::string_view tx);
};

}  // namespace tw
