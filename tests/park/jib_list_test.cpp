/*
 * Checks the list that records a park's objects: its history of edits, its offers of removed
 * objects for reuse, and the materials it reads from records. The tests load a park from records,
 * change it through the editor or directly, and then ask the list what it holds. An edit counts
 * once the list is told of it, so moving an object takes two steps.
 */
#include "support/own_park.hpp"

namespace tw {
namespace {

struct PlacedObjects : OwnPark {
    // The position is set first because the list is handed the object itself and reads the new
    // pose from it.
    void MoveTo(SceneObject& object, float x) {
        object.SetPosition(kRight * x);
        List().SetInfo(object);
    }
};

TEST_F(PlacedObjects, UndoReturnsToWhatThePlayerSawAndANewEditDropsWhatWasUndone) {
    Visit({RecordAt(5, 10)});
    SceneObject& bank = Standing(0);
    EXPECT_FALSE(List().Undo());
    // As a float this differs from 10, yet it must not become a step, or an undo would seem to do
    // nothing.
    MoveTo(bank, 10.000001f);
    EXPECT_EQ(List().GetActionCount(), 0);

    MoveTo(bank, 20);
    MoveTo(bank, 30);
    EXPECT_EQ(List().Undo()->pos.x, 20);
    EXPECT_EQ(List().Undo()->pos.x, 10);
    EXPECT_EQ(List().Redo()->pos.x, 20);

    // Two undos and a redo have left the bank at 20. Moving to 40 drops the step to 30, so two
    // steps remain: 10 to 20 and 20 to 40.
    MoveTo(bank, 40);
    EXPECT_FALSE(List().Redo());
    EXPECT_EQ(List().GetActionCount(), 2);
    EXPECT_EQ(List().Undo()->pos.x, 20);
}

TEST_F(PlacedObjects, AnObjectCountsAndIsOfferedForReuseAccordingToTheHistory) {
    Visit(std::vector<JJ>{});
    Editor().AppearJib(74, false);
    const int id = jib::DeployId(*Editor().SelectTransform);
    Editor().removeJib(*Editor().SelectTransform);

    // Pairs the number of standing objects with the deploy id of a hidden 74 that can be used
    // again, or -1 when there is none.
    const auto state = [this] { return std::pair(List().GetJibsCount(), List().IsExistJibUnder(74)); };
    EXPECT_EQ(state(), std::pair(0, id));
    // The first undo takes back the removal and the second the placing, so the object ends hidden
    // and on offer again.
    EXPECT_FALSE(List().Undo()->IsHidden());
    EXPECT_EQ(state(), std::pair(1, -1));
    EXPECT_TRUE(List().Undo()->IsHidden());
    EXPECT_EQ(state(), std::pair(0, id));
}

TEST_F(PlacedObjects, DeployIdsBeyond999StayApart) {
    // The two objects get 1000 and 1001. A name is the deploy id, an underscore and the catalogue
    // id in three digits, so code that cuts it at fixed places would misread these.
    List().idDepInc = 1000;
    Visit({RecordAt(74, 1), RecordAt(74, 2)});
    EXPECT_EQ(Standing(1).name, "1001_074");

    Editor().removeJib(Standing(1));
    EXPECT_EQ(List().IsExistJibUnder(74), 1001);
    List().ReserveAllJib();
    EXPECT_EQ(List().GetDataForJson().parkInfo.at(0).a, 74);
}

TEST_F(PlacedObjects, MaterialsAreRecordedByTheirPlaceInThePalette) {
    JJ bank = RecordAt(5), rail = RecordAt(25), container = RecordAt(44), boost = RecordAt(60);
    // The records share the same four values, so the differences in the result come from the
    // catalogue id alone: 5 takes f and g, 25 takes h, 44 takes i and 60 takes none.
    for (JJ* jj : {&bank, &rail, &container, &boost})
        std::tie(jj->f, jj->g, jj->h, jj->i) = std::tuple(3, 4, 20, 30);
    const std::pair<JJ, MatIds> cases[] = {{bank, {3, 4, -1, -1}},
                                           {rail, {-1, -1, 20, -1}},
                                           {container, {-1, -1, -1, 30}},
                                           {boost, jib::kNoMatIds}};
    for (const auto& [record, ids] : cases) {
        Visit({record});
        EXPECT_EQ(List().GetMatIdsByTra(Standing(0)), ids) << record.a;
    }

    bank.a = 511;
    Visit({bank});
    EXPECT_EQ(List().Jibs.at(0).idMatBank, 3);
}

}  // namespace
}  // namespace tw
