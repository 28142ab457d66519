/*
 * Runs the real game against a sharing service in the same process, and checks that what one
 * player publishes, visits or is given reaches the right player and is paid the right number of
 * times. Each test starts runs with Play, calls the game's Connect, lets Settle drive the answers
 * in, and then reads the game's DB, the recorded outcomes or the service's tables. The fixture's
 * clock and data folder join the runs: every Play moves the time on by an hour, and a player's
 * folder carries over to that player's next run. A run has to end before the next begins.
 */
#include <atomic>
#include <deque>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/image/image.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/widgets/picture.hpp"
#include "online/connect.hpp"
#include "online/connect_strage.hpp"
#include "online/connect_tables.hpp"
#include "service/api/api.hpp"
#include "service/service.hpp"
#include "state/db.hpp"
#include "support/canned_server.hpp"
#include "support/cloud_player.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string kPark = R"({"idmg":3,"parkInfo":[{"a":7,"sx":100}]})";
constexpr std::int64_t kHourMs = 3'600'000;

Bytes Jpeg(int side) {
    return EncodeJpeg(Image(side, side, kWhite));
}

/// One run of the real game. Players take turns, since a process holds one game at a time.
class OnlineRun : public Driver {
public:
    // The first letter of the name seeds the run, so the name must not be empty; the folder is
    // what makes the next run the same player.
    OnlineRun(const std::string& player, const std::string& dataFolder, const std::string& address)
        : Driver({.dataFolder = dataFolder, .seed = player.front(), .server = address}) {}
    // Every run thus ends with a check of its own: the test fails if the game counted an error,
    // even when its outcomes are right.
    ~OnlineRun() { EXPECT_EQ(Errors(), 0); }

    /// Each frame waits for its answers; these suffice for a month of pages and their thumbnails.
    void Settle() { Wait(0.75); }

    std::string Dialog() const { return Value("dialog").AsString(); }

    ThumbnailSlots MakeSlots(int count) {
        ThumbnailSlots slots;
        for (int i = 0; i < count; ++i) slots.emplace_back(CurrentScene().Create("slot").Add<Picture>());
        return slots;
    }

    // These are read after the Driver base has started the game, and connect is taken from db, so
    // db has to be declared before it.
    Runtime& runtime = Runtime::Current();
    DB& db = DB::instance();
    Handle<Connect> connect = db.connect;
};

class SharingTest : public testing::Test {
protected:
    /// An hour after the run before.
    OnlineRun Play(const std::string& player, const std::string& address = {}) {
        // The clock moves before the game starts, so the login sees the new hour. The run is built
        // in place for the caller, and without an address it talks to the fixture's service.
        nowMs += kHourMs;
        return OnlineRun(player, folder.Path(player), address.empty() ? service.Address() : address);
    }

    Callback Note(std::string word) {
        return [this, word] { outcomes.push_back(word); };
    }

    std::vector<std::string> TakeOutcomes() { return std::exchange(outcomes, {}); }

    /// Bob enters the owner's park and leaves after an award, which brings the stay to `ex`.
    void BobVisits(const std::string& owner, int ex) {
        CloudPlayer bob(service.Address(), kBob);
        // Each row holds the total of the stay so far, not an increase: for ex 7 the rows say 1
        // and 7, and the owner is due 7.
        for (const int total : {1, ex}) {
            nowMs += 80'000;
            const auto stamp = DateTime::FromUnixMilliseconds(static_cast<double>(nowMs)).ToNumber();
            ASSERT_TRUE(bob.Put(cloud::table::kVisit, VisitRow(owner, kBob, stamp, total)).Ok());
        }
    }

    cloud::Page OperatorReads(std::string_view table) {
        // A second Api over the same settings reads the service's data directly; a body that does
        // not decode throws through value().
        const auto answer = service::Api(settings).Handle(
            {.method = "GET", .path = {"tables", std::string(table)}, .bearer = settings.operatorToken});
        return {cloud::DecodeRows(answer.body).value()};
    }

    TempDir folder;
    std::atomic<std::int64_t> nowMs = DateTime::FromNumber(kNoon)->UnixMilliseconds();
    // Declared after the folder and the clock it uses and before the service, so that the service
    // is destroyed before either goes away.
    service::ServiceSettings settings{.dataFolder = folder.Path("service"),
                                      .operatorToken = "token",
                                      .rates = service::Rates::Unbounded(),
                                      .clockMs = [this] { return nowMs.load(); }};
    service::Service service{settings};
    std::vector<std::string> outcomes;
    const Callback ok = Note("ok"), failed = Note("failed");
};

TEST_F(SharingTest, APublishedParkIsFoundAndVisitedAndPaysItsOwnerOnce) {
    std::string owner;
    {
        OnlineRun a = Play("a");
        EXPECT_EQ(a.db.UtcMilSec, nowMs);
        owner = a.db.UserID;
        files::Replace(a.db.GetParkJsonPath(), kPark);
        a.connect->SaveParkJson(ok, failed);
        // The park is announced from the thumbnail's callback, so the picture is uploaded before
        // others can find the row.
        a.connect->SaveThumbnail("p_", Jpeg(512), [&] { a.connect->SendParkInfo(); });
        a.Settle();
        EXPECT_TRUE(a.db.IsParkOpen);
        EXPECT_EQ(a.Dialog(), "Park was released.");
    }
    {
        OnlineRun b = Play("b");
        const ThumbnailSlots slots = b.MakeSlots(48);
        b.connect->GetOtherUsers(true, slots, ok, failed);
        b.connect->GetParkJson("pj_" + owner + ".json", ok, failed);
        b.Settle();
        ASSERT_THAT(b.db.ListParkInfoNew, SizeIs(1));
        EXPECT_EQ(b.db.ListParkInfoNew[0].OwnerName, owner);
        ASSERT_TRUE(slots[0]->texture);
        EXPECT_EQ(slots[0]->texture->Width(), 512);
        EXPECT_EQ(b.db.dbJib.JsonParkOther, kPark);

        // Entering writes the visit at once, and the next save has nothing new. An award falls due later,
        // and the save after it carries the whole EX so far, of which the server keeps what it adds.
        b.db.CurrentParkOwnerName = owner;
        for (const int ex : {1, 0, 10}) {
            if (ex == 10) nowMs += 80'000;
            b.connect->Visit(ex);
            b.connect->SaveVisit();
            b.Settle();
        }
        // The first id in that list is taken as the owner; a visit there writes nothing, or the
        // table would hold more than two rows below.
        b.db.CurrentParkOwnerName = b.db.StrIgnoreVisit.substr(0, cloud::kUserIdLength);
        b.connect->Visit(5);
        b.connect->SaveVisit();
    }
    EXPECT_THAT(TakeOutcomes(), ElementsAre("ok", "ok", "ok"));
    EXPECT_THAT(OperatorReads(cloud::table::kVisit).rows, SizeIs(2));
    // The first login is paid 1 + 0 + 10 = 11 for one visitor, the second nothing, and CurrentEx
    // stays at 11.
    for (const auto& [credited, visitors] : {std::pair{11, 1}, {0, 0}}) {
        OnlineRun a = Play("a");
        EXPECT_EQ(a.db.VisitAddEx, credited);
        EXPECT_EQ(a.db.VisitAddVisitor, visitors);
        EXPECT_EQ(a.db.CurrentEx, 11);
        // The stay's two rows are one visit in the list.
        ASSERT_THAT(a.db.Visitors, SizeIs(1));
        EXPECT_EQ(a.db.Visitors[0].Ex, 11);
    }
}

TEST_F(SharingTest, VisitsThatALoginCouldNotReadArePaidAtTheNext) {
    std::string owner;
    {
        OnlineRun a = Play("a");
        owner = a.db.UserID;
        // Setting the flag by hand stands in for a release, so the owner is paid for visits
        // without a park being uploaded.
        Prefs().SetInt("ParkOpen", 1);
    }
    const auto visit = [&](int ex) { BobVisits(owner, ex); };
    visit(7);
    const CannedServer rubbish(CannedServer::Ok("<html>Welcome to the hotel's network</html>"));
    // The login that reads rubbish pays nothing but must not use up the visit: the next pays 7,
    // and the one after it 0.
    for (const auto& [address, paid] :
         {std::pair{rubbish.Address(), 0}, {std::string(), 7}, {std::string(), 0}}) {
        OnlineRun a = Play("a", address);
        EXPECT_TRUE(a.connect->isSuccessLogin);
        EXPECT_EQ(a.db.VisitAddEx, paid);
    }
    visit(3);
    OnlineRun a = Play("a");
    EXPECT_EQ(a.db.VisitAddEx, 3);
    EXPECT_EQ(a.db.CurrentEx, 10);
}

TEST_F(SharingTest, APublishedParkThatLostItsLastLoginIsPaidForTheVisitsAfterTheNext) {
    std::string owner;
    {
        OnlineRun a = Play("a");
        owner = a.db.UserID;
        Prefs().SetInt("ParkOpen", 1);
        // Without this date the next login has nothing to count from and pays 0, but it sets a new
        // start, after which the 7 is paid.
        Prefs().DeleteKey("LAST_LOGIN_DATE");
    }
    {
        OnlineRun a = Play("a");
        EXPECT_EQ(a.db.VisitAddEx, 0);
    }
    BobVisits(owner, 7);
    OnlineRun a = Play("a");
    EXPECT_EQ(a.db.VisitAddEx, 7);
}

TEST_F(SharingTest, AVisitLeavesAsTheGameGoesToTheBackground) {
    OnlineRun b = Play("b");
    b.Wait(10);
    b.db.gameMode = DB::GameMode::OTHERPARK;
    b.db.CurrentParkOwnerName = kAnn;
    b.connect->Visit(1);
    // No SaveVisit is called: going to the background has to send the visit by itself.
    b.Run("pause");
    const auto isWritten = [&] { return !OperatorReads(cloud::table::kVisit).rows.empty(); };
    // The game is no longer driven, so the table is polled in real time, for 100 looks with 50 ms
    // between them, about 5 seconds.
    for (int look = 0; look < 100 && !isWritten(); ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(isWritten());
}

TEST_F(SharingTest, AVideoIsFoundAndWatchedAndItsViewsAreReadOnce) {
    const InfoMyVideo clip{.releaseId = 4, .detail = "Kickflip ★", .customLevel = 11};
    {
        OnlineRun a = Play("a");
        a.db.SelectVideoSlot = 0;
        a.connect->SaveVideoJson(4, ok, failed);
        a.connect->SendVideo({.releaseId = 5, .customLevel = 12}, ok, failed);
        a.Settle();
        EXPECT_THAT(TakeOutcomes(), ElementsAre("failed", "failed"))
            << "No replay file, and too high a level";
        // The call that failed above succeeds once a replay file is there. For levels the limit
        // lies between 11, which is accepted, and 12.
        files::Replace(a.db.GetReplayJsonPath(-1), R"({"frames":[]})");
        a.connect->SaveVideoJson(4, ok, failed);
        a.connect->SaveVideoThumbnail(4, Jpeg(256), ok, failed);
        // Sending one clip twice has to leave one video, which the other player's list of one
        // confirms.
        for (int time = 0; time < 2; ++time) {
            a.connect->SendVideo(clip, ok, failed);
            a.Settle();
        }
        a.connect->GetVideos(a.MakeSlots(30), ok, failed);
        a.Settle();
        EXPECT_THAT(a.db.ListShareVideo, IsEmpty()) << "It is no longer on the publisher's device";
        // With the clip back in the player's own list, a good for it is counted there; it adds
        // nothing to the views read at the end.
        a.db.ListMyVideo = {clip};
        a.connect->SendVideoView({.UserName = a.db.ShortUserID(), .VideoID = a.db.ShortUserID() + "_4"},
                                 true);
        EXPECT_EQ(a.db.ListMyVideo[0].numGood, 1);
    }
    nowMs += 24 * kHourMs;
    {
        OnlineRun b = Play("b");
        const ThumbnailSlots slots = b.MakeSlots(30);
        b.connect->GetVideos(slots, ok, failed);
        b.Settle();
        ASSERT_THAT(b.db.ListShareVideo, SizeIs(1));
        const CloudVideo video = b.db.ListShareVideo[0];
        EXPECT_EQ(video.Detail, clip.detail);
        EXPECT_TRUE(slots[0]->texture);
        b.connect->connectStrage->GetJsonVideo("vj_" + video.VideoID + ".json", ok, failed);
        for (const bool isGood : {false, true}) {
            b.connect->SendVideoView(video, isGood);
            b.Settle();
        }
        EXPECT_EQ(b.db.DictJsonVideo.at("vj_" + video.VideoID + ".json"), R"({"frames":[]})");
    }
    // Five from the publisher, the clip sent twice and the publisher's own list included, and two
    // from the viewer; SendVideoView reports nothing.
    EXPECT_EQ(TakeOutcomes(), std::vector<std::string>(7, "ok"));

    OnlineRun a = Play("a");
    const auto readGoods = [&] {
        a.connect->GetVideoView(ok);
        a.Settle();
        std::vector<int> goods;
        for (const CloudVideoView& view : a.db.Viewers) goods.push_back(view.Good);
        return goods;
    };
    // The later view, the good one, comes first. Once read they are not handed out again, and an
    // unreachable network gives an empty list; the callback runs all three times.
    EXPECT_THAT(readGoods(), ElementsAre(1, 0));
    Device::Current().SetReachable(false);
    EXPECT_THAT(readGoods(), IsEmpty());
    Device::Current().SetReachable(true);
    EXPECT_THAT(readGoods(), IsEmpty());
    EXPECT_THAT(TakeOutcomes(), SizeIs(3));
}

TEST_F(SharingTest, TheNewListLooksBackAWeekAndBadPicturesHoldNothingUp) {
    const auto ownerOf = [](int day) { return fmt::format("{:a<32}", day); };
    const auto stampOf = [](int day) { return DateTime::FromNumber(kNoon)->AddDays(-day).ToNumber(); };
    const std::string pictures[] = {"", kSomeJpeg, std::string(AsText(Jpeg(1025))), "",
                                    std::string(AsText(Jpeg(8)))};
    // A deque builds each player in place and leaves it there as more are added, so CloudPlayer
    // need not be movable.
    std::deque<CloudPlayer> owners;
    for (int day = 0; day < 8; ++day) owners.emplace_back(service.Address(), ownerOf(day));
    nowMs += 3 * kHourMs;  // Their ids were claimed a while before their first parks.
    // The lower stamp makes this the older of owner 0's two rows; 9000 against the 2003 put next
    // tells which one is listed.
    owners[0].Put(cloud::table::kParkNew, ParkRow(ownerOf(0), stampOf(0) - 10000000, 9000));
    for (int day = 0; day < 8; ++day) {
        CloudPlayer& owner = owners[day];
        owner.Put(cloud::table::kParkNew, ParkRow(ownerOf(day), stampOf(day), 2003 - day));
        // Days 0 to 3 each take their own entry, none of which yields a texture, such as the
        // picture with a side of 1025; days 4 to 7 share the small good one.
        owner.Upload(cloud::bucket::kImgPark, "p_" + ownerOf(day) + ".jpg", pictures[std::min(day, 4)]);
    }

    OnlineRun b = Play("b");
    const ThumbnailSlots slots = b.MakeSlots(48);
    b.connect->GetOtherUsers(true, slots, ok, failed);
    b.Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("ok"));
    ASSERT_THAT(b.db.ListParkInfoNew, SizeIs(7));
    EXPECT_EQ(b.db.ListParkInfoNew[0].WorkAmount, 9000) << "An owner's oldest row is the one listed";
    // Slots follow the days: 0 to 3 stay bare because of their pictures, 4 to 6 are filled, and 7
    // is bare because the list ends after seven days.
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(slots[slot]->texture != nullptr, slot >= 4 && slot < 7) << slot;

    b.connect->GetOtherUsers(true, b.MakeSlots(2), ok, failed);
    b.Settle();
    EXPECT_THAT(b.db.ListParkInfoNew, SizeIs(2)) << "A full grid ends the search";
    // The four match the owners whose latest amount, 2003 less the day, is at least 2000: days 0
    // to 3.
    b.connect->connectTables->getNewParksCandi(slots, ok, failed);
    b.Settle();
    EXPECT_THAT(b.db.ListParkInfoNew, SizeIs(4));
}

TEST_F(SharingTest, AFeaturedPlayerReleasesThroughTheEntryThatTheServiceFeatures) {
    nowMs += 2 * kHourMs;  // An hour whose pattern begins with the first featured park.
    OnlineRun a = Play("a");
    // The outcome is checked without a Settle, so the featured list has to be answered within the
    // call itself.
    a.connect->GetOtherUsers(false, {}, ok, failed);
    EXPECT_THAT(TakeOutcomes(), ElementsAre("ok"));
    a.db.ListParkInfoPick.push_back({.OwnerName = a.db.UserID});

    // Featured by the game alone: the service has no entry, and the release is refused as a whole.
    a.connect->SendParkInfo();
    a.Settle();
    EXPECT_EQ(a.Dialog(), "Failed to data connection.");
    EXPECT_FALSE(a.db.IsParkOpen);
    EXPECT_THAT(OperatorReads(cloud::table::kParkNew).rows, IsEmpty());

    // The operator features the player too, and the service enters the list as it starts.
    files::MakeFolders(folder.Path("operator"));
    files::Replace(folder.Path("operator/featured_parks.txt"),
                   fmt::format("20260101000000000 | {} | STAR | {} | {}\n", a.db.UserID, a.db.StrWear,
                               a.db.dbTrick.StrTrick));
    service::ServiceSettings restarted = settings;
    restarted.operatorFolder = folder.Path("operator");
    // Built and dropped at once: its start reads the operator's file, and the running service sees
    // the result through the data folder they share.
    service::Api{restarted};
    a.connect->SendParkInfo();
    a.Settle();
    EXPECT_EQ(a.Dialog(), "Park was released.");
    const std::int64_t loggedIn = a.db.GetUtcTime(true).ToNumber();
    const std::vector<cloud::Row> releases = OperatorReads(cloud::table::kParkNew).rows;
    ASSERT_THAT(releases, SizeIs(1));
    EXPECT_EQ(releases[0].Number("ReleaseDate"), loggedIn);
    a.connect->connectTables->getPickParks({}, ok, failed);
    a.Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("ok"));
    ASSERT_THAT(a.db.ListParkInfoPick, SizeIs(1));
    EXPECT_EQ(a.db.ListParkInfoPick[0].OwnerDisplayName, a.db.UserDisplayName);
    EXPECT_EQ(a.db.ListParkInfoPick[0].ReleaseDate, loggedIn);
}

TEST_F(SharingTest, AGiftIsCreditedOnce) {
    // Three logins: with no gift the total is 10, the 50 granted at the end of that pass makes it
    // 60, and asking again leaves it at 60.
    for (const std::string message : {"", "You got 50X.", "You've already got it."}) {
        OnlineRun a = Play("a");
        a.connect->Compensation();
        a.Settle();
        EXPECT_EQ(a.Dialog(), message);
        EXPECT_EQ(a.db.GetTotalX(), message.empty() ? 10 : 60);
        if (!message.empty()) continue;
        EXPECT_EQ(OperatorReads(cloud::table::kCompensation).rows.at(0).Number("Progress"), -1);
        service::Api(settings).GrantGift(a.db.ShortUserID(), 50, "");
    }
}

TEST_F(SharingTest, AGiftWhoseMarkWasLostIsNotPaidAgainButAGrantAgainIs) {
    const auto operatorPuts = [this](const cloud::Row& row) {
        service::Api(settings).Handle({.method = "PUT",
                                       .path = {"tables", std::string(cloud::table::kCompensation)},
                                       .bearer = settings.operatorToken,
                                       .body = cloud::EncodeRow(row)});
    };
    // Ann's gifts come from the command, Hal's are rows that the operator writes by hand.
    for (const std::string player : {"ann", "hal"}) {
        std::optional<cloud::Row> granted;
        const auto gift = [&](const std::string& shortId) -> cloud::Row {
            for (const cloud::Row& row : OperatorReads(cloud::table::kCompensation).rows)
                if (row.Text("UserName") == shortId) return row;
            ADD_FAILURE() << "No gift for " << shortId;
            return {};
        };
        // Starting from 10, the first round pays 50, the second puts the old row back and must pay
        // nothing, and the third grants 50 anew and reaches 110.
        for (const auto& [message, x] :
             {std::pair{"You got 50X.", 60}, {"You've already got it.", 60}, {"You got 50X.", 110}}) {
            OnlineRun a = Play(player);
            const std::string shortId = a.db.ShortUserID();
            if (granted && x == 60) {
                // The row as it stands when the game's mark of it as received never arrives.
                operatorPuts(*granted);
            } else if (player == "ann") {
                service::Api(settings).GrantGift(shortId, 50, "");
            } else {
                operatorPuts({{"UserName", shortId}, {"X", 50}, {"Progress", cloud::gift::kWaiting}});
            }
            // Kept before the game collects it, while the row still waits; the second round puts
            // this very copy back.
            if (!granted) granted = gift(shortId);
            a.connect->Compensation();
            a.Settle();
            EXPECT_EQ(a.Dialog(), message) << player;
            EXPECT_EQ(a.db.GetTotalX(), x) << player;
            EXPECT_EQ(gift(shortId).Number("Progress"), cloud::gift::kReceived) << player;
        }
    }
}

TEST_F(SharingTest, ASecondGiftOfOneAmountIsRefusedUntilTheFirstIsCollected) {
    OnlineRun a = Play("a");
    const auto grant = [&] { service::Api(settings).GrantGift(a.db.ShortUserID(), 30, ""); };
    const auto collect = [&] {
        a.connect->Compensation();
        a.Settle();
        return a.Dialog();
    };
    grant();
    // Both would be one row, which the game pays once.
    EXPECT_THROW(grant(), std::runtime_error);
    EXPECT_EQ(collect(), "You got 30X.");
    EXPECT_EQ(a.db.GetTotalX(), 40);
    nowMs += 60'000;
    // Once the first is collected the same amount may be granted again, and is paid: 10 + 30 + 30
    // = 70.
    grant();
    EXPECT_EQ(collect(), "You got 30X.");
    EXPECT_EQ(collect(), "You've already got it.");
    EXPECT_EQ(a.db.GetTotalX(), 70);
}

TEST_F(SharingTest, AGiftRestoresOnlyARealParkAndKeepsTheOldOne) {
    OnlineRun a = Play("a");
    const std::string path = a.db.GetParkJsonPath(), old = R"({"idmg":1,"parkInfo":[]})";
    files::Replace(path, old);
    const auto collect = [&](int x, const std::string& park) {
        service::Api(settings).GrantGift(a.db.ShortUserID(), x, park);
        a.connect->Compensation();
        a.Settle();
        return a.Dialog();
    };
    // The X is paid even though the park is refused, and the file on the device stays as it was.
    EXPECT_EQ(collect(1, R"({"frames":[]})"), "You got 1X.\nRestore park failed.");
    EXPECT_EQ(files::Read(path), old);
    EXPECT_EQ(collect(2, kPark), "You got 2X.\n\nPlease reboot the app for restore park.");
    EXPECT_EQ(files::Read(path), kPark);
    // Just one file beginning with the park's name holds the old text: the copy set aside, as the
    // park file itself now holds kPark.
    EXPECT_EQ(std::ranges::count_if(files::List(a.DataFolder()),
                                    [&](const std::string& name) {
                                        return name.starts_with(a.db.GetParkJsonName()) &&
                                               files::Read(a.DataFolder() + "/" + name) == old;
                                    }),
              1);
    EXPECT_EQ(a.db.GetTotalX(), 13);
    // The dialog asks for a restart to bring the park back, so its OK button has to ask the app to
    // quit.
    a.Tap("UIDialog/btnOk");
    EXPECT_TRUE(Device::Current().IsQuitRequested());
}

TEST_F(SharingTest, MalformedRowsAreSkippedAndANameIsOneShortLine) {
    const cloud::Row good = ParkRow(kAnn, kNoon).Set("OwnerDisplayName", "A\n" + std::string(400, 'W'));
    std::vector<std::string> rows{
        EncodeRow(good),
        cloud::EncodeRow({{"Day", "20260401"}, {"ReleaseDate", kNoon}, {"OwnerName", kBob}})};
    // Used as a list of names and bad values; each is set alone in a row that ParkRow made, rather
    // than all in one.
    const cloud::Row faults{{"OwnerName", "../../identity"},
                            {"OwnerWear", "1,2"},
                            {"ReleaseDate", "soon"},
                            {"WorkAmount", kNoon},
                            {"OwnerDisplayName", std::string(9999, 'W')}};
    for (const auto& [name, value] : faults.Attributes())
        rows.push_back(EncodeRow(ParkRow(kBob, kNoon).Set(name, value)));
    const CannedServer server(CannedServer::Ok(cloud::JoinEncodedRows(rows)));
    OnlineRun b = Play("b", server.Address());
    b.connect->GetOtherUsers(true, b.MakeSlots(1), ok, failed);
    b.Settle();
    ASSERT_THAT(b.db.ListParkInfoNew, ElementsAre(testing::Field(&CloudParkNew::OwnerName, kAnn)));
    // The line break becomes a space and the name is cut to 40 characters: A, the space, and 38 of
    // the 400 that followed.
    EXPECT_EQ(b.db.ListParkInfoNew[0].OwnerDisplayName, "A " + std::string(38, 'W'));
}

TEST_F(SharingTest, AgainstRubbishTheLoginSucceedsAndEveryRequestFails) {
    const CannedServer server(CannedServer::Ok("<html>Welcome to the hotel's network</html>"));
    OnlineRun a = Play("a", server.Address());
    EXPECT_TRUE(a.connect->isSuccessLogin);
    files::Replace(a.db.GetParkJsonPath(), kPark);
    a.connect->SaveParkJson(ok, failed);
    a.connect->SaveVideoThumbnail(0, Jpeg(8), ok, failed);
    a.connect->SendVideo({.releaseId = 0}, ok, failed);
    a.connect->GetParkJson("pj_" + kAnn + ".json", ok, failed);
    a.connect->GetOtherUsers(true, a.MakeSlots(1), ok, failed);
    a.connect->GetVideos(a.MakeSlots(1), ok, failed);
    a.connect->connectStrage->GetImage(ConnectStrage::PicType::Face, "f_x.jpg", a.MakeSlots(1)[0], ok,
                                       failed);
    a.connect->SendParkInfo();
    a.Settle();
    // One for each of the seven requests that were given callbacks; SendParkInfo tells of its
    // failure through the dialog instead.
    EXPECT_EQ(TakeOutcomes(), std::vector<std::string>(7, "failed"));
    EXPECT_FALSE(a.db.IsParkOpen);
    EXPECT_EQ(a.Dialog(), "Failed to data connection.");
    a.connect->Compensation();
    a.Settle();
    EXPECT_EQ(a.Dialog(), "failed.");
}

TEST_F(SharingTest, AnswersDieWithTheirSceneButWritesStillArrive) {
    OnlineRun a = Play("a");
    // The requests and the change of scene happen in one callback, so the scene that asked is
    // already being left when its answers come.
    a.connect->CallLater("leave", 0, [&] {
        a.connect->GetVideos(a.MakeSlots(1), ok, failed);
        a.connect->GetParkJson("pj_" + kAnn + ".json", ok, failed);
        a.connect->SendVideo({.releaseId = 0}, ok, failed);
        a.connect->ErrorReport("Oops", std::string(100'000, 's'), "MYPARK");
        a.runtime.LoadScene("SoloPark");
    });
    a.Settle();
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
    EXPECT_EQ(OperatorReads(cloud::table::kError).rows.at(0).Text("Condition"), "Oops");
}

}  // namespace
}  // namespace tw
