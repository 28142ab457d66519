/*
 * Builds crowded parks for the benches. FilledPark turns the standing park into text with objects
 * added, Visit loads such a text through the shared DB, and CrowdFullPark does both and then puts
 * in the bots.
 */
#pragma once

#include "content/jibs/jib_design.hpp"
#include "drive/driver.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/scene.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "state/db.hpp"
#include "state/progress_manager.hpp"

namespace tw {

inline constexpr size_t kFullPark = 200;

inline ParkEditor& EditorOf(Driver& game) {
    return *game.CurrentScene().FindComponent<ParkEditor>();
}

/// The standing park, filled up to 200 objects with any of the catalogue, turned and scaled at random.
inline std::string FilledPark(Driver& game, int seed) {
    // The result depends on the seed and on the park that stands now, whose objects are kept. A
    // park that already has 200 or more gains none.
    Random random(seed);
    JibListForJson park = EditorOf(game).jibList->GetDataForJson();
    park.idmg = seed % 10;
    while (park.parkInfo.size() < kFullPark) {
        JJ& jj = park.parkInfo.emplace_back();
        jj.a = JibIds()[random.Range(0, static_cast<int>(JibIds().size()))];
        jj.f = random.Range(0, JibList::kFirstRailMat);
        jj.px = random.Range(-14000, 14000);
        jj.pz = random.Range(-14000, 14000);
        jj.ry = random.Range(0, 3600);
        // One draw serves all three axes, so an object keeps its proportions.
        jj.sx = jj.sy = jj.sz = random.Range(80, 160);
    }
    return park.ToText();
}

inline void Visit(Driver& game, const std::string& park) {
    DB& db = DB::instance();
    db.gameMode = DB::GameMode::MISSIONPARK;
    db.ParkID = 3;
    db.dbJib.JsonParkMission = park;
    EditorOf(game).ChangePark();
}

/// Ten skaters among 200 objects.
inline void CrowdFullPark(Driver& game) {
    DB::instance().RemoveBots();
    Visit(game, FilledPark(game, 1));
    for (int i = 0; i < 9; ++i) game.CurrentScene().FindComponent<ProgressManager>()->PutBot(true);
    // Replaces the MISSIONPARK that Visit has set, so this must come last.
    DB::instance().gameMode = DB::GameMode::OTHERPARK;
}

}  // namespace tw
