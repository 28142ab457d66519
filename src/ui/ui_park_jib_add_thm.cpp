/*
 * Shows a stock entry on its thumbnail: the price once none remain, otherwise the size or the
 * count.
 */
#include "ui/ui_park_jib_add_thm.hpp"

#include <fmt/core.h>

#include "engine/widgets/label.hpp"
#include "park/db_jib.hpp"

namespace tw {

void UIParkJibAddThm::SetNum(const JibStockInfo& jsi) {
    id = jsi.IdPrefab;
    numCost = jsi.Cost;
    numMax = jsi.Stock;
    numLast = jsi.Remain;
    numSize = jsi.Size;
    showNum();
}

void UIParkJibAddThm::showNum() {
    constexpr Color kSizeGrey{0.5f, 0.5f, 0.5f};
    // An unlimited object of size 2.5 reads "2.5 m" in grey; 3 left of 5 reads "3 / 5" in white.
    const bool isUnlimited = numMax == JibStockInfo::kUnlimited;
    goCoin->SetActive(numLast == 0);
    txCoinNum->SetNumber(numCost);
    txHaveNum->SetActive(numLast != 0);
    txHaveNum->SetText(isUnlimited ? fmt::format("{} m", numSize) : fmt::format("{} / {}", numLast, numMax));
    txHaveNum->style.color = isUnlimited ? kSizeGrey : kWhite;
}

}  // namespace tw
