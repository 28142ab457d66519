#pragma once

#include <array>
#include <string>

namespace tw {

/// One row of the trick catalogue.
struct TrickInfo {
    /// A NOLLIE is taken off the nose, GRIND covers slides too, and OTHER is the two coffin tricks.
    enum class TrickType { FLIP, GRAB, ONEFOOT, NOLLIE, GRIND, OTHER };

    static constexpr int kOllie = 122;  ///< Fills empty slots and never gains a level.
    static constexpr int kFiftyFifty = 129;
    static constexpr int kCoffinGrind = 998;
    static constexpr int kCoffinJump = 999;

    int ID = 0;
    int Star = 1;  ///< Its rarity, 1 to 5.
    TrickType Type = TrickType::FLIP;
    int Score = 0;  ///< At level 1.
    std::string Name;
    std::string MotionName;

    /// The two letters on a trick bar.
    std::string GetTypeText() const;

    bool IsAirTrick() const { return Type != TrickType::GRIND && Type != TrickType::OTHER; }
};

inline constexpr int kTrickCount = 150;

/// A trick's position is its ID, except that the two coffin tricks take the last two places.
/// The rows last as long as the program, so a pointer to one never dangles.
const std::array<TrickInfo, kTrickCount>& TrickCatalogue();

}  // namespace tw
