#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bots/bot_info.hpp"
#include "bots/built_in_parks.hpp"
#include "bots/db_mission.hpp"
#include "engine/math/math.hpp"
#include "engine/platform/bytes.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/scene/handle.hpp"
#include "online/cloud_records.hpp"
#include "online/room_info_temp.hpp"
#include "online/visitor_info.hpp"
#include "park/db_jib.hpp"
#include "replay/info_my_video.hpp"
#include "state/callback.hpp"
#include "state/db_trick.hpp"
#include "state/wear.hpp"

namespace tw {

class Connect;
class SceneObject;
class Skater;
class Texture;

/// The state of the game, which outlives every scene and which everyone reads and writes in place.
/// It loads the settings and records by itself; the player's profile comes with the login.
class DB {
public:
    enum class GameMode { MYPARK, OTHERPARK, BATTLE, MISSIONPARK, TOLL };

    /// A number for each look item: bodies, heads, tops, pants, shoes and decks, twenty of each.
    using ClothTable = std::array<std::array<int, 20>, 6>;

    static constexpr std::string_view kNoRankHistory = "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
    static constexpr int kFirstSlots = 3;
    static constexpr int kSlotPriceX = 50;
    static constexpr int kMostSlots = 100;

    /// Made on first use, and ended along with the Device: each test's device has a state of its own.
    static DB& instance() { return mInstance ? *mInstance : Create(); }

    static std::string NameOf(GameMode mode);

    DB(const DB&) = delete;
    DB& operator=(const DB&) = delete;
    ~DB();

    // --- Identity and build

    int Version = 1476;
    bool OnDebug = false;
    std::string UserID;  ///< 32 characters; empty until the login has succeeded.
    std::string UserDisplayName;
    int LoginCount = 1;
    DateTime DateLastLogin;  ///< The previous login, in the server's UTC.
    std::string Lang = "ja";

    /// The first ten characters of UserID.
    std::string ShortUserID() const;
    std::string GetUserName() const;
    void SetUserName(const std::string& u);
    std::string GetPassword() const;
    void SetPassword(const std::string& d);
    void ChangeName(const std::string& name);

    // --- Catalogues

    DBJib dbJib;
    DBTrick dbTrick;
    DBMission dbMis;
    JsonMission0 jsonMission0;
    JsonMission1 jsonMission1;
    JsonMission2 jsonMission2;
    JsonMission3 jsonMission3;
    JsonBattle jsonBattle;

    // --- The scene and its skaters

    Handle<Connect> connect;
    GameMode gameMode = GameMode::MYPARK;
    int ParkID = 0;                    ///< 0 the own park, 1 another player's, 2 battle, 3 mission.
    std::string CurrentParkOwnerName;  ///< A user id; the own one at home, in battles and on the rides.
    int CurrentMissionId = -1;
    int NumParkBattle = 0;
    std::vector<Handle<Skater>> Skaters;  ///< A battle leaves empty places in it.
    std::vector<Vec3> WarpPositions;      ///< Entries 2k and 2k + 1 lead to each other.
    Vec3 randomPoint = kZero;
    Vec3 centerOfPark = kZero;
    bool IsForceLeft = false;         ///< A battle was left by error, and the player has not been told yet.
    bool IsWriteFailureTold = false;  ///< That the save cannot be written is said once a run.
    bool IsQuitHeld = false;          ///< A quit was held once, to say that progress would be lost.
    std::string QuitNotice;           ///< Why the quit was held, until the scene has said it.
    int ViewId = 0;                   ///< The own skater's network view.

    bool IsBattle() const { return gameMode == GameMode::BATTLE; }
    /// Its position in Skaters, or -1.
    int IndexOf(const Skater& skater) const;
    /// The listed skater on that object, or null.
    Skater* GetSkater(const SceneObject* go) const;
    /// A place to drop a skater in from, around that centre.
    Vec3 GetRandomPosition(float cx, float cy);
    void SetWarps(std::vector<Vec3> poss) { WarpPositions = std::move(poss); }

    // --- Multiplayer

    int IsAllowMO = 0;  ///< Shared rooms: 0 not asked yet, 1 accepted, -1 declined.
    bool IsMO = true;
    std::vector<RoomInfoTemp> TempRoomInfoes;
    std::array<BotInfo, 9> BotStock;  ///< The computer opponents of the battle room.

    /// The stock as it travels to the room's other players. Malformed records are passed over.
    std::string GetStrBotStock() const;
    void SetBotStockByStr(std::string_view str);
    /// The opponent with that id or, with none, the first that no skater plays; else a stand-in.
    BotInfo GetBot(const std::string& uname) const;
    void RemoveBots();

    // --- The server's clock

    DateTime UNIX_EPOCH = DateTime::FromUnixMilliseconds(0);
    double UtcMilSec = 0;  ///< At the login, since UNIX_EPOCH.
    double UtcSec = 0;
    double LastGetRealTime = 0;  ///< Time::Real() at that moment.
    double GapDeviceTime = 0;    ///< The server's UTC minus the device's local time, in milliseconds.

    DateTime GetUtcTime(bool isLoginTime) const;
    int GetUtcDay() const;

    // --- Currencies

    int CurrentFreeX = 10;
    int CurrentChargedX = 0;  ///< Spent after the free X.
    int CurrentCoin = 300;
    int PreCoin = 0;  ///< The COIN before a look's checkout.
    int CurrentEx = 0;
    std::string StrUnlockJib;  ///< Pairs of an object's id and how many of it are owned.

    /// Runs `trade`, which changes what the player has and writes its keys, and saves them as one.
    /// If that fails, the store and the balances, unlocks, slots, tricks and daily counts here are all
    /// as before. Then one of the actions runs. Purchases within `trade` become part of this one.
    bool Purchase(const Callback& trade, const Callback& actSuccess = {}, const Callback& actFailed = {});

    /// The award for so many tricks and their summed score. Returns the EX gained.
    int AddEx(int points, float sumscore);
    void AddExNum(int num);
    int GetTotalX() const;
    /// The caller checks the balance. The actions run only with `isSave`.
    void PayX(int num, bool isSave, const Callback& actSuccess = {}, const Callback& actFailed = {});
    void AddX(int num, bool isFree, const Callback& actSuccess = {}, const Callback& actFailed = {});
    void FluctCoin(int num, bool isSave);
    /// Buys one more of a placeable object. The catalogue's stock is left to `actSuccess`.
    void UnlockJibSave(int id, int cost, const Callback& actSuccess, const Callback& actFailed);
    /// False, with nothing changed, when the text is no such list.
    bool SetStrJib(std::string_view ju);

    // --- Daily windows, on the device's clock

    bool Exed = false;  ///< The EX exchange is used up.
    int CountBattle = 0;
    DateTime dateLastUpdateParkList;

    void FluctEx();
    void FluctCountBattle();
    /// Whether the own park may be published now.
    bool IsParkReleaseDate() const;
    void SetLastRelease();
    /// Whether it has never been published.
    bool IsParkClose() const;
    void ResetUpdateParkListTime() { dateLastUpdateParkList = {}; }
    bool IsTimeUpdateParkList() const;
    void SetTimeUpdateParkList(bool isSuccess);

    // --- Battle standing. A history is the last ten places, newest first, -1 for none.

    std::string CurrentRankHistory{kNoRankHistory};

    /// "S", then "A" down to "G"; "N" before the first battle.
    std::string GetClass(std::string_view str_ranks) const;
    float GetSumRankRatio(std::string_view str_ranks) const;
    int GetSumRank(std::string_view str_ranks) const;
    int GetLastRank() const;
    void UpdRankHistory(int newrank);

    // --- The look, held three ways that SetTextures keeps in step

    Wear Textures;
    Wear::Values TexturesInt = Textures.ToValues();
    std::string StrWear{Wear::kDefaultText};
    static const ClothTable ClothPrices;
    ClothTable ClothUnlocks{};  ///< 1 for an item that is owned.
    std::string StrUnlockWear;
    std::shared_ptr<Texture> defFace;

    /// Takes the stored look, or else `strW`, and the unlocks. What makes no sense is passed over.
    void SetStrWear(std::string_view strW, std::string_view strU);
    /// The first unlocks, overlaid with the rows of the text. False if that is malformed or short.
    bool SetStrUnlockWear(std::string_view strU);
    void SetTextures(const Wear::Values& texs);
    /// Safe on texts from strangers.
    Wear GetHashByStrWear(std::string_view strW) const { return Wear::FromText(strW); }
    bool IsWearDefault(std::string_view nw) const { return nw == Wear::kDefaultText; }
    bool IsWearUnlock() const;
    /// Buys an item without saving; false if it was owned already.
    bool GetItem(int ty, int te);
    /// Saves what GetItem bought. If that fails, the unlocks are put back and the COIN are PreCoin again.
    void GetItemSave(const Callback& actSuccess, const Callback& actFailed = {});
    std::shared_ptr<Texture> GetDefaultFace();

    // --- Settings, hints and the screen's shape

    bool IsSound = true;
    bool IsBot = true;
    bool IsFpsFull = true;
    bool IsRus = false;
    int AutoManual = 0;  ///< The control mode: 0 takes the slots in turn, 1 by the stick's direction.
    int DontShowManual = 0;
    int NumAsk = 0;
    bool IsEndHowtoTrick = false;
    int PhaseOnlyFlontFlip = 0;  ///< The first login's hint: 1 started, -1 done.
    bool IsInducedMission = false;
    bool IsReplayFirst = false;
    bool IsWide = false;
    bool IsPad = false;
    float WideMargin = 0;

    void SwitchAutoManual(int am);
    void AskReviewReqest();
    void ShowMemotyProfiler() const;

    // --- Parks and their visitors

    bool IsParkOpen = false;  ///< The own park is published.
    std::vector<CloudParkNew> ListParkInfoNew;
    std::vector<CloudParkPick> ListParkInfoPick;
    std::vector<VisitorInfo> Visitors;  ///< One a stay, the latest first.
    int CurrentVisitor = 0;
    int VisitAddEx = 0;  ///< Credited at this login, like VisitAddVisitor.
    int VisitAddVisitor = 0;
    std::string StrIgnoreVisit;  ///< The owners of the parks whose visits are not recorded.

    std::string GetParkJsonName() const;
    std::string GetParkJsonPath() const;
    Bytes GetParkJsonBytes() const;
    std::string GetJsonMission(int missionId) const;
    /// Adds to the measure of the work that went into the own park.
    void SetParkMove(int num);
    int GetParkMove() const;
    bool IsIgnorePark() const;
    /// Credits what a login has read of the visits since the last: it reads them a page at a time, and
    /// credits each page as it comes, adding to what it credited before.
    void GetVisitor(int ex, int visitors);

    // --- Videos

    int SlotNum = kFirstSlots;
    int SelectVideoSlot = -1;
    std::vector<InfoMyVideo> ListMyVideo;
    std::string strVideoInfoes;
    std::vector<CloudVideo> ListShareVideo;
    std::map<std::string, std::string> DictJsonVideo;  ///< The replay texts of shared videos.
    std::map<std::string, bool> DictView;              ///< The shared videos already viewed.
    std::vector<CloudVideoView> Viewers;
    std::int64_t LastGetViews = 0;

    /// Slot -1 is the selected one.
    std::string GetReplayJsonName(int n) const;
    std::string GetReplayJsonPath(int n) const;
    std::string GetVideoName(bool isimg, int rid) const;
    /// Stores the list, after appending a video in the selected slot if `info` describes one.
    void SaveVideoInfo(const InfoMyVideo* info);
    void SetLastGetViews();
    /// Buys a slot; false if it could not be saved.
    bool IncreaseSlot();
    /// After a damaged video list: every slot that still holds a clip is listed again, with what little
    /// is known of it, so that no later save takes it for a free one. Needs the user id.
    void KeepUnlistedVideos();

private:
    DB();
    /// Reads the list of videos as it stands; false when a record of it makes no sense.
    bool ReadVideos();
    static DB& Create();

    void LoadWindows();
    void LoadRecords();
    void LoadSettings();
    void LoadVideos();

    static std::unique_ptr<DB> mInstance;
    std::shared_ptr<void> deviceEnding_;
};

}  // namespace tw
