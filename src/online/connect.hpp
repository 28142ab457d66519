#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/routine.hpp"
#include "state/callback.hpp"

namespace tw {

class ConnectLocal;
class ConnectTime;
class UIController;

/// The one front through which the game logs in, saves the profile and goes online. Every park scene
/// has one on its object "Connector", and DB::connect points at it. An operation that takes two
/// actions runs at most one of them.
class Connect : public Component {
public:
    Callback ActionSuccessLogin;
    Callback ActionFailedLogin;
    bool isSuccessLogin = false;
    bool isReport = false;  ///< Error reports may be sent.

    // The clients behind the front. It adds those that the scene has not set to its own object.
    Handle<ConnectTime> connectTime;
    Handle<ConnectLocal> connectLocal;
    Handle<UIController> _uic;

    void OnCreate() override;

    // --- Login

    /// Takes the server's time, registers or loads the player, and runs one of the login actions.
    Routine AutoLogin();

    void GetUtcTime(Callback actSuccess, Callback actFailed);

    /// Capital letters, or else small letters and digits.
    static std::string GenRandomString(int strLength, bool isNoNumber);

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

private:
    Routine checkUtcTimeCoroutine();
    void userRegistrationCoroutine();
    void setGameInfoConst();
    void LogInStoredPlayer();
    void FinishLogin();
    void FinishLoginWithVisits();

    bool isAskingTime_ = false;
};

}  // namespace tw
