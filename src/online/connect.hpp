#pragma once

#include <optional>
#include <string>

#include "engine/platform/bytes.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/routine.hpp"
#include "online/cloud_records.hpp"
#include "online/thumbnail_slots.hpp"
#include "state/callback.hpp"

namespace tw {

class ConnectLocal;
class ConnectStrage;
class ConnectTables;
class ConnectTime;
class UIController;
struct InfoMyVideo;

/// The one front through which the game logs in, saves the profile and goes online. Every park scene
/// has one on its object "Connector", and DB::connect points at it. An operation that takes two
/// actions runs at most one of them.
class Connect : public Component {
public:
    Callback ActionSuccessLogin;
    Callback ActionFailedLogin;
    bool isSuccessLogin = false;
    bool isReport = false;                 ///< Error reports may be sent.
    std::optional<CloudVisit> visitCache;  ///< What the player has earned for this park's owner.
    int savedVisitEx = 0;                  ///< The EX of the last visit that was written.

    // The clients behind the front. It adds those that the scene has not set to its own object.
    Handle<ConnectStrage> connectStrage;
    Handle<ConnectTime> connectTime;
    Handle<ConnectTables> connectTables;
    Handle<ConnectLocal> connectLocal;
    Handle<UIController> _uic;

    void OnCreate() override;
    /// Ending the game leaves the park, so the visit is written as it would be on the way out.
    void OnQuit() override;

    // --- Login

    /// Takes the server's time, registers or loads the player, and runs one of the login actions.
    Routine AutoLogin();

    void GetUtcTime(Callback actSuccess, Callback actFailed);

    /// Capital letters, or else small letters and digits.
    static std::string GenRandomString(int strLength, bool isNoNumber);

    // --- A battle's computer opponents

    /// Fills DB::BotStock from the roster, around the player's class. One action runs before it returns.
    void AutoGetBotPlayers(const Callback& actSuccess, const Callback& actFailed);
    /// Three to seven characters that can be pronounced.
    static std::string genRandomName();

    // --- Local saves that are on the disk, or have failed, before their action runs. To have a failure
    // undo what was changed beforehand, make the change and the save one DB::Purchase.

    /// A failure undoes the checkout.
    void SaveUnlockWear(const Callback& actSuccess = {}, const Callback& actFailed = {});
    void SaveTrick(const Callback& actSuccess = {}, const Callback& actFailed = {});
    void SaveX(const Callback& actSuccess = {}, const Callback& actFailed = {});
    void SaveUnlockJib(const Callback& actSuccess = {}, const Callback& actFailed = {});
    void SaveChangeParam(const Callback& actSuccess = {}, const Callback& actFailed = {});

    // --- Local saves that reach the disk at the end of the frame, and do not fail here

    bool SaveEditSkater();
    bool ChangeDisplayName();
    void SaveCoin();
    void SaveBattleResult(const Callback& actSuccess = {}, const Callback& actFailed = {});
    void SaveSlot();

    // --- The object store. From here on, actions run later, unless the scene has ended by then.
    // A caller that can die before the scene wraps its actions in WhileAlive.

    /// The player's face ("f_") or park ("p_"). `actEnd` runs however the upload ends.
    void SaveThumbnail(const std::string& prefix, ByteView bytes, const Callback& actEnd);
    void SaveVideoThumbnail(int rid, ByteView bytes, const Callback& actSuccess, const Callback& actFailed);
    /// The replay file of the selected slot.
    void SaveVideoJson(int rid, const Callback& actSuccess, const Callback& actFailed);
    void SaveParkJson(const Callback& actSuccess, const Callback& actFailed);
    void GetParkJson(const std::string& fileName, const Callback& actSuccess, const Callback& actFailed,
                     const Callback& actUnreadable = {});
    void GetFaceImage(Handle<Picture> imgObj, const std::string& name, bool isBot);
    void GetParkImage(Handle<Picture> imgObj, const std::string& name);

    // --- Listings and readers: see ConnectTables

    /// The new parks, or else the featured ones.
    void GetOtherUsers(bool isNew, const ThumbnailSlots& imgThms, const Callback& actSuccess,
                       const Callback& actFailed);
    void GetVideos(const ThumbnailSlots& imgThms, const Callback& actSuccess, const Callback& actFailed);
    void GetVideoView(const Callback& actFinish);
    /// Looks for a gift from the operator.
    void Compensation();

    // --- Visits, reports and publishing

    /// Adds EX to the visit that is held for the current park's owner.
    void Visit(int ex);
    /// Writes the visit, with all its EX so far, if that has changed since the last write.
    void SaveVisit();
    void ClearVisitCache();

    /// The logged condition, its stack trace and the game mode's name.
    void ErrorReport(const std::string& cd, const std::string& st, const std::string& md);

    /// Lists the player's park, whose file and picture have been uploaded, and says how that went.
    void SendParkInfo();
    /// Asks for the park that is being visited to be featured.
    void PutPickPark();
    void SendVideo(const InfoMyVideo& info, const Callback& actSuccess, const Callback& actFailed);
    /// A view, or with `isg` a Good.
    void SendVideoView(const CloudVideo& v, bool isg);

private:
    /// Writes the visit that begins a stay, and again a little later if it fails.
    void SaveEntering(const CloudVisit& entering, int attempt);
    Routine checkUtcTimeCoroutine();
    void userRegistrationCoroutine();
    void setGameInfoConst();
    void LogInStoredPlayer();
    void FinishLogin();
    void FinishLoginWithVisits();

    bool isAskingTime_ = false;
};

}  // namespace tw
