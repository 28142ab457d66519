/*
 * Tests the rules of a replay that need no running game: its text form, the camera's places, the
 * summary of its clips and the growth of its view counts. The replay tests start from StraightRun,
 * a full recording without incident, and add only the events they are about. Since sample n lies
 * at z = n there, a stamp can be read directly as a distance.
 */
#include <gmock/gmock.h>

#include "engine/platform/json.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/text.hpp"
#include "replay/camera_plan.hpp"
#include "replay/clip_summary.hpp"
#include "replay/replay_file.hpp"
#include "replay/video_counts.hpp"
#include "state/db.hpp"
#include "support/fresh_player.hpp"

namespace tw {
namespace {

/// Sample n lies n metres along z.
Recording StraightRun() {
    Recording run;
    for (int n = 0; n < Recording::fmax; ++n) {
        run.positions.push_back(kForward * static_cast<float>(n));
        run.rotations.push_back(kZero);
    }
    run.mots.Add(1, {"IdleHigh", 0});
    run.rgds.Add(1, 0);
    return run;
}

ReplayDataForJson SoundVideo() {
    Recording run = StraightRun();
    // These numbers fall on or near halves once scaled: 0.0625 becomes 62.5 and is written as 62,
    // 0.1875 becomes 187.5 and is written as 188, and -1.2344 becomes -1234.
    run.positions[0] = {0.0625f, -1.2344f, 0.1875f};
    run.rotations[0] = {359.5f, 0, 90};
    // Clip times are written in hundredths, so 0.125 gives 12.5 and then 12, and 0.375 gives 37.5
    // and then 38.
    run.mots.Add(20, {"Push", 0.125f});
    // A clip stamped 501 is sound, although a trick with that stamp is refused further down.
    run.mots.Add(501, {"RandCoffin", 0.375f});
    run.scales.Add(2, -1);
    run.sparks.Add(3, 0);
    run.arms.Add(4, 3);
    run.tricks.Add(5, 999);
    run.smoothes.Add(6, 2);
    ReplayDataForJson video{DataRepFrames::Of(run), {.idmg = 3, .parkInfo = {{.a = 7, .sx = 100}}}};
    video.frames.wear = Wear::kDefaultText;
    video.frames.camh = -15;
    return video;
}

TEST(ReplayFile, HasItsMembersInOrderAndRoundsHalvesToEven) {
    const ReplayDataForJson video = SoundVideo();
    const std::string text = video.ToText();
    EXPECT_THAT(text,
                testing::StartsWith(
                    R"({"frames":{"wear":"0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0","camh":-15,"camv":0,)"
                    R"("camtype":1,"f_sca":[2],"sca":[-1],"f_mot":[1,20,501],"t_mot":[0,12,38],)"
                    R"("mot":["IdleHigh","Push","RandCoffin"],"f_spa":[3],"spa":[0],"f_arm":[4],"arm":[3],)"
                    R"("f_rgd":[1],"rgd":[0],"f_tri":[5],"tri":[999],"f_smo":[6],"smo":[2],)"
                    R"("posi":[62,-1234,188,0,0,1000,)"));
    EXPECT_THAT(text, testing::HasSubstr(R"(499000],"roti":[359500,0,90000,0,)"));
    EXPECT_THAT(text, testing::HasSubstr(R"(0]},"park":{"idmg":3,"parkInfo":[{"a":7,)"));

    EXPECT_EQ(ReplayDataForJson::Parse(text), video);
    // The rounded numbers must survive the way through a Recording and back, so that a stored 12
    // returns as 12 however often a replay is loaded and saved.
    const DataRepFrames again = DataRepFrames::Of(video.frames.ToRecording());
    EXPECT_EQ(std::tie(again.posi, again.t_mot, again.smo),
              std::tie(video.frames.posi, video.frames.t_mot, video.frames.smo));
}

TEST(ReplayFile, WhatCannotBePlayedIsRefused) {
    const std::string sound = SoundVideo().ToText();
    // Each pair damages one spot of a sound text. The first string has to occur in that text
    // exactly as written: otherwise nothing is replaced, Parse accepts the text and the row fails.
    const std::pair<const char*, const char*> damages[] = {
        {R"("sca":[-1])", R"("sca":[-1,1])"},
        {R"("sca":[-1])", R"("sca":[0])"},
        {R"("f_spa":[3])", R"("f_spa":[-3])"},
        {R"("f_tri":[5])", R"("f_tri":[501])"},
        {R"("tri":[999])", R"("tri":[777])"},
        {R"("arm":[3])", R"("arm":["3"])"},
        {"[0,12,38]", "[0,12]"},
        {"[0,12,38]", "[0,-12,38]"},
        {"[1,20,501]", "[1,20,2147483647]"},
        {R"("Push")", R"("Moonwalk")"},
        {R"("posi":[62,)", R"("posi":[)"},
        {R"("posi":[62,)", R"("posi":[2000000000,)"},
        {R"("roti":[)", R"("roti":[0,0,0,)"},
        {R"("wear":"0,)", R"("wear":"99,)"},
        {R"("a":7,)", R"("a":4444,)"},
        {R"("sx":100)", R"("sx":0)"},
        {R"("park":)", R"("yard":)"},
        {R"("frames":)", R"("names":)"},
        {"}]}}", "}]"},
    };
    for (const auto& [part, damaged] : damages) {
        EXPECT_THROW(ReplayDataForJson::Parse(text::ReplaceAll(sound, part, damaged)), JsonError) << damaged;
    }
}

TEST(CameraPlan, StandsBesideLandingsAndFalls) {
    // Expected points mostly lie 50 before the event: a landing at 160 gives 110, a fall at 300
    // gives 250. Without a trick, or with a fall at 40 ahead of the take-off at 100, the middle,
    // 250, is used. A cut of -1 means one point for the whole run; with landings at 150 and 320
    // the camera changes at 200.
    const struct {
        std::vector<int> tricks, landings;
        int fall;
        float a, b;  ///< Metres along the run.
        int cut;
    } cases[] = {
        {{}, {160}, 200, 250, 250, -1},     {{120}, {160}, 0, 110, 110, -1},
        {{12}, {30}, 0, 20, 20, -1},        {{100, 280}, {150, 320}, 0, 100, 270, 200},
        {{120}, {160}, 300, 110, 250, 350}, {{100}, {}, 200, 150, 150, -1},
        {{100}, {}, 40, 250, 250, -1},      {{10, 25}, {20, 40}, 0, 10, 0, 70},
        {{400}, {500}, 0, 450, 450, -1},
    };
    for (const auto& each : cases) {
        Recording run = StraightRun();
        for (const int stamp : each.tricks) run.tricks.Add(stamp, 0);
        // A landing has no channel of its own here; the clip "Rand" marks it.
        for (const int stamp : each.landings) run.mots.Add(stamp, {"Rand", 0});
        // A fall of 0 stands for none.
        if (each.fall) run.rgds.Add(each.fall, 1);
        CameraPlan plan;
        plan.Make(run, kRight);
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(plan.At(1).point, Vec3(0, 1, each.a));
        EXPECT_EQ(plan.At(499).point, Vec3(0, 1, each.b));
        EXPECT_EQ(plan.At(499).side, kRight);
        EXPECT_EQ(plan.fCamMove, each.cut);
    }
}

TEST(ClipSummary, NamesWhatHappensAndRatesIt) {
    FreshPlayer player;
    DB& db = DB::instance();
    // The base level depends on the player's park, so the expectations below are written as
    // additions to it.
    const int plain = db.GetParkMove() > 50 ? 3 : 1;
    const auto& nollie = *std::ranges::find(TrickCatalogue(), TrickInfo::TrickType::NOLLIE, &TrickInfo::Type);
    const auto summarise = [&db](int trick, std::vector<int> smoothStamps = {}) {
        Recording run = StraightRun();
        int stamp = 1;
        for (const char* clip : {"Push", "IdleLow", "Push", "Air", "Rand", "Running2"}) {
            // The clips get the stamps 11, 21, 31, 41, 51 and 61, which puts the trick at 40
            // between the second push and "Air".
            run.mots.Add(stamp += 10, {clip, 0});
        }
        run.tricks.Add(40, trick);
        for (const int at : smoothStamps) run.smoothes.Add(at, 2);
        InfoMyVideo info;
        Summarise(run, db, info);
        return info;
    };

    // The two pushes are named once, and the idle, air and landing clips not at all.
    EXPECT_EQ(summarise(TrickInfo::kOllie).detail, "Push - OLLIE - Run");
    EXPECT_EQ(summarise(nollie.ID).detail, "Push - NOLLIE " + nollie.Name + " - Run");
    // Neighbours such as 53 and 54, 109 and 110, or 129 and 130 pin down where the level changes.
    const std::pair<int, int> levels[] = {{53, 3},  {54, 2},  {102, 2}, {109, 1}, {110, 0},
                                          {122, 0}, {129, 0}, {130, 2}, {999, 0}};
    for (const auto& [trick, level] : levels) EXPECT_EQ(summarise(trick).customLevel, plain + level) << trick;
    EXPECT_EQ(summarise(122, {150}).customLevel, plain + 2);
    EXPECT_EQ(summarise(122, {80, 150}).customLevel, plain);

    // DB is a single shared instance that summarise reads on each call, so these changes come
    // after the expectations that rely on the earlier values.
    db.ParkID = 1;
    db.LoginCount = 11;
    EXPECT_EQ(summarise(122).customLevel, 4);
}

TEST(VideoCounts, GrowForAnHourAndAreFetchedAtSetAges) {
    InfoMyVideo video{.releaseId = 0, .customLevel = 5, .releaseDate = "2026-04-01 12:00:5"};
    const DateTime released = *DateTime::Parse(video.releaseDate);
    Random random(1);
    // The steps age one and the same video, so their order matters: growth depends on the time
    // since the previous call as well. At 4.9 too little has passed since 4.5, while at 100 there
    // is still growth to collect.
    const struct {
        double minutes;
        bool grows, fetches;
    } steps[] = {{0.9, false, false}, {3, true, true},    {4.5, true, false},  {4.9, false, false},
                 {100, true, true},   {400, false, true}, {9999, false, false}};
    for (const auto& step : steps) {
        const int before = video.numView;
        EXPECT_EQ(AgeVideo(video, released.AddMinutes(step.minutes), random), step.fetches) << step.minutes;
        EXPECT_EQ(video.numView > before, step.grows) << step.minutes;
    }
    // About one view in twenty is a like, with room for chance: 600 views allow 30 plus or minus
    // 11.
    EXPECT_NEAR(video.numGood, video.numView / 20.0, video.numView / 60.0 + 1);
}

}  // namespace
}  // namespace tw
