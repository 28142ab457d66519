#include <atomic>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/image/image.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/texture.hpp"
#include "online/connect_strage.hpp"
#include "online/connect_tables.hpp"
#include "service/api/api.hpp"
#include "service/service.hpp"
#include "support/canned_server.hpp"
#include "support/cloud_player.hpp"
#include "support/online_run.hpp"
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

class SharingTest : public testing::Test {
protected:
    /// An hour after the run before.
    OnlineRun Play(const std::string& player, const std::string& address = {}) {
        nowMs += kHourMs;
        return OnlineRun(folder.Path(player), address.empty() ? service.Address() : address);
    }

    Callback Note(std::string word) {
        return [this, word] { outcomes.push_back(word); };
    }

    std::vector<std::string> TakeOutcomes() { return std::exchange(outcomes, {}); }

    cloud::Page OperatorReads(std::string_view table) {
        const auto answer = service::Api(settings).Handle(
            {.method = "GET", .path = {"tables", std::string(table)}, .bearer = settings.operatorToken});
        return {cloud::DecodeRows(answer.body).value()};
    }

    TempDir folder;
    std::atomic<std::int64_t> nowMs = DateTime::FromNumber(kNoon)->UnixMilliseconds();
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
        a.connect->SaveThumbnail("p_", Jpeg(512), [&] { a.connect->SendParkInfo(); });
        a.Settle();
        EXPECT_TRUE(a.db.IsParkOpen);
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

        // The second save has nothing new; the third carries the whole EX so far.
        b.db.CurrentParkOwnerName = owner;
        for (const int ex : {1, 0, 30}) {
            b.connect->Visit(ex);
            b.connect->SaveVisit();
            b.Settle();
        }
        b.db.CurrentParkOwnerName = b.db.StrIgnoreVisit.substr(0, cloud::kUserIdLength);
        b.connect->Visit(5);
        b.connect->SaveVisit();
    }
    EXPECT_THAT(TakeOutcomes(), ElementsAre("ok", "ok", "ok"));
    EXPECT_THAT(OperatorReads(cloud::table::kVisit).rows, SizeIs(2));
    for (const int credited : {32, 0}) {
        OnlineRun a = Play("a");
        EXPECT_EQ(a.db.VisitAddEx, credited);
        EXPECT_EQ(a.db.CurrentEx, 32);
        EXPECT_EQ(a.db.Visitors.at(0).Ex, 31);
    }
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
        files::Replace(a.db.GetReplayJsonPath(-1), R"({"frames":[]})");
        a.connect->SaveVideoJson(4, ok, failed);
        a.connect->SaveVideoThumbnail(4, Jpeg(256), ok, failed);
        for (int time = 0; time < 2; ++time) {
            a.connect->SendVideo(clip, ok, failed);
            a.Settle();
        }
        a.connect->GetVideos(a.MakeSlots(30), ok, failed);
        a.Settle();
        EXPECT_THAT(a.db.ListShareVideo, IsEmpty()) << "It is no longer on the publisher's device";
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
    EXPECT_EQ(TakeOutcomes(), std::vector<std::string>(7, "ok"));

    OnlineRun a = Play("a");
    const auto readGoods = [&] {
        a.connect->GetVideoView(ok);
        a.Settle();
        std::vector<int> goods;
        for (const CloudVideoView& view : a.db.Viewers) goods.push_back(view.Good);
        return goods;
    };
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
    for (int day = 0; day < 8; ++day) {
        CloudPlayer owner(service.Address(), ownerOf(day));
        owner.Put(cloud::table::kParkNew, ParkRow(ownerOf(day), stampOf(day), 2003 - day));
        owner.Upload(cloud::bucket::kImgPark, "p_" + ownerOf(day) + ".jpg", pictures[std::min(day, 4)]);
    }
    CloudPlayer(service.Address(), ownerOf(0))
        .Put(cloud::table::kParkNew, ParkRow(ownerOf(0), stampOf(0) - 10000000, 9000));

    OnlineRun b = Play("b");
    const ThumbnailSlots slots = b.MakeSlots(48);
    b.connect->GetOtherUsers(true, slots, ok, failed);
    b.Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("ok"));
    ASSERT_THAT(b.db.ListParkInfoNew, SizeIs(7));
    EXPECT_EQ(b.db.ListParkInfoNew[0].WorkAmount, 9000) << "An owner's oldest row is the one listed";
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(slots[slot]->texture != nullptr, slot >= 4 && slot < 7) << slot;

    b.connect->GetOtherUsers(true, b.MakeSlots(2), ok, failed);
    b.Settle();
    EXPECT_THAT(b.db.ListParkInfoNew, SizeIs(2)) << "A full grid ends the search";
    b.connect->connectTables->getNewParksCandi(slots, ok, failed);
    b.Settle();
    EXPECT_THAT(b.db.ListParkInfoNew, SizeIs(4));
}

TEST_F(SharingTest, MalformedRowsAreSkipped) {
    const cloud::Row good = ParkRow(kAnn, kNoon);
    std::vector<std::string> rows{
        EncodeRow(good),
        cloud::EncodeRow({{"Day", "20260401"}, {"ReleaseDate", kNoon}, {"OwnerName", kBob}})};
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
    EXPECT_THAT(b.db.ListParkInfoNew, ElementsAre(testing::Field(&CloudParkNew::OwnerName, kAnn)));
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
    EXPECT_EQ(TakeOutcomes(), std::vector<std::string>(7, "failed"));
    EXPECT_FALSE(a.db.IsParkOpen);
}

TEST_F(SharingTest, AnswersDieWithTheirSceneButWritesStillArrive) {
    OnlineRun a = Play("a");
    a.runtime.RegisterScene("Next", [](Scene&) {});
    a.connect->CallLater("leave", 0, [&] {
        a.connect->GetVideos(a.MakeSlots(1), ok, failed);
        a.connect->GetParkJson("pj_" + kAnn + ".json", ok, failed);
        a.connect->SendVideo({.releaseId = 0}, ok, failed);
        a.connect->ErrorReport("Oops", std::string(100'000, 's'), "MYPARK");
        a.runtime.LoadScene("Next");
    });
    a.Settle();
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
    EXPECT_EQ(OperatorReads(cloud::table::kError).rows.at(0).Text("Condition"), "Oops");
}

}  // namespace
}  // namespace tw
