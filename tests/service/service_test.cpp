/*
 * Runs the service inside the test and speaks to it over HTTP as players, as the operator and as
 * senders without a valid credential, to check who may write what, how much a row may claim and
 * how long things are kept. Start builds the service again over the same data folder, so stored
 * rows outlast it, and a change to settings takes effect only then. Players mostly act through
 * CloudPlayer, while Send puts any method, path and credential on the wire. The service reads the
 * date from nowMs, which the tests move by hand, so hours and years pass without waiting.
 */
#include "service/service.hpp"

#include <atomic>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/date_time.hpp"
#include "engine/platform/files.hpp"
#include "service/api/api.hpp"
#include "support/cloud_player.hpp"
#include "support/temp_dir.hpp"

namespace tw::service {
namespace {

using namespace cloud::table;
using namespace cloud::bucket;
using cloud::EncodeRow;
using cloud::Row;
using testing::IsEmpty;
using testing::SizeIs;

const std::string kToken = "the operator's own token";
const std::string kStar = "starstarst0000000000000000000000";
const std::string kCarl = "carlcarlc0cccccccccccccccccccccc";
// Videos, their views, errors and gifts are filed under the short id, while parks, visits and
// faces go by the full one. A row with the wrong kind is refused for its name and not for what a
// test means to check.
const std::string ann10 = cloud::ShortId(kAnn);
const std::string bob10 = cloud::ShortId(kBob);

Row Gift(const std::string& receiver, int x, int progress) {
    return {{"UserName", receiver}, {"X", x}, {"Progress", progress}};
}

// DayDiv is the day of kNoon and does not follow ReleaseDate, so a test that sets another date
// must stay within that day.
Row Video(const std::string& author, const std::string& id) {
    return {{"DayDiv", "20260401"}, {"ReleaseDate", kNoon}, {"UserName", author}, {"VideoID", id}};
}

class ServiceTest : public testing::Test {
protected:
    // The operator's folder is filled before Start, since the service takes its featured parks
    // from there as it starts.
    ServiceTest() {
        files::MakeFolders(folder.Path("operator/tw-json-pick"));
        files::Replace(folder.Path("operator/tw-json-pick/pjp_" + kStar + ".json"), "[1]");
        files::Replace(
            folder.Path("operator/featured_parks.txt"),
            "# A comment\n20260101000000000 | " + kStar + " | STAR | " + kSomeWear + "|" + kSomeTricks);
        Start();
    }

    // The old service is destroyed before the new one opens the same data folder. The players are
    // made again because they hold the address of the service that is gone.
    void Start() {
        service.reset();
        service.emplace(settings);
        ann.emplace(service->Address(), kAnn);
        bob.emplace(service->Address(), kBob);
    }

    /// Sends anything at all, as the game's own client never would.
    cloud::HttpAnswer Send(const std::string& credential, const std::string& method, const std::string& path,
                           const std::string& body = {}) {
        // The callback writes to this local, so the answer has to be delivered before the return:
        // Wait gives the request up to 10 s, and Poll then hands over what has come.
        cloud::HttpAnswer result;
        http.Send({method, "http://" + service->Address() + path, credential, body},
                  [&](const cloud::HttpAnswer& answer) { result = answer; });
        http.Wait(std::chrono::seconds(10));
        http.Poll();
        return result;
    }

    void OperatorPuts(std::string_view table, const Row& row) {
        // ASSERT in a helper returns from the helper alone: the test is marked as failed, but goes
        // on.
        ASSERT_EQ(Send(kToken, "PUT", "/tables/" + std::string(table), EncodeRow(row)).error, "");
    }

    // Reads as the operator, who may also see the private tables. For a path with no object the
    // body of the refusal goes into the text, so an object that appears there later changes the
    // result.
    std::string EverythingStored(const std::vector<std::string>& objects) {
        std::string all;
        for (const auto table : {kParkPick, kParkNew, kVisit, kVideo, kVideoView, kError, kCompensation}) {
            all += Send(kToken, "GET", "/tables/" + std::string(table)).body;
        }
        for (const std::string& path : objects) all += Send(kToken, "GET", path).body;
        return all;
    }

    // Members are destroyed from the last to the first, so the folder is removed only after the
    // service has closed its files.
    TempDir folder;
    // This is 2026-04-01 12:00:00 UTC, the moment that kNoon writes as digits. It is atomic
    // because the service's own threads may read it while a test moves it.
    std::atomic<std::int64_t> nowMs = 1'775'044'800'000;
    // The rates are unbounded, so that tests which send a lot are not refused for that; the test
    // of the rates sets its own.
    ServiceSettings settings{.dataFolder = folder.Path(),
                             .operatorFolder = folder.Path("operator"),
                             .operatorToken = kToken,
                             .rates = Rates::Unbounded(),
                             .clockMs = [this] { return nowMs.load(); }};
    std::optional<Service> service;
    std::optional<CloudPlayer> ann, bob;
    cloud::HttpClient http{{}};
};

TEST_F(ServiceTest, OnlyTheTimeNeedsNoCredentialAndTheFirstClaimHolds) {
    EXPECT_EQ(Send("", "POST", "/functions/getUtcTime").body,
              R"({"zone":"UTC","milliseconds":"1775044800000"})");
    const std::string secret(64, 's');
    // Among these are no credential, an id without a secret, Ann's id with another secret, an id
    // that shortens to the same ten characters as Ann's, ids that nobody claimed, a secret that is
    // too short, and the operator's token with one character more.
    for (const std::string& credential :
         {std::string(), kAnn, kAnn + "." + secret, ann10 + std::string(22, 'z') + "." + secret,
          kStar + "." + secret, std::string(32, 'n') + ".short", "NOT-AN-ID." + secret, kToken + "!"}) {
        EXPECT_EQ(Send(credential, "GET", "/tables/ParkNew").status, 401) << credential;
    }
    EXPECT_EQ(Send(ann->credential, "GET", "/tables/ParkNew").status, 200);

    // With no token set, a request without a credential would equal it if the two were simply
    // compared, and would then count as the operator's.
    settings.operatorToken.clear();
    Start();
    EXPECT_EQ(Send("", "GET", "/tables/TarnwickError").status, 401);
    EXPECT_THAT(files::Read(folder.Path("service.sqlite")), testing::Not(testing::HasSubstr(kAnn + kAnn)));
}

TEST_F(ServiceTest, HostileRequestsAreRefusedAndChangeNothing) {
    const std::string face = "/objects/tw-img-face/f_", park = "/objects/tw-json-park/pj_";
    const std::vector<std::string> annsObjects = {
        face + kAnn + ".jpg", "/objects/tw-img-park/p_" + kAnn + ".jpg", park + kAnn + ".json",
        "/objects/tw-img-video/v_" + ann10 + "_0.jpg", "/objects/tw-json-video/vj_" + ann10 + "_0.json"};
    const auto contentFor = [](const std::string& path) { return path.ends_with(".jpg") ? kSomeJpeg : "{}"; };
    for (const std::string& path : annsObjects)
        ASSERT_TRUE(Send(ann->credential, "PUT", path, contentFor(path)).Ok());
    // Ann's objects, rows and gift are in place before the attempts, so that there is something to
    // overwrite and to read.
    ASSERT_TRUE(ann->Put(kParkNew, ParkRow(kAnn, kNoon)).Ok());
    ASSERT_TRUE(ann->Put(kVideo, Video(ann10, ann10 + "_0")).Ok());
    OperatorPuts(kCompensation, Gift(ann10, 50, 0));

    struct Case {
        int status;
        std::string method, path, body;
    };
    const auto put = [](int status, std::string_view table, const Row& row) {
        return Case{status, "PUT", "/tables/" + std::string(table), EncodeRow(row)};
    };
    // A valid row that Bob could put as it is. The malformed cases change one thing in it, so the
    // refusal can only come from that change.
    const Row bobsPark = ParkRow(kBob, kNoon + 1);
    // Park and video rows of one day are told apart by their release date. Bob's rows dated kNoon
    // are in his own name but fall on Ann's, hence 409 and not 403. The park padded with 100,000
    // spaces is well formed, so its size alone gives 413.
    std::vector<Case> cases = {
        // In another's name, or over another's row.
        put(403, kParkNew, ParkRow(kAnn, kNoon + 1)),
        put(409, kParkNew, ParkRow(kBob, kNoon)),
        put(403, kVisit, VisitRow(kBob, kAnn, kNoon)),
        put(403, kVideo, Video(bob10, ann10 + "_0")),
        put(409, kVideo, Video(bob10, bob10 + "_0")),
        put(403, kVideoView, {{"OwnerName", bob10}, {"ViewDate", kNoon}, {"ViewerName", ann10}}),
        put(403, kError, {{"Version", "1"}, {"CreateDate", kNoon}, {"UserName", ann10}}),
        // The operator's.
        put(403, kParkPick, {{"OwnerName", kBob}}),
        {404, "PATCH", "/tables/ParkPick", EncodeRow({{"OwnerName", kBob}})},
        {403, "PATCH", "/tables/ParkPick", EncodeRow({{"OwnerName", kStar}, {"WorkAmount", 1}})},
        {405, "PATCH", "/tables/TarnwickCompensation", EncodeRow(Gift(bob10, 5, 0))},
        put(403, kCompensation, Gift(bob10, 999, 0)),
        put(403, kCompensation, Gift(bob10, 999, 1)),
        put(403, kCompensation, Gift(bob10, 999, -1)),
        put(403, kCompensation, Gift(bob10, 0, 10)),
        put(403, kCompensation, Gift(ann10, 50, 1)),
        {403, "PUT", "/objects/tw-json-pick/pjp_" + kBob + ".json", "{}"},
        {403, "PUT", "/objects/tw-img-face-bot/f_" + kBob + ".jpg", kSomeJpeg},
        {403, "PUT", park + bob10 + ".json", "{}"},
        // Private rows.
        {403, "GET", "/tables/TarnwickError"},
        {403, "GET", "/tables/TarnwickError/" + bob10},
        {403, "GET", "/tables/TarnwickVisit"},
        {403, "GET", "/tables/TarnwickVisit/" + kAnn},
        {403, "GET", "/tables/TarnwickVideoView/" + ann10},
        {403, "GET", "/tables/TarnwickCompensation/" + ann10},
        // Paths and SQL.
        {400, "GET", "/objects/tw-json-pick/../../service.sqlite"},
        {400, "GET", "/objects/tw-json-pick/pjp_%2F..%2F..%2Fx.json"},
        {404, "GET", "/objects/featured_parks.txt/pjp_x.json"},
        {400, "PUT", park + kBob + ".json%00", "{}"},
        {400, "GET", "/tables/ParkNew/x'OR'1'='1"},
        {400, "GET", "/tables/ParkNew/20260401?after=0;DELETE"},
        {400, "GET", "/tables/ParkNew/20260401?limit=-1"},
        {404, "GET", "/tables/identities"},
        {404, "GET", "/"},
        {405, "DELETE", "/tables/ParkNew"},
        put(400, kParkNew, Row(bobsPark).Set("Day", "'; DROP TABLE objects; --")),
        // Malformed and oversized.
        put(400, kParkNew, Row(bobsPark).Set("ReleaseDate", "soon")),
        put(400, kParkNew, Row(bobsPark).Set("OwnerWear", "1,2")),
        put(400, kParkNew, Row(bobsPark).Set("WorkAmount", kNoon)),
        put(400, kParkNew, Row(bobsPark).Set("Extra", 1)),
        put(400, kParkNew, {{"OwnerName", kBob}}),
        put(400, kVisit, VisitRow(kAnn, kBob, kNoon, -5)),
        {400, "PUT", "/tables/ParkNew", "{\"Day\":"},
        {400, "PUT", "/tables/ParkNew", std::string(30'000, '[') + std::string(30'000, ']')},
        {413, "PUT", "/tables/ParkNew", std::string(100'000, ' ') + EncodeRow(bobsPark)},
        {400, "PUT", face + kBob + ".jpg", "<html>"},
        {413, "PUT", face + kBob + ".jpg", kSomeJpeg + std::string(2 << 20, 'x')},
        {400, "PUT", park + kBob + ".json", "{\"cut\":"},
    };
    // The space keeps the content acceptable but makes it differ from Ann's, so a write that got
    // through would show in the comparison.
    for (const std::string& path : annsObjects) cases.push_back({403, "PUT", path, contentFor(path) + " "});

    std::vector<std::string> objects = annsObjects;
    // These are the paths under Bob's own ids at which some of the refused uploads aim; nothing
    // may appear there either.
    objects.insert(objects.end(), {face + kBob + ".jpg", park + kBob + ".json", park + bob10 + ".json"});
    const std::string before = EverythingStored(objects);
    // Bob's credential is valid, so what is refused is the request and not the sender.
    for (const Case& attempt : cases) {
        EXPECT_EQ(Send(bob->credential, attempt.method, attempt.path, attempt.body).status, attempt.status)
            << attempt.method << " " << attempt.path << " " << attempt.body.substr(0, 200);
    }
    EXPECT_EQ(EverythingStored(objects), before);
    EXPECT_THAT(bob->Scan(kCompensation).rows, IsEmpty());
}

TEST_F(ServiceTest, ARowExpiresWhenItSaysButNeverOutlivesItsTable) {
    const std::int64_t now = nowMs / 1000;
    // This row may live for 60 s. The later one asks for a time decades away and is cut to what
    // the table allows.
    bob->Put(kVisit, VisitRow(kAnn, kBob, kNoon).Set("EpochTimeTTL", now + 60));
    nowMs += 10'000;  // Bob enters the park again.
    bob->Put(kVisit, VisitRow(kAnn, kBob, kNoon + 1).Set("EpochTimeTTL", now * 2));
    EXPECT_THAT(ann->Read({kVisit, kAnn}).rows, SizeIs(2));
    EXPECT_THAT(ann->Read({.table = kVisit, .hashKey = kAnn, .after = kNoon}).rows, SizeIs(1));
    // 71 s after the first visit its 60 s are over, while the second still stands.
    nowMs += 61'000;
    EXPECT_THAT(ann->Read({kVisit, kAnn}).rows, SizeIs(1));
    // A quarter after that the second is gone too, whatever it asked for.
    nowMs += cloud::kQuarterSeconds * 1000LL;
    EXPECT_THAT(ann->Read({kVisit, kAnn}).rows, IsEmpty());

    Start();
    // The service started while the rows were out of date. With the clock back at noon they would
    // count as valid again, so an empty answer means that they were really deleted.
    nowMs = now * 1000;
    EXPECT_THAT(ann->Read({kVisit, kAnn}).rows, IsEmpty()) << "Expired rows were hidden, but kept";
}

TEST_F(ServiceTest, ARowFromTheFutureIsKeptUnderThePresentTime) {
    // One visit claims the last millisecond of the year 9999, the other is 3 s ahead. Both are
    // brought back to the present, and as two rows of a park cannot share a date, one of them gets
    // a millisecond more.
    ASSERT_TRUE(bob->Put(kVisit, VisitRow(kAnn, kBob, 99991231235959999)).Ok());
    ASSERT_TRUE(CloudPlayer(service->Address(), kCarl).Put(kVisit, VisitRow(kAnn, kCarl, kNoon + 3000)).Ok());
    std::vector<std::int64_t> stamps;
    for (const Row& visit : ann->Read({kVisit, kAnn}).rows) stamps.push_back(visit.Number("VisitDate"));
    EXPECT_THAT(stamps, testing::ElementsAre(kNoon + 1, kNoon));
}

TEST_F(ServiceTest, AVisitIsDatedLittleBeforeItIsKeptAndReadOldestFirstOnlyOnceSettled) {
    const auto stamp = [](std::int64_t ms) {
        return DateTime::FromUnixMilliseconds(static_cast<double>(ms)).ToNumber();
    };
    // A visit may be dated up to 10 s back: at 9,999 ms Bob's keeps its date, while Carl's at
    // 10,001 ms is given the present one.
    const std::int64_t bobs = stamp(nowMs - 9'999);
    ASSERT_TRUE(bob->Put(kVisit, VisitRow(kAnn, kBob, bobs)).Ok());
    ASSERT_TRUE(CloudPlayer(service->Address(), kCarl)
                    .Put(kVisit, VisitRow(kAnn, kCarl, stamp(nowMs - 10'001)))
                    .Ok());
    const auto read = [&](bool isOldestFirst) {
        std::vector<std::int64_t> stamps;
        for (const Row& visit :
             ann->Read({.table = kVisit, .hashKey = kAnn, .after = -1, .isOldestFirst = isOldestFirst})
                 .rows) {
            stamps.push_back(visit.Number("VisitDate"));
        }
        return stamps;
    };
    // Carl's, dated long before, is dated as it is put, which is a moment after the request came.
    const std::vector<std::int64_t> newest = read(false);
    ASSERT_THAT(newest, testing::ElementsAre(testing::Ge(kNoon), bobs));
    EXPECT_LT(newest[0], kNoon + 1000);
    EXPECT_THAT(read(true), IsEmpty()) << "A row dated before either may yet come";
    // Oldest first shows a row once it is about 30 s old. Bob's is now 39,998 ms old and Carl's at
    // most 29,999 ms, so one of the two appears; another second brings in Carl's.
    nowMs += 29'999;
    EXPECT_THAT(read(true), testing::ElementsAre(bobs));
    nowMs += 1000;
    EXPECT_THAT(read(true), testing::ElementsAre(bobs, newest[0]));
    // A reader who goes on from the last date seen gets Carl's row and not Bob's again.
    EXPECT_THAT(ann->Read({.table = kVisit, .hashKey = kAnn, .after = bobs, .isOldestFirst = true}).rows,
                SizeIs(1));
}

TEST_F(ServiceTest, AClockSetBackDatesNoVisitBeforeTheOnesKeptAlready) {
    // This clock stands for time that really passes. Comparing it with nowMs tells the service
    // that the date was changed and by how much.
    std::atomic<std::int64_t> steadyMs = 0;
    settings.steadyMs = [&] { return steadyMs.load(); };
    Start();
    const auto stamp = [](std::int64_t ms) {
        return DateTime::FromUnixMilliseconds(static_cast<double>(ms)).ToNumber();
    };
    const std::int64_t bobsMs = nowMs;
    ASSERT_TRUE(bob->Put(kVisit, VisitRow(kAnn, kBob, stamp(bobsMs))).Ok());
    // An owner who had read up to Bob's visit would never be paid for one dated before it. Carl's game
    // took the time before the clock went back two hours, Dan's after.
    nowMs -= 2 * 3'600'000LL - 20'000;
    // 20 s have passed on both clocks, but the date is also two hours back. Carl's stamp now lies
    // far ahead of the date and is kept nevertheless.
    steadyMs += 20'000;
    ASSERT_TRUE(CloudPlayer(service->Address(), kCarl)
                    .Put(kVisit, VisitRow(kAnn, kCarl, stamp(bobsMs + 20'000)))
                    .Ok());
    // Another 20 s pass. Dan's stamp is two hours before Bob's, and is moved to where the date
    // would be without the change, 40 s after Bob's.
    nowMs += 20'000;
    steadyMs += 20'000;
    const std::string dan = "dandandan0dddddddddddddddddddddd";
    ASSERT_TRUE(CloudPlayer(service->Address(), dan).Put(kVisit, VisitRow(kAnn, dan, stamp(nowMs))).Ok());
    std::vector<std::int64_t> stamps;
    for (const Row& visit : ann->Read({kVisit, kAnn}).rows) stamps.push_back(visit.Number("VisitDate"));
    EXPECT_THAT(stamps, testing::ElementsAre(stamp(bobsMs + 40'000), stamp(bobsMs + 20'000), stamp(bobsMs)));
}

TEST_F(ServiceTest, AWaitingGiftComesFirstAndCannotBeWoundBack) {
    ASSERT_TRUE(ann->Put(kCompensation, Gift(ann10, 0, -1)).Ok());
    OperatorPuts(kCompensation, Gift(ann10, 50, 0));
    ASSERT_TRUE(ann->Put(kCompensation, Gift(ann10, 50, 1)).Ok());
    // A gift at 1 cannot go back to 0, or it would be waiting a second time.
    EXPECT_EQ(ann->Put(kCompensation, Gift(ann10, 50, 0)).status, 403);
    OperatorPuts(kCompensation, Gift(ann10, 20, 10));
    std::vector<std::int64_t> progress;
    for (const Row& gift : ann->Scan(kCompensation).rows) progress.push_back(gift.Number("Progress"));
    // The gift at 10 waits as well, and is read before the ones at 1 and -1.
    EXPECT_THAT(progress, testing::ElementsAre(10, 1, -1));
}

TEST_F(ServiceTest, FeaturedParksComeWithTheServiceAndTheirOwnersKeepThemCurrent) {
    EXPECT_EQ(ann->Download(kJsonPick, "pjp_" + kStar + ".json").body, "[1]");
    EXPECT_EQ(ann->Read({kParkPick, kStar}).rows.at(0).Text("OwnerDisplayName"), "STAR");

    OperatorPuts(kParkPick, {{"OwnerName", kAnn}, {"Order", 7}, {"WorkAmount", 1}});
    // The place in the order is the operator's, even in the owner's own entry. The owner may
    // change the work, and an update leaves alone the fields that it does not name, so the 7
    // stays.
    EXPECT_EQ(ann->Update(kParkPick, {{"OwnerName", kAnn}, {"Order", 0}}).status, 403);
    EXPECT_TRUE(ann->Update(kParkPick, {{"OwnerName", kAnn}, {"WorkAmount", 2}}).Ok());
    const Row park = bob->Read({kParkPick, kAnn}).rows.at(0);
    EXPECT_EQ(park.Number("Order"), 7);
    EXPECT_EQ(park.Number("WorkAmount"), 2);
}

TEST_F(ServiceTest, AStayPaysWhatRidingEarnsSinceTheServerSawItBeginAndEachExOnce) {
    EXPECT_EQ(ann->Put(kVisit, VisitRow(kAnn, kAnn, kNoon)).status, 403) << "One's own park";
    struct Step {
        int secondsLater;  // Below 0: the server is started again first.
        std::string owner;
        int ex, status;
    };
    // Entering pays 1 EX and riding 10 EX for each 80 s. The first award is due 72 s after
    // entering but is taken some seconds early: refused at 61 s, accepted at 62 s. At the end,
    // 86,400 s make 1,080 awards or 10,800 EX, and with the 11 of that stay already claimed the
    // most is 10,811.
    const Step steps[] = {
        // A stay that the server never saw begin pays for entering, and no more, however much it claims.
        {0, kAnn, 2'147'483'647, 204},
        {0, kAnn, 12'001, 204},
        {0, kAnn, 11, 204},
        {0, kAnn, 1, 204},  // Bob enters Ann's park: so soon after, it pays nothing more.
        // Each later visit of the stay carries all its EX; the first award comes 72 s after entering.
        {61, kAnn, 11, 403},
        {1, kAnn, 11, 204},
        {0, kAnn, 11, 204},  // The same row again adds nothing.
        {0, kAnn, 12, 403},
        {80, kAnn, 21, 204},
        {-1, kAnn, 21, 204},  // The server's restart changes nothing.
        // Another park, entered since, ends the stay; going back to Ann's pays only as entering.
        {0, kStar, 11, 204},
        {5, kStar, 1, 204},
        {0, kAnn, 31, 204},
        {5, kAnn, 1, 204},  // Back at once: entering so soon pays nothing.
        {62, kAnn, 11, 204},
        // However long a stay is kept open, it pays no more than riding all that time.
        {86'400, kAnn, 10'812, 403},
        {0, kAnn, 10'811, 204},
    };
    for (const Step& step : steps) {
        if (step.secondsLater < 0) Start();
        // The extra millisecond gives each step a later stamp than the one before. A negative step
        // marks a restart and moves the clock by no more than that.
        nowMs += std::max(step.secondsLater, 0) * 1000LL + 1;
        const std::int64_t stamp = DateTime::FromUnixMilliseconds(static_cast<double>(nowMs)).ToNumber();
        EXPECT_EQ(bob->Put(kVisit, VisitRow(step.owner, kBob, stamp, step.ex)).status, step.status)
            << step.owner << " " << step.ex << " at " << stamp;
    }
    std::vector<std::int64_t> credited;
    for (const Row& visit : ann->Read({kVisit, kAnn}).rows) credited.push_back(visit.Number("Ex"));
    // Newest first. A put that was accepted but added nothing left no row, so there are fewer rows
    // here than accepted puts.
    EXPECT_THAT(credited, testing::ElementsAre(10'800, 10, 10, 10, 1)) << "What each row added";
}

TEST_F(ServiceTest, SixtyFreshIdsPayNoMoreThanSixtyVisitorsEntering) {
    // The stamp is a number made of digits, not a count of milliseconds: 12:00:00.000 is
    // 120000000, and 4045000 less gives 115955000.
    std::int64_t stamp = kNoon - 4'045'000;  // 11:59:55, five seconds ago.
    for (int id = 0; id < 60; ++id) {
        // "fresh", two digits and 25 times the letter a make an id of 32 characters.
        const std::string visitor = fmt::format("fresh{:02}{:a<25}", id, "");
        CloudPlayer fresh(service->Address(), visitor);
        // The large claim is accepted but pays 1 for entering, the repeated entry adds nothing,
        // and an award for riding is refused as too early. Each id thus brings Ann 1 EX.
        EXPECT_EQ(fresh.Put(kVisit, VisitRow(kAnn, visitor, ++stamp, 12'001)).status, 204);
        EXPECT_EQ(fresh.Put(kVisit, VisitRow(kAnn, visitor, ++stamp, 1)).status, 204);
        EXPECT_EQ(fresh.Put(kVisit, VisitRow(kAnn, visitor, ++stamp, 11)).status, 403);
    }
    std::int64_t paid = 0;
    for (const Row& visit : ann->Read({kVisit, kAnn}).rows) paid += visit.Number("Ex");
    EXPECT_EQ(paid, 60);
}

TEST_F(ServiceTest, AStayWhoseEnteringVisitWasLostIsPaidWhatTheServerSawOfIt) {
    const auto put = [&](int secondsLater, int ex) {
        nowMs += secondsLater * 1000LL;
        const std::int64_t stamp = DateTime::FromUnixMilliseconds(static_cast<double>(nowMs)).ToNumber();
        return bob->Put(kVisit, VisitRow(kAnn, kBob, stamp, ex)).status;
    };
    // Bob's game entered Ann's park, and that write never arrived. It writes the stay when paused, then
    // when it quits, each time with all the stay's EX.
    EXPECT_EQ(put(80, 11), 204);
    // The first row seen claims 11 and pays 1 for entering. Later ones pay the difference from the
    // claim before, so 21, 31 and 41 bring 10 each, and 31 of the 41 EX are paid.
    EXPECT_EQ(put(0, 11), 204) << "The same row again";
    EXPECT_EQ(put(80, 21), 204);
    EXPECT_EQ(put(0, 21), 204);
    Start();
    EXPECT_EQ(put(80, 31), 204) << "A restart changes nothing";
    EXPECT_EQ(put(80, 41), 204);
    std::vector<std::int64_t> credited;
    for (const Row& visit : ann->Read({kVisit, kAnn}).rows) credited.push_back(visit.Number("Ex"));
    // Entering, then what riding earned since the server first saw the stay: the first 10 EX are lost.
    EXPECT_THAT(credited, testing::ElementsAre(10, 10, 10, 1));
    EXPECT_EQ(put(1, 10'000), 204) << "However much the game claims, it waits for the time";
    // The claim of 10,000 was answered as accepted, but it stored and paid nothing.
    EXPECT_EQ(ann->Read({kVisit, kAnn}).rows.size(), 4U);
}

TEST_F(ServiceTest, AClockSetBackRefusesNoHonestRow) {
    const auto stampNow = [&] {
        return DateTime::FromUnixMilliseconds(static_cast<double>(nowMs)).ToNumber();
    };
    ASSERT_TRUE(ann->Put(kParkNew, ParkRow(kAnn, stampNow(), 20)).Ok());
    ASSERT_TRUE(bob->Put(kVisit, VisitRow(kAnn, kBob, stampNow(), 1)).Ok());
    nowMs -= 2 * 3'600'000LL;
    ann->Read({kVisit, kAnn});  // The server goes on meanwhile, and sees its clock go back.
    nowMs += 80'000;
    EXPECT_TRUE(bob->Put(kVisit, VisitRow(kAnn, kBob, stampNow(), 11)).Ok());
    // 80 s of editing add 80 to the 20 of the first release, which is exactly the 100 claimed
    // here.
    EXPECT_TRUE(ann->Put(kParkNew, ParkRow(kAnn, stampNow(), 100)).Ok());
    EXPECT_EQ(ann->Put(kParkNew, ParkRow(kAnn, stampNow() + 1, 300)).status, 403)
        << "The time set back counts as none";
}

TEST_F(ServiceTest, AStayOverWhichTheClockIsSetBackIsPaidForTheTimeThatReallyPassed) {
    std::atomic<std::int64_t> steadyMs = 0;
    settings.steadyMs = [&] { return steadyMs.load(); };
    Start();
    // Moves both clocks together, as ordinary time does. The test sets the date back by changing
    // nowMs alone.
    const auto putAfter = [&](std::int64_t ms, int ex) {
        nowMs += ms;
        steadyMs += ms;
        const auto stamp = DateTime::FromUnixMilliseconds(static_cast<double>(nowMs)).ToNumber();
        return bob->Put(kVisit, VisitRow(kAnn, kBob, stamp, ex)).status;
    };
    ASSERT_EQ(putAfter(0, 1), 204);
    // Between the server's readings of it, the clock goes back two hours; 65 s have passed since entering.
    nowMs -= 2 * 3'600'000LL;
    // By the date the visit now lies nearly two hours before the entering one. By the steady clock
    // it comes 65 s after, which is enough for the first 10 EX.
    EXPECT_EQ(putAfter(65'000, 11), 204);
    EXPECT_EQ(putAfter(80'000, 22), 403) << "No more than riding earns";
    EXPECT_EQ(putAfter(0, 21), 204);
}

TEST_F(ServiceTest, AViewerGivesOneGoodToEachPublishedVideoAndNoneToTheirOwn) {
    for (const int release : {4, 5}) {
        const std::string id = ann10 + "_" + std::to_string(release);
        ASSERT_TRUE(ann->Upload(kJsonVideo, "vj_" + id + ".json", "{}").Ok());
        ASSERT_TRUE(ann->Put(kVideo, Video(ann10, id).Set("ReleaseDate", kNoon + release)).Ok());
    }
    ASSERT_TRUE(bob->Upload(kJsonVideo, "vj_" + bob10 + "_4.json", "{}").Ok());
    // 10,000,000 less in digits is one hour earlier, 11:00. The video stays on its day and does
    // not fall on the date of one of Ann's.
    ASSERT_TRUE(bob->Put(kVideo, Video(bob10, bob10 + "_4").Set("ReleaseDate", kNoon - 10'000'000)).Ok());
    // The file is there but no row follows, so release 8 counts as unpublished and a good for it
    // is answered with 404.
    ASSERT_EQ(ann->Upload(kJsonVideo, "vj_" + ann10 + "_8.json", "{}").status, 204)
        << "A publish that failed";
    // Counts up, so that each view has a date of its own and none is taken for the same row put
    // again.
    std::int64_t views = 0;
    const auto view = [&](CloudPlayer& viewer, const std::string& viewerId, const std::string& owner,
                          int release, int good) {
        const Row row = {{"OwnerName", owner},
                         {"ViewDate", kNoon + ++views},
                         {"ReleaseID", release},
                         {"ViewerName", viewerId},
                         {"Good", good}};
        return viewer.Put(kVideoView, row).status;
    };
    struct Case {
        int release, good, status;
    };
    // A view without a good may be repeated, before the good and after it. A good is accepted once
    // for each release, must be 0 or 1, and needs a published video: 6 was never uploaded and 8
    // has no row.
    for (const Case& c : {Case{4, 0, 204},
                          {4, 1, 204},
                          {4, 0, 204},
                          {4, 1, 403},
                          {5, 7, 400},
                          {5, 1, 204},
                          {5, 1, 403},
                          {6, 1, 404},
                          {8, 1, 404}}) {
        EXPECT_EQ(view(*bob, bob10, ann10, c.release, c.good), c.status) << c.release << " " << c.good;
    }
    EXPECT_EQ(view(*ann, ann10, ann10, 4, 0), 403);
    // Release 6 does not exist, yet the answer is 403 and not 404: that the viewer is the owner is
    // settled first.
    EXPECT_EQ(view(*ann, ann10, ann10, 6, 1), 403);
    EXPECT_EQ(view(*ann, ann10, bob10, 4, 1), 204) << "Goods are counted for each viewer";
    int goods = 0;
    for (const Row& row : ann->Read({kVideoView, ann10}).rows) goods += row.Number("Good");
    // Bob's one good for release 4 and one for release 5; the refused ones left nothing behind.
    EXPECT_EQ(goods, 2);
}

TEST_F(ServiceTest, AParkCarriesNoMoreWorkThanEditingAddsBetweenReleases) {
    OperatorPuts(kParkPick, {{"OwnerName", kAnn}, {"Order", 7}, {"WorkAmount", 1}});
    struct Release {
        int hoursLater, work, status;
        bool isFeaturedChange = false;  // A featured owner's release changes their entry first.
    };
    // Ann's id was claimed as the test began: her first park has the work of a generated one, and what
    // a minute's lateness adds.
    const Release releases[] = {
        {0, 71, 403, true},  {0, 2'147'483'647, 403}, {0, 71, 403},  {0, 70, 204},      {0, 131, 403},
        {0, 131, 403, true}, {0, 130, 204, true},     {0, 130, 204}, {24, 86'591, 403}, {0, 86'590, 204},
    };
    std::int64_t stamp = kNoon;
    for (const Release& release : releases) {
        nowMs += release.hoursLater * 3'600'000LL;
        const cloud::HttpAnswer answer =
            release.isFeaturedChange
                ? ann->Update(kParkPick, {{"OwnerName", kAnn}, {"WorkAmount", release.work}})
                : ann->Put(kParkNew, ParkRow(kAnn, ++stamp, release.work));
        EXPECT_EQ(answer.status, release.status)
            << release.work << (release.isFeaturedChange ? " featured" : "");
    }
    // Bob's id was claimed as long ago, and a first park is never worked on for more than a day.
    EXPECT_EQ(bob->Put(kParkNew, ParkRow(kBob, ++stamp, 86'411)).status, 403);
    // The most for a first park is the 10 it is generated with and 86,400 for one day.
    EXPECT_TRUE(bob->Put(kParkNew, ParkRow(kBob, ++stamp, 86'410)).Ok());
}

TEST_F(ServiceTest, AVideosFilesLastAsLongAsItsRowAndUnpublishedOnesAnHour) {
    const std::int64_t now = nowMs / 1000;
    const auto upload = [&](int release) {
        const std::string id = ann10 + "_" + std::to_string(release);
        const int json = ann->Upload(kJsonVideo, "vj_" + id + ".json", "{}").status;
        const int jpeg = ann->Upload(kImgVideo, "v_" + id + ".jpg", kSomeJpeg).status;
        // -1 equals no status that a caller expects, so a JSON file and a picture that are treated
        // differently fail the test.
        return json == jpeg ? json : -1;
    };
    const auto isKept = [&](int release) {
        return bob->Download(kJsonVideo, "vj_" + ann10 + "_" + std::to_string(release) + ".json").Ok();
    };
    // As the game publishes: the files first, then the row, which counts from a login two days ago.
    ASSERT_EQ(upload(0), 204);
    ASSERT_TRUE(ann->Put(kVideo, Video(ann10, ann10 + "_0").Set("EpochTimeTTL", now + 5 * 86'400)).Ok());
    // Two publishes that failed before their row, and no third.
    EXPECT_EQ(upload(1), 204);
    EXPECT_EQ(upload(2), 204);
    // Two uploads may wait for their row at a time. Release 0 has its row and is not one of them,
    // while 2 already waits and may be sent again.
    EXPECT_EQ(upload(3), 403);
    EXPECT_EQ(upload(2), 204) << "A publish tried again";

    nowMs += 3601'000;
    // An hour and a second have passed, and the start clears away files without a row. That also
    // makes room for release 3, refused before.
    Start();
    EXPECT_TRUE(isKept(0));
    EXPECT_FALSE(isKept(1));
    EXPECT_FALSE(bob->Download(kImgVideo, "v_" + ann10 + "_2.jpg").Ok());
    EXPECT_EQ(upload(3), 204);

    nowMs += 5 * 86'400'000LL;
    // The row was to last five days from noon. Those are over by now, and its two files go with
    // it.
    Start();
    EXPECT_FALSE(isKept(0));
    EXPECT_FALSE(bob->Download(kImgVideo, "v_" + ann10 + "_0.jpg").Ok());
}

TEST_F(ServiceTest, AGiftsParkIsKeptAsLongAsTheGift) {
    // Grants the gift through an Api of its own over the same data folder while the service runs,
    // and the service then hands out the park.
    Api(settings).GrantGift(ann10, 50, "[2]");
    EXPECT_EQ(ann->Download(kJsonPark, "pj_" + ann10 + ".json").body, "[2]");
    // Two minutes past a year, the park given with the gift is gone as well.
    nowMs += (cloud::kYearSeconds + 120) * 1000LL;
    Start();
    EXPECT_EQ(ann->Download(kJsonPark, "pj_" + ann10 + ".json").status, 404);
}

TEST_F(ServiceTest, APlayersObjectsStayWithinTheirShare) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer slows the reading of each 8 MiB object past the wait that a request has";
#endif
    // Brackets around spaces are valid JSON, and the two of them with 8 MiB - 2 spaces make
    // exactly 8 MiB.
    const std::string full = "[" + std::string((8 << 20) - 2, ' ') + "]";
    ASSERT_TRUE(ann->Upload(kJsonPark, "pj_" + kAnn + ".json", full).Ok());
    for (int release = 0; release < 7; ++release) {
        const std::string id = ann10 + "_" + std::to_string(release);
        ASSERT_TRUE(ann->Upload(kJsonVideo, "vj_" + id + ".json", full).Ok()) << release;
        // The row follows each upload at once, because no more than two videos may wait for
        // theirs.
        ASSERT_TRUE(ann->Put(kVideo, Video(ann10, id).Set("ReleaseDate", kNoon + release)).Ok());
    }
    // The park and seven videos of 8 MiB come to 64 MiB, which fills Ann's share, so even a small
    // picture is too much. Bob's share is counted apart from hers.
    EXPECT_EQ(ann->Upload(kImgFace, "f_" + kAnn + ".jpg", kSomeJpeg).status, 413);
    EXPECT_TRUE(bob->Upload(kImgFace, "f_" + kBob + ".jpg", kSomeJpeg).Ok());
    // A replaced object counts with its new size alone, so the small park gives back nearly 8 MiB
    // and the picture fits.
    EXPECT_TRUE(ann->Upload(kJsonPark, "pj_" + kAnn + ".json", "{}").Ok())
        << "A smaller park takes its place";
    EXPECT_TRUE(ann->Upload(kImgFace, "f_" + kAnn + ".jpg", kSomeJpeg).Ok());
}

TEST_F(ServiceTest, RatesAreBoundedPerSenderAndRecover) {
    settings.rates = {.requestsPerAddress = {1, 20}, .claimsPerAddress = {1, 1}, .writesPerPlayer = {1, 3.5}};
    // Ann and Bob claimed their ids when the test was set up, with unbounded rates. Their return
    // here does not use up the one claim that an address now has.
    Start();
    for (const int expected : {204, 204, 429})
        EXPECT_EQ(ann->Put(kParkNew, ParkRow(kAnn, kNoon)).status, expected);
    EXPECT_TRUE(bob->Put(kParkNew, ParkRow(kBob, kNoon + 1)).Ok());
    // The clock stands still, so nothing recovers between requests: the first new id takes the
    // address's one claim, and the second is refused.
    EXPECT_EQ(Send(std::string(32, 'c') + "." + kAnn, "PUT", "/identity").status, 204);
    EXPECT_EQ(Send(std::string(32, 'd') + "." + kAnn, "PUT", "/identity").status, 429);
    for (int i = 0; i < 20; ++i) Send("", "POST", "/functions/getUtcTime");
    EXPECT_EQ(Send("", "POST", "/functions/getUtcTime").status, 429);
    // Two seconds give back enough for another write from Ann and for the request that carries it.
    nowMs += 2000;
    EXPECT_TRUE(ann->Put(kParkNew, ParkRow(kAnn, kNoon)).Ok());
}

}  // namespace
}  // namespace tw::service
