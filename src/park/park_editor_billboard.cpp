#include "engine/platform/random.hpp"
#include "engine/render/material.hpp"
#include "park/park_editor.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr int kStepsPerAd = 601;
constexpr int kRandomAdsAtFirst = 5;
/// The pictures before these take turns; of these, one is drawn for each round.
constexpr int kFirstRandomAd = 2, kLastRandomAd = 4;

}  // namespace

void ParkEditor::OnStep() {
    const DB::GameMode mode = DB::instance().gameMode;
    if (mode != DB::GameMode::MYPARK && mode != DB::GameMode::OTHERPARK) return;
    if (++tick < kStepsPerAd) return;

    tick = 0;
    ++indexAd;
    const bool isEarly = cntChangeAd < kRandomAdsAtFirst;
    if (isEarly) ++cntChangeAd;
    if (isEarly || indexAd >= kFirstRandomAd) indexAd = Rng().Range(kFirstRandomAd, kLastRandomAd + 1);
    adMat->texture = adTexs.at(indexAd);
    if (indexAd >= kFirstRandomAd) indexAd = -1;
}

}  // namespace tw
