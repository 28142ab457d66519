// ConnectTables: the list of shared videos, and the views of the player's own.

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/random.hpp"
#include "net/cloud/client.hpp"
#include "net/cloud/names.hpp"
#include "online/cloud_rows.hpp"
#include "online/connect.hpp"
#include "online/connect_strage.hpp"
#include "online/connect_tables.hpp"
#include "online/listing_order.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr int kFeedDays = 2;
constexpr int kVideosPerDay = 200;
// Yesterday is read only if today gave fewer than this, so one listing asks for at most 400 rows.
constexpr std::size_t kEnoughVideos = 100;
constexpr int kViewsPerReading = 300;

// A VideoID is the user's name and the release id, as in "abc_7". The player's own video counts as
// deleted when no entry of ListMyVideo gives that id; other players' videos never do.
bool IsOwnButDeleted(const CloudVideo& video) {
    const DB& db = DB::instance();
    return video.UserName == db.ShortUserID() &&
           std::ranges::none_of(db.ListMyVideo, [&](const InfoMyVideo& own) {
               return video.VideoID == fmt::format("{}_{}", video.UserName, own.releaseId);
           });
}

/// Of a video that was published twice, the later row stays.
void Keep(std::vector<CloudVideo>& videos, const CloudVideo& video) {
    const auto held = std::ranges::find(videos, video.VideoID, &CloudVideo::VideoID);
    if (held != videos.end()) {
        // On equal dates the one already held stays. A later row takes its place at the end of the
        // list, not where the old one stood.
        if (held->ReleaseDate >= video.ReleaseDate) return;
        videos.erase(held);
    }
    // Checked before adding, so that deleted videos do not count towards kEnoughVideos.
    if (!IsOwnButDeleted(video)) videos.push_back(video);
}

}  // namespace

// Handed from one day's read to the next instead of being kept in the component, so two listings
// under way do not mix.
struct ConnectTables::VideoSearch {
    ThumbnailSlots slots;
    Callback actSuccess;
    Callback actFailed;
    int daysRead = 0;
    std::vector<CloudVideo> videos;
};

void ConnectTables::getVideos(const ThumbnailSlots& imgThms, Callback actSuccess, Callback actFailed) {
    ReadVideosOfDay({imgThms, std::move(actSuccess), std::move(actFailed)});
}

void ConnectTables::ReadVideosOfDay(VideoSearch search) {
    const auto take = [this, search](const Rows& rows) mutable {
        for (const CloudVideo& video : ReadRecords<CloudVideo>(rows)) Keep(search.videos, video);
        // After today the count becomes 1 and yesterday is read; after that it is 2 and the walk
        // ends.
        if (search.videos.size() < kEnoughVideos && ++search.daysRead < kFeedDays) {
            return ReadVideosOfDay(std::move(search));
        }
        // The success action runs here too, with ListShareVideo left as it was.
        if (search.videos.empty()) return RunAction(search.actSuccess);

        DB& db = DB::instance();
        // Ranking must come before the move into DB, from where the loader takes the videos.
        RankVideos(search.videos, db.UserDisplayName, Rng());
        db.ListShareVideo = std::move(search.videos);
        db.connect->connectStrage->SetQueueLoadVideo(search.slots, search.actSuccess);
    };
    const std::string day = DayKey(DB::instance().GetUtcTime(false).AddDays(-search.daysRead));
    Read({cloud::table::kVideo, day, kVideosPerDay}, take, search.actFailed);
}

void ConnectTables::getVideoView(Callback actFinished) {
    const auto take = [actFinished](const Rows& rows) {
        DB& db = DB::instance();
        db.Viewers = ReadRecords<CloudVideoView>(rows);
        // Newest first; views with the same date keep the order in which they came.
        std::ranges::stable_sort(db.Viewers, std::greater(), &CloudVideoView::ViewDate);
        // Reached only when the read succeeded, so after a failure the next reading asks from the
        // same point again.
        db.SetLastGetViews();
        RunAction(actFinished);
    };
    const auto fail = [actFinished] {
        // The caller adds up whatever the list holds, and has counted these already.
        DB::instance().Viewers.clear();
        RunAction(actFinished);
    };
    const DB& db = DB::instance();
    Read({cloud::table::kVideoView, db.ShortUserID(), kViewsPerReading, db.LastGetViews}, take, fail);
}

}  // namespace tw
