#pragma once

#include <string>
#include <vector>

namespace tw {

/// What one kind of placeable object costs, and how many of it the player has.
struct JibStockInfo {
    static constexpr int kUnlimited = 999;

    JibStockInfo(int id, int cost, int stock, float size);

    int IdPrefab;  ///< 0 to 99 are single objects, 500 to 549 sections.
    int Cost;      ///< The COIN for one more, once the stock is used up.
    int Stock;
    int Remain;  ///< Of the stock, not placed in the own park.
    float Size;  ///< Its length in metres.
};

/// The catalogue of placeable objects, and the texts of the parks that can be deployed.
/// An id that has no row changes nothing.
class DBJib {
public:
    DBJib();

    std::string JsonParkMy;
    std::string JsonParkOther;
    std::string JsonParkBattle;
    std::string JsonParkMission;

    /// The text that a DB::ParkID stands for.
    const std::string& GetJsonPark(int pid) const;

    /// Null when the id has no row.
    JibStockInfo* GetStockInfo(int id);

    void SetUnlock(int id, int num);
    void BuyJib(int id);

    /// A piece enters the own park, or leaves it.
    void DecrementUnlockJib(int id);
    void IncrementUnlockJib(int id);

    /// Nothing is placed any more.
    void ResetDeployNum();

private:
    std::vector<JibStockInfo> defaultJibStockInfoes;
};

}  // namespace tw
