#include <cmath>

#include "engine/platform/device.hpp"
#include "engine/platform/game_data.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/text.hpp"
#include "online/cloud_link.hpp"
#include "online/connect.hpp"
#include "online/connect_local.hpp"
#include "online/connect_tables.hpp"
#include "online/connect_time.hpp"
#include "state/db.hpp"
#include "state/saved_field.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_main_menu.hpp"

namespace tw {
namespace {

constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kShortestName = 5;
constexpr float kMostExtraLetters = 3;

/// A server that has let one request run out is not given a second whole time-out to hold up the start.
constexpr float kPatienceWithSilentServerSeconds = 1;

template <class Fraction>
std::string DrawCharacters(int count, std::string_view alphabet, Fraction fraction) {
    std::string drawn;
    while (std::ssize(drawn) < count)
        drawn += alphabet[static_cast<std::size_t>(fraction() * alphabet.size())];
    return drawn;
}

std::string NewUserId() {
    const auto unpredictable = [] { return Device::Current().Secrets().NextFraction(); };
    return DrawCharacters(ConnectLocal::kUserIdLength, ConnectLocal::kUserIdAlphabet, unpredictable);
}

/// The login does not wait for this: every later request carries the claim again.
void ClaimUserId() {
    constexpr int kUnauthorized = 401;
    CloudLink::Client().Identify(DB::instance().UserID, [](const cloud::Client::Answer& answer) {
        if (answer.status == kUnauthorized) log::Warning("The server knows this player by another secret.");
    });
}

DateTime StoredLoginDate() {
    if (const auto date = saved::Date("LAST_LOGIN_DATE")) return *date;
    if (const auto date = saved::Date("lastUtc", saved::Form::Plain)) return *date;
    // Any earlier guess could credit the same visits twice. It must lie before this login to be replaced.
    return DB::instance().GetUtcTime(true).AddSeconds(-1);
}

}  // namespace

std::string Connect::GenRandomString(int strLength, bool isNoNumber) {
    const auto fraction = []() -> double { return Rng().Value(); };
    return DrawCharacters(strLength, isNoNumber ? kCapitals : ConnectLocal::kUserIdAlphabet, fraction);
}

Routine Connect::AutoLogin() {
    // A save that does not open under this password is not to be written under it.
    if (Prefs().IsFrozen()) co_return RunAction(ActionFailedLogin);
    co_await checkUtcTimeCoroutine();

    if (Prefs().HasKey("U")) {
        LogInStoredPlayer();
    } else {
        userRegistrationCoroutine();
        FinishLogin();
    }
}

Routine Connect::checkUtcTimeCoroutine() {
    isAskingTime_ = true;
    const Callback answered = WhileAlive([this] {
        isAskingTime_ = false;
        DB& db = DB::instance();
        db.GapDeviceTime = db.GetUtcTime(true).MillisecondsSince(Device::Current().LocalNow());
    });
    GetUtcTime(answered, answered);
    while (isAskingTime_) co_await NextFrame();
}

void Connect::userRegistrationCoroutine() {
    // A profile whose id has gone is about to be overwritten.
    if (Prefs().HasKey("LOGIN_COUNT")) saved::ReportDamaged("U");

    DB& db = DB::instance();
    db.SetUserName(NewUserId());
    ClaimUserId();
    const int extraLetters = static_cast<int>(std::nearbyint(Rng().Range(0.0f, kMostExtraLetters)));
    db.UserDisplayName = GenRandomString(kShortestName + extraLetters, true);
    ChangeDisplayName();
    connectLocal->AllSetVXB();
    db.IsReplayFirst = true;
    db.dbTrick.SetQueueTrick();
}

void Connect::LogInStoredPlayer() {
    DB& db = DB::instance();
    if (!connectLocal->GetFromVXB()) {
        RunAction(ActionFailedLogin);
        return;
    }
    ClaimUserId();
    db.DateLastLogin = StoredLoginDate();
    if (db.IsParkOpen) {
        const Callback finish = WhileAlive([this] {
            if (!isSuccessLogin) FinishLoginWithVisits();
        });
        connectTables->getVisit(finish);
        if (connectTime->isServerSilent) CallLater("stopWaiting", kPatienceWithSilentServerSeconds, finish);
    } else {
        connectLocal->UpdateLoginData();
        FinishLogin();
    }
}

void Connect::FinishLoginWithVisits() {
    // What was paid is kept with its mark; what has not come yet is paid at the next login.
    connectTables->StopReadingVisits();
    connectLocal->CountLogin();
    if (_uic && DB::instance().VisitAddVisitor > 0) _uic->uiMainMenu->SetInfoVisit();
    FinishLogin();
}

void Connect::FinishLogin() {
    isSuccessLogin = true;
    setGameInfoConst();
    RunAction(ActionSuccessLogin);
}

void Connect::setGameInfoConst() {
    isReport = true;
    DB& db = DB::instance();
    db.IsMO = true;
    db.StrIgnoreVisit = text::Join(game_data::ReadLines("operator/unrecorded_parks.txt"), ",");
}

}  // namespace tw
