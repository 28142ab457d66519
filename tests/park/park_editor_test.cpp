/*
 * Exercises the editor that builds, saves and switches parks, mostly by loading hand-made records
 * and looking at what stands afterwards. The player's own park goes through the file and a
 * restart, while a visited park is handed over as records or text. Both reuse the same scene
 * objects, so several tests load one park after another to see that nothing is carried over. The
 * saved file, the copy of its text in the database and the standing objects have to agree after
 * each of these steps.
 */
#include <climits>

#include "engine/platform/files.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/stage.hpp"
#include "skater/sensors/warp_col.hpp"
#include "store/vorlix.hpp"
#include "support/full_disk.hpp"
#include "support/near.hpp"
#include "support/own_park.hpp"
#include "ui/ui_controller.hpp"

namespace tw {
namespace {

struct Deployment : OwnPark {
    std::string Path() const { return DB::instance().GetParkJsonPath(); }
    // The result of parsing is used unchecked, so the file must hold a readable park when this is
    // called.
    std::vector<JJ> Saved() const { return JibListForJson::Parse(files::Read(Path()))->parkInfo; }

    // Writing the file behind the game's back and restarting sends the records through the same
    // loading, trimming and repair as a real start.
    void RestartWith(std::vector<JJ> records) {
        files::Replace(Path(), JibListForJson{0, std::move(records)}.ToText());
        game.Restart();
    }
};

TEST_F(Deployment, TheFirstParkIsSavedAndFoundAgainAtTheNextStart) {
    const JibListForJson first = List().GetDataForJson();
    EXPECT_GT(first.parkInfo.size(), 70u);
    // Building the first park must also draw on the stock, not just fill the scene.
    EXPECT_EQ(DB::instance().dbJib.GetStockInfo(43)->Remain, 2);

    game.Restart();
    const JibListForJson second = List().GetDataForJson();
    ASSERT_EQ(second.parkInfo.size(), first.parkInfo.size());
    EXPECT_EQ(second.ToText(), first.ToText());
    EXPECT_EQ(game.Errors(), 0);
}

TEST_F(Deployment, AnUnreadableOwnParkIsKeptAsideAndThePlayerTold) {
    const std::string aside = files::AsidePath(Path());
    // The text breaks off inside a record, as after an interrupted write.
    files::Replace(Path(), R"({"idmg":2,"parkInfo":[{"a")");
    game.Restart();
    EXPECT_EQ(files::Read(aside), R"({"idmg":2,"parkInfo":[{"a")");
    // With the broken text set aside, a new first park has been saved in its place.
    EXPECT_GT(Saved().size(), 70u);
    game.Run("expect dialog ~kept");
}

TEST_F(Deployment, AFailedSaveSaysSoAndLeavesTheFileWhole) {
    const std::string before = files::Read(Path());
    Editor().removeJib(Standing(0));
    {
        // Writes fail for as long as this object lives, and the scope ends before the file is read
        // back.
        const FullDisk full;
        EXPECT_FALSE(Editor().ReservePark());
    }
    EXPECT_EQ(files::Read(Path()), before);
    // The copy in memory must not run ahead of the file, or the game would take the failed save
    // for a good one.
    EXPECT_EQ(DB::instance().dbJib.JsonParkMy, before);
}

TEST_F(Deployment, TheOwnParkLosesWhatExceedsStockOrRoomButAVisitedOneDoesNot) {
    std::vector<JJ> records{RecordAt(64, -1000)};
    // This appends 201 records of 74 to the single 64, which makes 202.
    records.resize(202, RecordAt(74, 10));
    RestartWith(records);
    EXPECT_EQ(Saved().size(), 200u);
    // The 64 came first in the text, so a 74 at the front shows that it was dropped and did not
    // use up one of the 200 places.
    EXPECT_EQ(Saved().front().a, 74);
    // What remains stands at x 10. If the dropped object at -1000 still counted, the centre would
    // be far off.
    EXPECT_TRUE(IsNear(Editor().TempCenter, {10, 0, 0}));

    Visit(records);
    EXPECT_EQ(List().GetJibsCount(), 202);
}

TEST_F(Deployment, AParkOfTheFirstVersionGetsItsMissingPiecesOnce) {
    Vorlix::WriteEnc("PARK_MOVE", 0);
    RestartWith({RecordAt(5)});
    // The first start adds four pieces to the one record. This second start must add none, so five
    // remain.
    game.Restart();
    EXPECT_EQ(Saved().size(), 5u);
    EXPECT_EQ(Editor().TempCenter.x, -12);
}

TEST_F(Deployment, ADamagedMeasureOfWorkOrUnlockListLeavesTheParkAsItWas) {
    // The first park's unlocks hold none of 74: only the damaged list stands between it and the player.
    const std::vector<JJ> records{RecordAt(74, 10), RecordAt(74, 20), RecordAt(5)};
    std::string unlocks = DB::instance().StrUnlockJib;
    // Changes the number after 74 from 0 to 2, so an intact list would allow both records of 74.
    // Should the entry be absent, find returns npos and replace throws, which stops the test
    // instead of letting it pass for the wrong reason.
    unlocks.replace(unlocks.find(",74,0,"), 6, ",74,2,");
    for (const char* key : {"PARK_MOVE", "UNLOCK_JIB"}) {
        SCOPED_TRACE(key);
        // Both values are written afresh in each round, so that the damage done in the first round
        // does not reach the second.
        Vorlix::WriteEnc("UNLOCK_JIB", unlocks);
        Vorlix::WriteEnc("PARK_MOVE", 40);
        RestartWith(records);
        // Read after a start with intact values, so that anything this start itself saves is
        // already part of the comparison.
        const std::string before = files::Read(Path());
        // The plain write puts in bare text where the encoded form is expected, so reading the
        // value back fails.
        Vorlix::Write(key, "1,1");
        game.Restart();
        game.Run("wait 1");
        EXPECT_EQ(files::Read(Path()), before);
        EXPECT_EQ(List().GetJibsCount(), 3);
    }
}

TEST_F(Deployment, AnUnreadableParkIsNotEntered) {
    const int objects = List().GetJibsCount();
    DB::instance().dbJib.JsonParkOther = "<html>";
    // The first way in is the one the interface takes, with the text already in the database. The
    // mode must stay MYPARK and the player must get a message. The direct visit below must refuse
    // the same text.
    game.CurrentScene().FindComponent<UIController>()->GoOtherPark(1, false);
    game.Run("expect mode MYPARK\nexpect dialog ~read");
    EXPECT_FALSE(Visit("<html>"));
    EXPECT_EQ(List().GetJibsCount(), objects);
}

TEST_F(Deployment, AHostileParkIsBounded) {
    JJ wild = RecordAt(9);
    wild.px = wild.ry = wild.sx = INT_MAX;
    wild.sy = 0;
    wild.sz = INT_MIN;
    std::vector<JJ> records{wild, RecordAt(45), RecordAt(-1), RecordAt(550)};
    // The same extreme scales are used once more at an ordinary x, so that they are also tried on
    // an object within reach of the skater.
    wild.px = 0;
    records.push_back(wild);
    // The five odd records stay in front of 4995 plain ones, so they are dealt with and do not
    // simply fall behind the limit on the count.
    records.resize(5000, RecordAt(74));
    ASSERT_TRUE(Visit(JibListForJson{-7, records}.ToText()));
    EXPECT_EQ(List().GetJibsCount(), 997);
    EXPECT_EQ(List().groundId, 0);

    game.Run("place 0 5 0 0 10\nwait 2\nexpect errors 0");
    // An empty park has no positions to take a centre from, and the result must still be exactly
    // zero.
    Visit(std::vector<JJ>{});
    EXPECT_EQ(Editor().TempCenter, kZero);
}

TEST_F(Deployment, AReusedObjectBringsNothingAlongFromTheLastPark) {
    Visit({RecordAt(44)});
    // This reference stays in use across the later visits, which works because a park with the
    // same kind of object gets the same scene object back.
    SceneObject& container = Standing(0);
    const auto materials = container.Get<MeshRenderer>().materials;
    const float edgeWidth = container.Child("col").WorldScale().x;

    JJ other = RecordAt(44);
    other.i = 33;
    // The edge keeps its width in the world while the object is stretched. Two different scales in
    // a row show that the correction starts from the original size and not from the last one.
    for (const int percent : {500, 300}) {
        other.sx = percent;
        Visit({other});
        EXPECT_NEAR(container.Child("col").WorldScale().x, edgeWidth, 1e-4f);
    }
    // No material has this index. The container must then show its original materials, not those
    // that index 33 gave it a visit earlier.
    other.i = 9999;
    other.sx = 100;
    Visit({other});
    EXPECT_EQ(container.Get<MeshRenderer>().materials, materials);
    EXPECT_TRUE(materials[0]->texture);
    EXPECT_NEAR(container.Child("col").WorldScale().x, edgeWidth, 1e-4f);
}

TEST_F(Deployment, SwitchingAndSavingDoNotGrowTheScene) {
    const std::string home = DB::instance().dbJib.JsonParkMy;
    const auto tour = [&] {
        Visit({RecordAt(511), RecordAt(59), RecordAt(59), RecordAt(30)});
        Editor().ChangeParkForReplay(*JibListForJson::Parse(home));
        EXPECT_TRUE(Editor().ReservePark());
        Editor().HidePark();
        Editor().AppearPark();
        return game.CurrentScene().Objects().size();
    };
    // The first tour may create objects that are then kept for reuse, so its count is the baseline
    // and the second tour must add nothing to it.
    const size_t objects = tour();
    EXPECT_EQ(tour(), objects);
    EXPECT_FALSE(List().IsUndo());
}

TEST_F(Deployment, GatesPairUpInTheOrderOfTheText) {
    // The gates at 10 and 20 form a pair although another object stands between them in the text.
    // The one at 30 has no partner there and is linked with a gate at 0 instead.
    Visit({RecordAt(59, 10), RecordAt(74), RecordAt(59, 20), RecordAt(59, 30)});
    std::vector<std::pair<float, float>> links;
    for (SceneObject* object : List().Standing()) {
        const WarpCol* warp = object->FindInChildren<WarpCol>();
        if (warp) links.emplace_back(object->Position().x, warp->ToWarp->Position().x);
    }
    EXPECT_EQ(links, (decltype(links){{10, 20}, {20, 10}, {30, 0}, {0, 30}}));
    EXPECT_TRUE(Editor().GetAllWarps().empty());
}

TEST_F(Deployment, RunPlatesThatWereOffInOneParkWorkInTheNext) {
    Visit({RecordAt(30)});
    Editor().ActivateRunPlate(false);
    Visit({RecordAt(30)});
    // The plate was hidden by the park before. Switching it off and then on shows that the reused
    // one still answers both ways.
    for (const bool isOn : {false, true}) {
        Editor().ActivateRunPlate(isOn);
        EXPECT_EQ(Standing(0).Child("runPlate").IsActive(), isOn);
    }
}

TEST_F(Deployment, EachGroupOfMissionsHasItsOwnWorld) {
    DB& db = DB::instance();
    db.gameMode = DB::GameMode::MISSIONPARK;
    const ParkEditor& e = Editor();
    const std::pair<int, std::string> cases[] = {
        {18, "....WA."}, {14, "...S..."}, {5, ".FC...."}, {19, "....W.B"}, {4, "GF....."}};
    for (const auto& [mission, expected] : cases) {
        db.CurrentMissionId = mission;
        Editor().ChangePark();
        std::string shown;
        // The order of this list must match the letters GFCSWAB below.
        for (const auto& piece :
             {e.goGround, e.goFloor, e.goCity, e.goSea, e.goWhite, e.goWhiteGimA, e.goWhiteGimB}) {
            // The length of the string so far is the index of the current piece. For mission 18
            // the fifth and sixth pieces are active, which gives four dots, W, A and a dot.
            shown += piece->IsActiveInScene() ? "GFCSWAB"[shown.size()] : '.';
        }
        EXPECT_EQ(shown, expected);
        // The white sky belongs to missions from 15 on, here 18 and 19.
        EXPECT_EQ(game.CurrentScene().Get<Stage>().environment.sky == e.skyWhite, mission >= 15);
    }
}

}  // namespace
}  // namespace tw
