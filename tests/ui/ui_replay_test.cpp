/*
 * Records a short ride, keeps it in a video slot, and then plays, reframes, deletes, shares or
 * breaks it. The script constants build on one another: kRideAndOpenSlots ends with the slot list
 * open, kSave fills slot 0 from there, and kEndViewing leaves a video that is playing. Most checks
 * compare the park, the look and the instant replay before and after, since watching a video
 * replaces all three for a while. VideoSlots works alone, VideosInARoom starts from a multiplayer
 * room, and SharedVideos lets players take turns on one service.
 */
#include "ui/ui_replay.hpp"

#include <atomic>

#include <gmock/gmock.h>

#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/slider.hpp"
#include "online/connect.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "replay/skater_replay.hpp"
#include "service/service.hpp"
#include "skater/skater.hpp"
#include "skater/skater_edit.hpp"
#include "support/full_disk.hpp"
#include "support/temp_dir.hpp"
#include "ui/screens_fixture.hpp"

namespace tw {
namespace {

// The push, the ollie button and the time after it give a recording whose tricks read "Push - KICK
// FLIP - Push", which a later test relies on.
const std::string kRideAndOpenSlots = R"(
    wait 5
    place 150 0 150 0 0
    stick push 0 1
    wait 2
    tap btnOllie
    wait 2
    stick push 0 0
    tap btnReplay
    tap btnRepList
)";
// Needs the slot list open and slot 0 empty. With a video in the slot, the first tap would offer
// that video instead of asking to save.
const std::string kSave = R"(
    tap thmVideoSave[0]
    tap btnYes
    until dialog "Save Complete" 2
    tap btnOk
)";
const std::string kEndViewing = "tap btnScreen\n tap btnYes\n";

// Gives the park in a form that can be compared. The field b is cleared and the objects are sorted
// by a and position, so two parks with the same objects are equal even if they were put together
// in another order.
JibListForJson StandingPark() {
    JibList& objects = *DB::instance().connect->GetScene().FindComponent<ParkEditor>()->jibList;
    objects.ReserveAllJib();
    JibListForJson park = objects.GetDataForJson();
    for (JJ& jj : park.parkInfo) jj.b = 0;
    std::ranges::sort(park.parkInfo, {}, [](const JJ& jj) { return std::tie(jj.a, jj.px, jj.py, jj.pz); });
    return park;
}

class VideoSlots : public ScreensTest {
protected:
    VideoSlots() : ScreensTest({.width = 320, .height = 180}) { game.Run(kRideAndOpenSlots); }
    // Runs after each test of this class and of those derived from it, so none of them passes with
    // an error logged in the game.
    void TearDown() override { EXPECT_EQ(game.Errors(), 0); }

    SkaterReplay& Replay() { return *game.OwnSkater().skrep; }
    UIReplay& Screen() { return *game.OwnSkater().skeuirep; }
    static std::string SlotFile() { return files::Read(Db().GetReplayJsonPath(0)); }

    // Shows that the replay is running and not held: no dialog is open, the back button is there,
    // and the frame number pf changes within 0.1 seconds. Call it only while a replay should be
    // playing, with more than one frame to show.
    void ExpectReplayToGoOn() {
        const int frame = Replay().pf;
        game.Run("wait 0.1\n expect dialog \"\"\n expect widgets.btnRepBack true");
        EXPECT_NE(Replay().pf, frame);
    }

    // Cuts the park down to its first objects in sorted order, gives it another idmg and saves it,
    // so that it differs from the park in the video. The count must not exceed the objects that
    // stand there, because resize() would then add empty ones.
    void KeepOnly(size_t objects) {
        JibListForJson park = StandingPark();
        park.parkInfo.resize(objects);
        park.idmg = 5;
        Hub().parkEditor->ChangeParkForReplay(park);
        ASSERT_TRUE(Hub().parkEditor->ReservePark());
    }
};

TEST_F(VideoSlots, AVideoOutlastsARestartAndIsReframedAndDeleted) {
    game.Run(kSave);
    // A copy, so it can be compared with the list after the restart and the reframing.
    const InfoMyVideo saved = Db().ListMyVideo.at(0);
    const ReplayDataForJson video = ReplayDataForJson::Parse(SlotFile());
    const std::string picture = files::Read(SlotPicturePath(0));
    EXPECT_EQ(DecodeImage(AsBytes(picture))->width, 256);

    game.Restart();
    game.Run(kRideAndOpenSlots + "tap thmVideoSave[0]\n expect texts.txDetail \"Push - KICK FLIP - Push\"");
    game.Run("tap btnEdit\n tap btnCamSwitcher\n tap sliderV\n tap btnRepOverwrite\n tap btnYes");
    game.Run("until dialog \"Save Complete\" 2\n tap btnOk");
    ExpectReplayToGoOn();
    ReplayDataForJson reframed = ReplayDataForJson::Parse(SlotFile());
    // std::exchange checks the new value and puts the old one back in the same step. With camtype
    // back at 1 and camv at 0, the comparison two lines below proves that nothing else in the
    // frames has changed.
    EXPECT_EQ(std::exchange(reframed.frames.camtype, 1), 2);
    EXPECT_EQ(std::exchange(reframed.frames.camv, 0), 35);
    EXPECT_EQ(reframed.frames, video.frames);
    EXPECT_EQ(reframed.park.parkInfo.size(), video.park.parkInfo.size());
    EXPECT_NE(files::Read(SlotPicturePath(0)), picture);
    EXPECT_THAT(Db().ListMyVideo, testing::ElementsAre(saved));

    // Once the video is deleted, a tap on the same slot asks to save again, which shows that the
    // slot is empty. The restart then proves that the deletion was stored.
    game.Run("tap thmVideoSave[0]\n tap btnDelete\n tap btnYes\n tap thmVideoSave[0]");
    game.Run("expect dialog \"Save this Video\"");
    game.Restart();
    EXPECT_THAT(Db().ListMyVideo, testing::IsEmpty());
}

TEST_F(VideoSlots, AVideoPlaysInItsOwnParkAndLookAndGivesTheCurrentOnesBack) {
    const JibListForJson filmed = StandingPark();
    game.Run(kSave);
    // The second round starts from the park and look that the first one gave back, so something
    // restored only in part would show up here.
    for (const size_t objects : {9, 4}) {
        game.Run("tap btnRepBack\n tap btnRepBack");
        KeepOnly(objects);
        Db().SetTextures(Wear{.Persons = SkaterEdit::kBear}.ToValues());
        game.OwnSkater().skedi->SetAllTex(Db().Textures);
        const JibListForJson current = StandingPark();
        game.Run("wait 1\n tap btnReplay\n tap btnCamSwitcher\n tap btnRepList");
        // Taken after the camera was switched, so the camera setting is among the things that must
        // come back.
        const DataRepFrames instant = DataRepFrames::Of(Replay());

        // Answering btnNo stays in the video, so the checks below see the filmed park, the filmed
        // person and the video's own frames.
        game.Run("tap thmVideoSave[0]\n tap btnPlay\n wait 1\n tap btnScreen\n tap btnNo");
        EXPECT_EQ(StandingPark(), filmed);
        EXPECT_EQ(game.OwnSkater().skedi->numCurrentPerson, SkaterEdit::kMan);
        EXPECT_NE(DataRepFrames::Of(Replay()), instant);

        game.Run(kEndViewing);
        EXPECT_EQ(StandingPark(), current);
        EXPECT_EQ(game.OwnSkater().skedi->numCurrentPerson, SkaterEdit::kBear);
        EXPECT_EQ(DataRepFrames::Of(Replay()), instant);
        game.Run("tap btnRepList\n expect texts.txCamSwitcher \"02\"\n tap btnRepList");
    }
    // Finally the skater must react to the stick again, and not stay held by the replay.
    game.Run(
        "tap btnRepBack\n tap btnRepBack\n place 150 0 150 0 0\n stick push 0 1\n until skater.speed >5 3");
}

TEST_F(VideoSlots, AMissingOrBadFileGivesAMessageAndChangesNothing) {
    game.Run(kSave + "tap thmVideoSave[0]");
    const JibListForJson park = StandingPark();
    const DataRepFrames instant = DataRepFrames::Of(Replay());
    // The file still exists, but its content has been changed so that it can no longer be used.
    files::Replace(Db().GetReplayJsonPath(0), text::ReplaceAll(SlotFile(), "Push", "Shove"));
    for (const std::string button : {"btnPlay", "btnEdit"}) {
        game.Run("tap " + button + "\n expect dialog ~cannot\n tap btnOk");
        ExpectReplayToGoOn();
        // Makes the second round the case of the missing file; the first one had the altered file.
        // Both must give the same message and leave the replay running.
        files::Remove(Db().GetReplayJsonPath(0));
    }
    EXPECT_EQ(StandingPark(), park);
    EXPECT_EQ(DataRepFrames::Of(Replay()), instant);
}

TEST_F(VideoSlots, AFailedWriteLeavesTheSlotAsItWas) {
    const std::string fail = "until dialog ~Failed 2\n tap btnOk";
    {
        // Here the first save fails as a whole, so neither an entry in the list nor a file may
        // remain.
        const FullDisk full;
        game.Run("tap thmVideoSave[0]\n tap btnYes\n" + fail);
    }
    ExpectReplayToGoOn();
    EXPECT_THAT(Db().ListMyVideo, testing::IsEmpty());
    EXPECT_FALSE(files::Exists(Db().GetReplayJsonPath(0)));

    // This time the file is written, and only the thumbnail is not.
    game.Run(kSave);
    const std::string before = SlotFile();
    game.Run("tap thmVideoSave[0]\n tap btnEdit\n tap btnCamSwitcher\n tap btnRepOverwrite\n tap btnYes");
    {
        // The disk fills up only after btnYes. The video file must get its old content back, or it
        // would no longer match its thumbnail.
        const FullDisk full;
        game.Wait(0.5);
    }
    game.Run(fail);
    ExpectReplayToGoOn();
    EXPECT_EQ(SlotFile(), before);
}

// The first slot takes the X down to 10. With 100 more there are 110, and the second slot leaves
// 60, so each costs 50. Index 3 is then the last of four slots, and the number survives a restart.
TEST_F(VideoSlots, ASlotCostsFiftyXUpToAHundredSlots) {
    const std::string buy = "tap thmVideoAdd\n tap btnYes\n";
    game.Run(buy + "expect x 10");
    Db().AddX(100, true);
    game.Run(buy + "expect x 60\n tap thmVideoSave[3]\n tap btnNo");
    game.Restart();
    EXPECT_EQ(Db().SlotNum, 4);

    // One slot below the limit, the purchase still goes through and index 99 can be tapped. After
    // that there is no button left to buy another, so the tap throws.
    Db().SlotNum = 99;
    game.Run(kRideAndOpenSlots + "tap thmVideoAdd\n expect dialog ~100\n tap btnYes\n tap thmVideoSave[99]");
    game.Run("tap btnNo");
    EXPECT_THROW(game.Tap("thmVideoAdd"), DriveError);
}

TEST_F(VideoSlots, TheBackKeyNeverLeavesTheScreenHeld) {
    // The back key does not answer the question here: btnNo can still be tapped afterwards, and
    // only then must the replay go on.
    game.Run("tap thmVideoSave[0]\n key escape\n tap btnNo");
    ExpectReplayToGoOn();
    game.Run(kSave + "tap thmVideoSave[0]\n tap btnPlay\n tap btnScreen\n key escape\n tap btnNo\n wait 0.1");
    game.Run(kEndViewing);
    ExpectReplayToGoOn();
}

// Saves a video at home first and then enters a room, where the ride is repeated and slot 0 is
// opened.
class VideosInARoom : public VideoSlots {
protected:
    VideosInARoom() {
        game.Run(kSave + "tap btnRepBack\n tap btnRepBack");
        Db().IsAllowMO = 1;
        Hub().GoOtherPark(0, /*isMyMul=*/true);
        // Bounded, so a room that is never reached ends the loop after 3000 frames instead of
        // hanging the run. A test that needs the room should check IsInRoom() itself.
        for (int frame = 0; frame < 3000 && !Hub().IsInRoom(); ++frame) game.Frame();
        game.Run("wait 1\n" + kRideAndOpenSlots + "tap thmVideoSave[0]");
    }
};

TEST_F(VideosInARoom, WatchingLeavesTheRoomAndKeepsTheInstantReplay) {
    ASSERT_TRUE(Hub().IsInRoom());
    const DataRepFrames instant = DataRepFrames::Of(Replay());
    // Where the skater stood before the replay began, since the replay itself moves the skater.
    const Vec3 stood = game.OwnSkater().PositionBeforeReplay();
    game.Run("tap btnEdit\n expect dialog ~multiplayer\n tap btnOk");

    game.Run("tap btnPlay\n until widgets.btnScreen true 1\n wait 1\n expect camera REPLAY");
    EXPECT_FALSE(Hub().IsInRoom());
    // What is playing must be the recording from the file and not the instant replay made in the
    // room.
    EXPECT_EQ(Replay().positions, ReplayDataForJson::Parse(SlotFile()).frames.ToRecording().positions);

    game.Run(kEndViewing);
    EXPECT_EQ(DataRepFrames::Of(Replay()), instant);
    game.Run("tap btnRepBack\n tap btnRepBack\n expect camera SKATE");
    // Although the room is gone, the skater is put back within 0.3 of the old place.
    EXPECT_LT(glm::distance(game.OwnSkater().Object().Position(), stood), 0.3f);
}

TEST_F(VideosInARoom, LosingTheSkaterEndsTheReplay) {
    // Leaves a question open on purpose. Losing the connection must close that dialog as well as
    // the replay, and a new ride must be possible afterwards.
    game.Tap("btnDelete");
    Hub().DisconnectMultiplay();
    game.Run("wait 0.2\n expect dialog \"\"\n expect camera SKATE\n expect widgets.btnOllie true");
    game.Run(kRideAndOpenSlots);
    ExpectReplayToGoOn();
}

/// Players take turns on one service, since a process holds one game at a time.
class SharedVideos : public testing::Test {
protected:
    // Moves the service's clock on by two hours and starts a game in the player's own folder, so
    // "ann" finds her videos again when she returns. The seed is the first letter of the name,
    // which gives the players different starts. The game before must be destroyed first.
    std::unique_ptr<Driver> Play(const std::string& player) {
        nowMs += 2 * 3'600'000;
        auto game = std::make_unique<Driver>(DriverSettings{.dataFolder = folder.Path(player),
                                                            .seed = player.front(),
                                                            .width = 320,
                                                            .height = 180,
                                                            .server = service->Address()});
        game->Run(kRideAndOpenSlots);
        return game;
    }

    // Needs a saved video's slot to be open, as after a tap on thmVideoSave[0].
    const std::string kPublish = "tap btnRelease\n until dialog ~released 1\n tap btnOk\n";
    const std::string kOpenShared = "tap btnRepShared\n until widgets.btnShPlay true 1\n";

    TempDir folder;
    // Declared before the service, whose clock reads it, so it is still alive when the service is
    // destroyed. Being atomic, it can be read from another thread while the test moves it on.
    std::atomic<std::int64_t> nowMs = DateTime::FromNumber(20260401060000000)->UnixMilliseconds();
    std::unique_ptr<service::Service> service = std::make_unique<service::Service>(service::ServiceSettings{
        .dataFolder = folder.Path("service"), .rates = service::Rates::Unbounded(), .clockMs = [this] {
            return nowMs.load();
        }});
};

TEST_F(SharedVideos, AnotherPlayerWatchesAndGivesAGoodThatTheAuthorThenSees) {
    auto game = Play("ann");
    game->Run(kSave + "tap thmVideoSave[0]\n" + kPublish + "expect texts.txNumView \"0\"");
    const std::string author = DB::instance().UserDisplayName;
    const JibListForJson authorsPark = StandingPark();

    // The reset has to come before Play(): an assignment alone would build the new game while the
    // old one still exists.
    game.reset();
    game = Play("bob");
    const JibListForJson ownPark = StandingPark();
    // If the two parks were equal, the checks below could not tell whether the author's park was
    // loaded and the viewer's own given back.
    ASSERT_NE(ownPark, authorsPark);
    game->Run(kOpenShared + "tap thmVideo[7]\n tap btnShGood\n expect texts.txShName " + author);
    EXPECT_EQ(game->OwnSkater().skeuirep->imgShThm->texture->Width(), 256);
    EXPECT_THAT(DB::instance().DictView, testing::IsEmpty());
    // The video is watched twice and btnShGood is tapped three times in all, once before the first
    // viewing. The author must still see one view and one good.
    for (int viewing = 0; viewing < 2; ++viewing) {
        game->Run("tap btnShPlay\n until widgets.btnScreen true 1");
        EXPECT_EQ(StandingPark(), authorsPark);
        nowMs += 1000;
        game->Run("wait 1\n" + kEndViewing + "tap btnShGood\n wait 0.1");
        EXPECT_EQ(StandingPark(), ownPark);
    }
    EXPECT_EQ(game->Errors(), 0);

    game.reset();
    game = Play("ann");
    const InfoMyVideo video = DB::instance().ListMyVideo.at(0);
    EXPECT_EQ(video.numViewC, 1);
    EXPECT_EQ(video.numGoodC, 1);
    game->Run("tap thmVideoSave[0]");
    // One more than numView, in keeping with the 1 in numViewC.
    EXPECT_EQ(game->Value("texts.txNumView"), Json(std::to_string(video.numView + 1)));

    // Re-framed, it is a new video.
    game->Run("tap btnEdit\n tap btnRepOverwrite\n expect dialog ~reset\n tap btnYes\n wait 1.5\n tap btnOk");
    game->Run("tap thmVideoSave[0]\n expect texts.txNumGood -\n" + kPublish + kOpenShared);
    // The list holds a single video whose ID ends in _1, so the new release has taken the place of
    // the first, which is no longer offered.
    EXPECT_THAT(DB::instance().ListShareVideo,
                testing::ElementsAre(testing::Field(&CloudVideo::VideoID, testing::EndsWith("_1"))));
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(SharedVideos, EveryFailureGivesAMessageAndLeavesTheScreenUsable) {
    const std::string failed = "until dialog ~Failed 1\n tap btnOk\n";
    auto game = Play("ann");
    game->Run(kSave + "tap thmVideoSave[0]");
    // A reference into the list, so changes reach the game directly. Saving another video may move
    // the entries, so it must not be used after the second save below.
    InfoMyVideo& video = DB::instance().ListMyVideo.at(0);
    video.customLevel = 12;
    game->Run("tap btnRelease\n" + failed);
    // Still -1, so the failed release has not used up a number; the one that succeeds below gets
    // 0.
    EXPECT_EQ(video.releaseId, -1);

    video.customLevel = 1;
    // Such a file can be released, but not played. The message about it must therefore come when
    // somebody opens the shared video.
    files::Replace(DB::instance().GetReplayJsonPath(0), R"({"frames":{},"park":{}})");
    game->Run(kPublish + kOpenShared + "tap btnShPlay\n until dialog ~cannot 1\n tap btnOk");
    EXPECT_EQ(video.releaseId, 0);

    // Keeps a second video, not yet released, so that after the service is gone both playing a
    // shared video and releasing a new one can be seen to fail.
    game->Run("tap btnRepList\n tap thmVideoSave[1]\n tap btnYes\n wait 1.5\n tap btnOk\n tap btnRepShared");
    service.reset();
    game->Run("tap btnShPlay\n" + failed + "tap btnRepList\n tap thmVideoSave[1]\n tap btnRelease\n" +
              failed);
    // After all these failures the replay can still be left in the usual way.
    game->Run("tap btnRepBack\n tap btnRepBack\n expect camera SKATE");
}

}  // namespace
}  // namespace tw
