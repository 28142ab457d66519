#pragma once

#include <gtest/gtest.h>

#include "drive/driver.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "state/db.hpp"

namespace tw {

/// A record of an object as its template has it, so many metres along x.
inline JJ RecordAt(int id, int x = 0) {
    JJ jj;
    jj.a = id;
    jj.f = jj.g = -1;
    jj.px = x * 100;
    jj.sx = jj.sy = jj.sz = 100;
    return jj;
}

/// A new player's game, alone in the first park.
class OwnPark : public testing::Test {
protected:
    OwnPark() { DB::instance().RemoveBots(); }

    ParkEditor& Editor() const { return *game.CurrentScene().FindComponent<ParkEditor>(); }
    JibList& List() const { return *Editor().jibList; }
    SceneObject& Standing(size_t index) const { return *List().Standing().at(index); }

    /// Switches to a stranger's park.
    bool Visit(const std::string& text) {
        DB& db = DB::instance();
        db.gameMode = DB::GameMode::OTHERPARK;
        db.ParkID = 1;
        db.dbJib.JsonParkOther = text;
        return Editor().ChangePark();
    }
    bool Visit(std::vector<JJ> records) { return Visit(JibListForJson{0, std::move(records)}.ToText()); }

    Driver game{{.isOffline = true}};
};

}  // namespace tw
