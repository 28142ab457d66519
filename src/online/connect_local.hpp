#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace tw {

/// Carries the player's profile between the game state and the save store.
class ConnectLocal : public Component {
public:
    static constexpr int kUserIdLength = 32;
    static constexpr std::string_view kUserIdAlphabet = "abcdefghijklmnopqrstuvwxyz1234567890";

    /// Writes the whole profile apart from the user id.
    void AllSetVXB();

    /// Loads the profile. False, with nothing loaded, when there is none or its user id is damaged.
    /// Any other field that is damaged is reported and keeps its default.
    bool GetFromVXB();

    /// Counts this login, and dates the last one now.
    void UpdateLoginData();
    /// Counts this login and keeps the EX, leaving the last login's date to the visits that were paid.
    void CountLogin();

    /// These two wait for the disk and tell whether it worked. A failed checkout is undone.
    bool SaveUnlockWear();
    bool SaveTrick();

    void SaveCoin();
    void SaveX();
    void SaveUnlockJib();
    void SaveChangeParam();
};

}  // namespace tw
