// ConnectTables: the lists of featured and of new parks.

#include "engine/platform/game_data.hpp"
#include "engine/platform/log.hpp"
#include "net/cloud/client.hpp"
#include "net/cloud/featured_parks.hpp"
#include "net/cloud/names.hpp"
#include "online/cloud_rows.hpp"
#include "online/connect.hpp"
#include "online/connect_strage.hpp"
#include "online/connect_tables.hpp"
#include "online/listing_order.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

// What tells one walk from another: how far back it goes, how many rows it asks for each day,
// which parks count and how the result is ordered. Plain function pointers let the plans be
// constants.
struct SearchPlan {
    int days;
    int rowsPerDay;
    bool (*admits)(const CloudParkNew& park);
    void (*sort)(std::vector<CloudParkNew>& parks);
};

bool IsCandidate(const CloudParkNew& park) {
    // The bound itself is admitted: 2000 passes, 1999 does not.
    constexpr int kLeastWork = 2000;
    if (park.WorkAmount < kLeastWork) return false;
    log::Info("{} / {}", park.OwnerDisplayName, park.WorkAmount);
    return true;
}

// At most 7 reads of 200 rows, 1400 in all; the candidates take up to 31 reads of 100.
constexpr SearchPlan kNewParks{7, 200, [](const CloudParkNew&) { return true; }, SortMostWorkedFirst};
constexpr SearchPlan kCandidates{31, 100, IsCandidate, SortNewestFirst};

}  // namespace

/// One walk back through the days. It carries its own state, so that two may overlap.
struct ConnectTables::ParkSearch {
    SearchPlan plan;
    ThumbnailSlots slots;
    Callback actSuccess;
    Callback actFailed;
    // Both the number of days done and the distance back of the next one: 0 reads today, 1
    // yesterday.
    int daysRead = 0;
    std::vector<CloudParkNew> parks;
};

void ConnectTables::OnCreate() {
    const std::string list =
        game_data::Read(fmt::format("{}/{}", cloud::kOperatorFolder, cloud::kFeaturedParksFile));
    featured_ = ReadRecords<CloudParkPick>(cloud::ParseFeaturedParks(list));
}

void ConnectTables::getPickParksLocal(const ThumbnailSlots& imgThms, Callback actSuccess) {
    // ShowPicks takes its list by value, so its reordering works on a copy and the shipped order
    // stays.
    ShowPicks(featured_, imgThms, std::move(actSuccess));
}

void ConnectTables::getPickParks(const ThumbnailSlots& imgThms, Callback actSuccess, Callback actFailed) {
    const auto take = [this, imgThms, actSuccess](const Rows& rows) {
        std::vector<CloudParkPick> parks;
        for (const CloudParkPick& park : ReadRecords<CloudParkPick>(rows)) KeepOnePerOwner(parks, park);
        const DateTime::Fields login = DB::instance().GetUtcTime(true).ToFields();
        // On the 5th at 13 hours the shift is 18, an hour later 19. It can reach 54, more than
        // there may be parks.
        ShowPicks(RotatePicks(std::move(parks), login.day + login.hour), imgThms, actSuccess);
    };
    Scan(cloud::table::kParkPick, take, std::move(actFailed));
}

void ConnectTables::ShowPicks(std::vector<CloudParkPick> parks, const ThumbnailSlots& imgThms,
                              Callback actSuccess) {
    DB& db = DB::instance();
    if (db.IsAllowMO == 1) PromoteParksInPlay(parks, db.TempRoomInfoes);
    // Stored before the loader is called, because SetQueueLoad takes its pictures from this list.
    db.ListParkInfoPick = std::move(parks);
    // Without slots, a grid that is still loading is left alone.
    if (imgThms.empty()) return RunAction(actSuccess);
    db.connect->connectStrage->SetQueueLoad(imgThms, /*isNew=*/false, std::move(actSuccess));
}

void ConnectTables::getNewParks(const ThumbnailSlots& imgThms, Callback actSuccess, Callback actFailed) {
    ReadParksOfDay({kNewParks, imgThms, std::move(actSuccess), std::move(actFailed)});
}

void ConnectTables::getNewParksCandi(const ThumbnailSlots& imgThms, Callback actSuccess, Callback actFailed) {
    ReadParksOfDay({kCandidates, imgThms, std::move(actSuccess), std::move(actFailed)});
}

// Each call reads one day, and its answer either starts the next day or ends the walk. The search
// travels inside the lambda, which is mutable so that it can add to it and move it on.
void ConnectTables::ReadParksOfDay(ParkSearch search) {
    const auto take = [this, search](const Rows& rows) mutable {
        // Rows come newest first, so it is an owner's oldest one that stays.
        for (const CloudParkNew& park : ReadRecords<CloudParkNew>(rows)) {
            // The filter comes first, so that a park it turns away cannot hold its owner's place.
            if (search.plan.admits(park)) KeepOnePerOwner(search.parks, park);
        }
        // Goes on while slots are left to fill. Under a plan of 7 days the count reaches 7 after
        // the seventh answer and the walk ends. Without slots, 0 < 0 is false and only today is
        // read.
        if (search.parks.size() < search.slots.size() && ++search.daysRead < search.plan.days) {
            return ReadParksOfDay(std::move(search));
        }
        // Finding nothing is no failure; the list in DB stays as it was.
        if (search.parks.empty()) return RunAction(search.actSuccess);

        DB& db = DB::instance();
        search.plan.sort(search.parks);
        db.ListParkInfoNew = std::move(search.parks);
        db.connect->connectStrage->SetQueueLoad(search.slots, /*isNew=*/true, search.actSuccess);
    };
    const std::string day = DayKey(DB::instance().GetUtcTime(false).AddDays(-search.daysRead));
    // `take` holds its own copy, so `search` is still whole here. A failure on any day ends the
    // walk, and the parks gathered so far are dropped.
    Read({cloud::table::kParkNew, day, search.plan.rowsPerDay}, take, search.actFailed);
}

}  // namespace tw
