/*
 * Plays missions to their end and checks what follows: the record, the EX, the map and the state
 * of the cards. OpenCard marks the earlier missions as cleared and opens a card, StartClock
 * carries on until the run is timed, and Result waits for the RECORD phase. That order matters,
 * because EndMission has no effect during the countdown. Records and EX live in the DB singleton,
 * so steps within one test build on each other.
 */
#include <gtest/gtest.h>

#include "bots/mission_player.hpp"
#include "bots/ui_mission_park.hpp"
#include "bots/ui_pop_mission_park.hpp"
#include "engine/scene/time.hpp"
#include "engine/widgets/button.hpp"
#include "skater/skater.hpp"
#include "skater/skater_score.hpp"

namespace tw {
namespace {

using Phase = MissionManager::PhaseMission;

class MissionRun : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(game.Errors(), 0); }

    void StartClock(int id) {
        game.Start(id);
        while (game.Manager().CurrentPhase != Phase::ONTIME) game.Frame();
    }

    /// From the card to the last button of the award. Returns the EX paid.
    int Score(int id, int points) {
        const int before = DB::instance().CurrentEx;
        StartClock(id);
        // Replaces whatever was scored, after the clock has started and before EndMission closes
        // the run.
        game.OwnSkater().score->missionRecord = points;
        game.Manager().EndMission();
        game.Result();
        game.Run("tap btnNext\ntap btnAchieve");
        return DB::instance().CurrentEx - before;
    }

    void ExpectMapAfterResult() {
        // The height above 0 shows that a skater who fell is no longer down there.
        game.Run(R"(until widgets.btnNext true 3
                    tap btnNext
                    tap btnAchieve
                    tap btnEnd
                    expect widgets.btns[0] true
                    expect widgets.BtnBack true
                    expect skater.y >0)");
    }

    MissionPlayer game;
};

TEST_F(MissionRun, KeepsTheBestScoreAndPaysTheRewardOnce) {
    struct Case {
        int points, ex, best;
    };
    game.OpenCard(4);
    // 9999 misses the target by one and pays 5. The first clear pays 110 and later ones 10, so 100
    // of it is the reward paid once. The record stays at 12000 when lower scores follow.
    for (const auto [points, ex, best] :
         {Case{9999, 5, 9999}, {10000, 110, 10000}, {12000, 10, 12000}, {10000, 10, 12000}, {0, 5, 12000}}) {
        EXPECT_EQ(Score(4, points), ex) << points;
        EXPECT_EQ(DB::instance().dbMis.Records[4], best) << points;
        game.Run("tap btnEnd\ntap btns[4]");
    }
    // The sum of the five payments: 5 + 110 + 10 + 10 + 5.
    EXPECT_EQ(DB::instance().dbTrick.TrickExps[kStartingTricks.ids[0]], 140);
}

TEST_F(MissionRun, TheCountdownCannotBeCutShort) {
    game.OpenCard(0);
    game.Tap("btnGoMis");
    const double start = Time::Now();
    // Called during the countdown, where it must change nothing: the run still takes the full 13
    // seconds.
    game.Manager().EndMission();
    game.Result();
    EXPECT_NEAR(Time::Now() - start, 4 + 7 + 2, 0.1);
}

TEST_F(MissionRun, OffersTricksOnceToABeginnerWhoFailsInTheCity) {
    game.OpenCard(5);
    // 3500 clears mission 5, as mission 6 can be played next, so no offer comes yet. Failing
    // mission 6 brings it, and failing again leads straight back to the map.
    Score(5, 3500);
    game.Run("tap btnEnd\nexpect widgets.btnToYes false\ntap btns[6]");
    Score(6, 100);
    game.Run(R"(tap btnEnd
                tap btnToYes
                expect widgets.btnGet1 true
                key escape
                key escape
                tap btnGoMission
                tap btns[6])");
    Score(6, 100);
    game.Run("tap btnEnd\nexpect widgets.btns[6] true");
}

TEST_F(MissionRun, FallingIntoTheSeaEndsIt) {
    game.OpenCard(12);
    StartClock(12);
    game.Run("stick push 0.7 0.7\nwait 0.8\nstick push 0 1\nuntil skater.y <-3 6");
    ExpectMapAfterResult();
}

TEST_F(MissionRun, DroppingOffTheWhiteWorldEndsIt) {
    game.OpenCard(18);
    StartClock(18);
    // After the drop below -1 the controls stay for at least 1.5 seconds, then FINISH! shows
    // within another 0.7, with the skater back at x 80.
    game.Run(R"(stick push -0.7 0.7
                wait 1.6
                stick push 0 1
                until skater.y <-1 6
                stick push 0 0
                wait 1.5
                expect widgets.btnOllie true
                until texts.goTxFinish FINISH! 0.7
                expect skater.x 80)");
    ExpectMapAfterResult();
}

TEST_F(MissionRun, TheSweepingBarShovesWhoeverStandsInItsWay) {
    game.OpenCard(18);
    StartClock(18);
    // The stick is not touched, so the 4 m from x -60 to -56 come from the bar alone.
    game.Run("place -60 0.1 7 270 0\nuntil skater.x >-56 10\nexpect skater.y >-0.5");
}

TEST_F(MissionRun, OneWhoEndsOnARailStillGetsTheMenu) {
    game.OpenCard(13);
    StartClock(13);
    game.Run("stick push 0 1\nuntil skater.grind RAIL 5\nstick push 0 0");
    game.Manager().EndMission();
    game.Result();
    ExpectMapAfterResult();
}

TEST_F(MissionRun, AFreeRideHasNoClockAndTheSeaGivesTheSkaterBack) {
    game.OpenCard(13);
    // The fall at x -60 returns the skater to x 15, and 35 seconds pass without an end. Entering
    // the same free ride again from the menu leaves the skater at x 10, where it was placed.
    game.Run(R"(tap btnDblFree
                expect mode MISSIONPARK
                place -60 5 0 0 0
                until skater.y <-2 3
                until skater.x 15 5
                wait 35
                place 10 2.5 5 0 0
                wait 1
                tap BtnMenu
                tap btnGoMission
                tap btns[13]
                tap btnDblFree
                expect skater.x 10
                expect widgets.btnReturn true
                tap BtnMenu
                tap btnGoMy
                expect mode MYPARK)");
    EXPECT_EQ(game.Manager().CurrentPhase, Phase::NONE);
    EXPECT_EQ(DB::instance().CurrentMissionId, -1);
}

TEST_F(MissionRun, TheMarkerStandsOnTheFirstMissionNotCleared) {
    game.OpenCard(4);
    UIMissionPark& map = *game.CurrentScene().FindComponent<UIMissionPark>();
    EXPECT_EQ(map.rectRedMarker->Bounds().Centre(), map.btns[4]->Bounds().Centre());

    // With all missions cleared there is none left to point at.
    DB::instance().dbMis.Records.fill(150000);
    map.ShowMissionParks(true);
    EXPECT_FALSE(map.rectRedMarker->IsActive());
}

TEST(MissionCard, IsOpenedByTheRecordBeforeItAndCrownedByItsOwn) {
    MissionPlayer game;
    DB& db = DB::instance();
    UIPopMissionPark& card = *game.CurrentScene().FindComponent<UIPopMissionPark>();
    db.dbMis.Records[0] = 50;    // just the target
    db.dbMis.Records[2] = 1500;  // cleared, but its predecessor is not
    // Mission 1 has no record, so card 2 is locked although it wears its own crown. Record 2 opens
    // card 3, and card 4 stays shut because 3 is not cleared.
    const struct {
        int id;
        bool isCrowned, isLocked, hasSingle, hasDouble;
    } cards[] = {
        {0, true, false, true, false},  {1, false, false, true, false}, {2, true, true, false, false},
        {3, false, false, false, true}, {4, false, true, false, false},
    };
    game.Run("tap BtnMenu\ntap btnGoMission");
    for (const auto& each : cards) {
        game.Run("tap btns[" + std::to_string(each.id) + "]");
        SCOPED_TRACE(each.id);
        EXPECT_EQ(card.goCrown->IsActive(), each.isCrowned);
        EXPECT_EQ(card.goNoPark->IsActive(), each.isLocked);
        EXPECT_EQ(card.btnGoMis->IsActive(), each.hasSingle);
        EXPECT_EQ(card.goDoubleBtn->IsActive(), each.hasDouble);
        game.Run("key escape");
    }

    // Debug mode opens the card that was locked in the loop above.
    db.OnDebug = true;
    game.Run("tap btns[4]");
    EXPECT_FALSE(card.goNoPark->IsActive());
    EXPECT_TRUE(card.goDoubleBtn->IsActive());
    EXPECT_EQ(game.Errors(), 0);
}

TEST(MissionCard, StartsNothingWithoutANetwork) {
    MissionPlayer game({.isOffline = true});
    game.OpenCard(3);
    // The card must stay open after the first refusal, or the second button could not be tapped.
    for (const char* button : {"btnDblMis", "btnDblFree"}) {
        game.Tap(button);
        game.Run("expect dialog \"Internet connection failed.\"\ntap btnOk\nexpect mode MYPARK");
    }
}

}  // namespace
}  // namespace tw
