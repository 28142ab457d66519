#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "online/cloud_records.hpp"
#include "online/thumbnail_slots.hpp"
#include "state/callback.hpp"

namespace tw {

namespace cloud {
class Row;
struct Page;
struct Query;
}  // namespace cloud

class UIController;

/// Writes and reads the service's tables. Every operation returns at once; what follows an answer,
/// the caller's actions included, happens only while this component lives.
class ConnectTables : public Component {
public:
    Handle<UIController> _uic;

    void OnCreate() override;

    /// The parks that the operator features, as the app ships them.
    const std::vector<CloudParkPick>& FeaturedParks() const { return featured_; }

    // Parks. These three tell the player how it went.

    /// Brings the player's featured entry up to date, and then publishes the park as a new one too.
    void savePickPark(const CloudParkPick& pp);
    void saveNewPark(const CloudParkNew& pn);
    /// The service lets only its operator do this.
    void putPick(const CloudParkPick& pn);

    // Rows that are stamped with the time of the write. Without an action, a failure goes unnoticed.

    void saveError(const CloudErrorReport& e);
    void saveVisit(CloudVisit v, Callback actFailed = {});
    void releaseVideo(CloudVideo v, Callback actSuccess, Callback actFailed);
    void viewVideo(CloudVideoView v);
    void SaveCompensation(int numX, int p);

    // Listings. Each fills its list in DB and hands the slots to the thumbnail loader. `actSuccess`
    // runs when the first thumbnail has arrived or failed, or at once when there is none to load.

    /// The featured parks that come with the game. It cannot fail.
    void getPickParksLocal(const ThumbnailSlots& imgThms, Callback actSuccess);
    /// The featured parks as the service has them, in an order that changes by the hour.
    void getPickParks(const ThumbnailSlots& imgThms, Callback actSuccess, Callback actFailed);
    /// The parks of the last week.
    void getNewParks(const ThumbnailSlots& imgThms, Callback actSuccess, Callback actFailed);
    /// The well-worked parks of the last month: candidates for being featured.
    void getNewParksCandi(const ThumbnailSlots& imgThms, Callback actSuccess, Callback actFailed);
    /// The videos of today and yesterday.
    void getVideos(const ThumbnailSlots& imgThms, Callback actSuccess, Callback actFailed);

    // Readers. `actFinished` runs however the reading went.

    /// Fills DB.Viewers with the views and Goods since the last reading; after a failure it is empty.
    void getVideoView(Callback actFinished);
    /// Pays the player every visit since those paid before, a page at a time, and fills DB.Visitors with the
    /// latest stays. What it could not read, and what it read after StopReadingVisits, is paid next time.
    void getVisit(Callback actFinished);
    /// Ends the reading that getVisit began, without its action: what was paid stays paid.
    void StopReadingVisits();

    /// Credits the operator's gift, if one is waiting.
    void getCompensation();

private:
    struct ParkSearch;
    struct VideoSearch;
    struct VisitReading;
    using Rows = std::vector<cloud::Row>;

    void Put(std::string_view table, const cloud::Row& row, Callback actSuccess = {},
             Callback actFailed = {});
    void Read(const cloud::Query& query, std::function<void(const Rows&)> take, Callback actFailed);
    void Scan(std::string_view table, std::function<void(const Rows&)> take, Callback actFailed);
    std::function<void(const cloud::Page&)> OnPage(std::function<void(const Rows&)> take, Callback actFailed);

    void ShowPicks(std::vector<CloudParkPick> parks, const ThumbnailSlots& imgThms, Callback actSuccess);
    void ReadParksOfDay(ParkSearch search);
    void ReadVideosOfDay(VideoSearch search);

    void ReadVisitsOn();
    void TakeVisits(const Rows& rows);
    bool PayVisitsInOrder(const Rows& rows);
    void PayLatestVisits();
    void Pay(const cloud::Row& row, int& ex, int& visitors);
    void EndVisitReading();

    void TakeGiftRows(const Rows& rows);
    void CreditGift(const CloudCompensation& gift);
    void restoreMyPark(int xnum, const std::string& suid);

    void Tell(const std::string& message, Callback actOk = {});
    void TellOfNetworkFailure();

    std::vector<CloudParkPick> featured_;
    std::shared_ptr<VisitReading> visits_;
};

}  // namespace tw
