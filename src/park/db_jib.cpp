/*
 * Expands a compact table into one stock row per catalogue id and keeps the counts of what the
 * player owns and has left to place. The changing methods find their row through GetStockInfo and
 * do nothing without one. Stock minus Remain is the number of pieces placed, which buying leaves
 * as it is.
 */
#include "park/db_jib.hpp"

#include <algorithm>

namespace tw {
namespace {

constexpr int kPrice = 300;
constexpr int kUnlimited = JibStockInfo::kUnlimited;

// Neighbouring ids that share cost, stock and length; both ends are included.
struct Run {
    int firstId, lastId, cost, stock;
    float metres;
};

// {5, 13, ...} makes nine rows. Ids 45 to 55, 58 and 100 to 499 have none. A priced row with stock
// 0, such as 59, starts with nothing to place.
constexpr Run kCatalogue[] = {
    {0, 0, 0, kUnlimited, 4},      {1, 1, 0, kUnlimited, 8},      {2, 2, 0, kUnlimited, 12},
    {3, 3, 0, kUnlimited, 4},      {4, 4, 0, kUnlimited, 8},      {5, 13, 0, kUnlimited, 4},
    {14, 15, 0, kUnlimited, 9},    {16, 16, 0, kUnlimited, 4},    {17, 18, 0, kUnlimited, 8},
    {19, 19, 0, kUnlimited, 11},   {20, 20, 0, kUnlimited, 4},    {21, 21, 0, kUnlimited, 8},
    {22, 22, 0, kUnlimited, 12},   {23, 23, 0, kUnlimited, 16},   {24, 24, 0, kUnlimited, 20},
    {25, 25, 0, kUnlimited, 4},    {26, 26, 0, kUnlimited, 8},    {27, 27, 0, kUnlimited, 12},
    {28, 28, 0, kUnlimited, 16},   {29, 29, 0, kUnlimited, 20},   {30, 31, 0, kUnlimited, 4},
    {32, 33, 0, kUnlimited, 8},    {34, 34, 0, kUnlimited, 12},   {35, 35, 0, kUnlimited, 4},
    {36, 36, 0, kUnlimited, 8},    {37, 37, 0, kUnlimited, 12},   {38, 38, 0, kUnlimited, 16},
    {39, 39, 0, kUnlimited, 20},   {40, 40, 0, kUnlimited, 34},   {41, 41, 0, kUnlimited, 4},
    {42, 43, kPrice, 5, 8},        {44, 44, 0, kUnlimited, 8},    {56, 56, 0, kUnlimited, 48},
    {57, 57, 0, kUnlimited, 56},   {59, 59, kPrice, 0, 2},        {60, 60, kPrice, 1, 4},
    {61, 61, kPrice, 1, 8},        {62, 62, kPrice, 1, 12},       {63, 63, kPrice, 1, 10},
    {64, 64, kPrice, 0, 20},       {65, 65, kPrice, 1, 14},       {66, 66, kPrice, 0, 18},
    {67, 67, kPrice, 10, 10},      {68, 68, kPrice, 5, 10},       {69, 69, kPrice, 5, 12},
    {70, 70, kPrice, 5, 4},        {71, 71, kPrice, 2, 12},       {72, 72, kPrice, 1, 10},
    {73, 73, kPrice, 5, 12},       {74, 99, 0, kUnlimited, 4},    {500, 500, 0, kUnlimited, 16},
    {501, 501, 0, kUnlimited, 12}, {502, 502, 0, kUnlimited, 20}, {503, 504, 0, kUnlimited, 32},
    {505, 506, 0, kUnlimited, 22}, {507, 507, 0, kUnlimited, 18}, {508, 508, 0, kUnlimited, 28},
    {509, 509, 0, kUnlimited, 26}, {510, 510, 0, kUnlimited, 34}, {511, 511, kPrice, 1, 56},
    {512, 549, 0, kUnlimited, 12},
};

}  // namespace

// Any cost above zero becomes kPrice, and the rest become free, so a row cannot have a price of
// its own.
JibStockInfo::JibStockInfo(int id, int cost, int stock, float size)
    : IdPrefab(id), Cost(cost > 0 ? kPrice : 0), Stock(stock), Remain(stock), Size(size) {}

DBJib::DBJib() {
    for (const Run& run : kCatalogue) {
        for (int id = run.firstId; id <= run.lastId; ++id) {
            defaultJibStockInfoes.emplace_back(id, run.cost, run.stock, run.metres);
        }
    }
}

// Any other number, negative ones included, stands for the own park. The reference is to the
// member itself, so it shows later changes of the text.
const std::string& DBJib::GetJsonPark(int pid) const {
    switch (pid) {
        case 1: return JsonParkOther;
        case 2: return JsonParkBattle;
        case 3: return JsonParkMission;
        default: return JsonParkMy;
    }
}

// The pointer leads into the vector. It stays good because no row is added after the constructor.
JibStockInfo* DBJib::GetStockInfo(int id) {
    const auto row = std::ranges::find(defaultJibStockInfoes, id, &JibStockInfo::IdPrefab);
    return row == defaultJibStockInfoes.end() ? nullptr : &*row;
}

// Sets both counts, so pieces already placed are not taken off: from a stock of 5 with 3
// remaining, an unlock of 5 leaves 5 remaining.
void DBJib::SetUnlock(int id, int num) {
    if (JibStockInfo* row = GetStockInfo(id)) row->Stock = row->Remain = num;
}

// Both counts go up, so a stock of 5 with 3 remaining becomes 6 with 4, and two still count as
// placed.
void DBJib::BuyJib(int id) {
    if (JibStockInfo* row = GetStockInfo(id)) {
        ++row->Stock;
        ++row->Remain;
    }
}

// There is no floor at zero: placing a piece with none left gives -1, and buying one then brings
// it to 0.
void DBJib::DecrementUnlockJib(int id) {
    if (JibStockInfo* row = GetStockInfo(id)) --row->Remain;
}

void DBJib::IncrementUnlockJib(int id) {
    if (JibStockInfo* row = GetStockInfo(id)) ++row->Remain;
}

// Pieces that stand afterwards have to be counted off again, one DecrementUnlockJib for each.
void DBJib::ResetDeployNum() {
    for (JibStockInfo& row : defaultJibStockInfoes) row.Remain = row.Stock;
}

}  // namespace tw
