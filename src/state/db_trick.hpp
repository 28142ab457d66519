#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/callback.hpp"
#include "state/trick_info.hpp"

namespace tw {

/// The trick catalogue and what the player has of it. A trick string is one number for each position
/// of the catalogue, joined by commas: the player's copies, or a computer skater's levels.
class DBTrick {
public:
    static constexpr int kSlots = 8;

    using PerTrick = std::array<int, kTrickCount>;

    DBTrick();

    const std::array<TrickInfo, kTrickCount>& TrickInfoes = TrickCatalogue();

    PerTrick Tricks{};  ///< Copies owned. Each beyond the first is a level.
    PerTrick TrickExps{};
    std::string StrTrick;
    std::string StrTrickExp;
    std::vector<int> GachaResults;  ///< The IDs of the last draw.
    std::vector<int> lvUpIds;       ///< The IDs that the last AddExp raised.

    std::vector<const TrickInfo*> queueTrickA;  ///< The set: kSlots air tricks once SetQueueTrick has run.
    int currentQueueA = 0;                      ///< The slot of the next jump.
    std::array<float, kSlots> queueRepeRatio;

    // --- The catalogue

    /// Null when there is no such trick.
    const TrickInfo* GetTrickInfo(int id) const;
    /// The same, but -1 asks for the default grind.
    const TrickInfo* GetTrickNextG(int gid) const;

    // --- Ownership and experience

    void setStrTrick();
    /// False, with nothing changed, unless the text holds a number for every trick.
    bool SetTricksByStr(std::string_view str);
    bool SetTrickExpByStr(std::string_view str);
    void saveStrTrickExpsByAry();

    /// Whether the player has never drawn a trick.
    bool IsUnknowTrick() const;
    int GetNumTricks() const;

    /// The fraction is the progress towards the next level. With `raise`, extra copies count too.
    float GetLv(int id, bool raise) const;
    void ToLvMax(int id);
    int GetScoreByLv(int id, int lv) const;
    int GetScore(int id) const;
    /// Adds to every trick of the set, saves, and returns the IDs that gained a level.
    std::vector<int> AddExp(int exp);

    // --- The set

    /// Rebuilds it as it was saved, or from the first tricks owned.
    void SetQueueTrick();
    void SaveQueueTricks() const;
    /// The trick at the cursor, which with `next` then moves on.
    const TrickInfo* GetTrickNextA(bool next);
    const TrickInfo* GetTrickNextNext() const { return GetTrickA(currentQueueA); }
    void ResetTrickQuere() { currentQueueA = 0; }
    const TrickInfo* GetTrickA(int ind) const { return queueTrickA.at(ind); }
    int GetTotalScoreQueue() const;

    /// Counts one jump and returns the share of its score that the slot earns; `unleash` uses it up.
    float GetRepeRatio(int ind, bool unleash);
    void ResetRepeRatio() { queueRepeRatio.fill(1); }

    // --- The draw

    /// Draws `num` tricks for `cost` X, saves both together and runs one of the actions. A player with
    /// few tricks (`numHaveTricks`) is spared most duplicates.
    void GetGachaResult(int num, int cost, int numHaveTricks, const Callback& actSuccess,
                        const Callback& actFailed);

    // --- Other skaters

    /// Random levels for an opponent of class 1 (G) to 8 (S).
    std::string GetStrTricksByClass(int numC) const;
    /// The tricks of a string, grinds included, and the levels of its air tricks; both are padded to
    /// a full set. Safe on texts from strangers: what is no number counts as 0.
    std::vector<const TrickInfo*> GetTrickQueueByStr(std::string_view str) const;
    std::vector<int> GetTrickQueueLvByStr(std::string_view str) const;

private:
    void PadWithOllies(std::vector<const TrickInfo*>& tricks) const;
    bool Owns(int id) const;
};

}  // namespace tw
