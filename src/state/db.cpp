/*
 * Creates the one state object and fills it from the saved preferences, and holds small accessors
 * for the account, the clock and the settings. instance() calls Create when there is no object;
 * Create opens the save first, and loads windows, records and videos only if that succeeds. User
 * name and password go through Vorlix, the plain settings through Prefs.
 */
#include "state/db.hpp"

#include <malloc.h>

#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/time.hpp"
#include "state/save_opening.hpp"
#include "state/saved_field.hpp"
#include "store/vorlix.hpp"

namespace tw {
namespace {

constexpr std::size_t kShortIdLength = 10;

constexpr const char* kFirstJibUnlocks =
    "42,5,43,5,59,0,60,1,61,1,62,1,63,1,64,0,65,1,66,0,67,10,68,5,69,5,70,5,71,2,72,1,73,5,74,0,75,0,76,0,"
    "77,0,78,0,79,0,511,1,512,0,513,0,514,0,515,0,516,0,517,0,518,0,519,0,520,0,521,0";

/// A setting that was never chosen is stored with its default.
std::string LoadSetting(std::string_view key, std::string_view defaultValue) {
    if (!Prefs().HasKey(key)) Prefs().SetString(key, defaultValue);
    return saved::Setting(key).value_or(std::string(defaultValue));
}

bool LoadSwitch(std::string_view key) {
    // Any stored text other than "True" reads as off.
    return LoadSetting(key, "True") == "True";
}

int LoadNumber(std::string_view key) {
    return saved::NumberSetting(key).value_or(0);
}

}  // namespace

std::unique_ptr<DB> DB::mInstance;

DB::DB() : StrUnlockJib(kFirstJibUnlocks) {
    SetStrUnlockWear({});
    // The Device's end destroys this object, so a reference from instance() must not be held
    // beyond it.
    deviceEnding_ = Device::Current().Ending().Connect([] { mInstance.reset(); });
}

DB::~DB() = default;

DB& DB::Create() {
    // It is in place before it loads, for loading may log errors, and the log's listeners ask for it.
    mInstance.reset(new DB());
    if (!saved::Open()) {
        // Only the language, which the player is told in.
        mInstance->LoadSettings();
        return *mInstance;
    }
    mInstance->LoadWindows();
    mInstance->LoadRecords();
    mInstance->LoadSettings();
    mInstance->LoadVideos();
    return *mInstance;
}

void DB::LoadRecords() {
    saved::Load("TRICK_EXP", [this](const std::string& stored) { return dbTrick.SetTrickExpByStr(stored); });
    saved::Load("MISSION_RECORD", [this](const std::string& stored) { return dbMis.SetRecordByStr(stored); });
}

void DB::LoadSettings() {
    Device& device = Device::Current();
    // The system language decides only while no choice is stored: LoadSetting writes the default
    // down, so a later change of the system language leaves Lang alone.
    Lang = LoadSetting("Language", device.SystemLanguage() == "ja" ? "ja" : "en");
    IsRus = device.SystemLanguage() == "ru";
    IsSound = LoadSwitch("Sound");
    IsBot = LoadSwitch("Bot");
    IsFpsFull = LoadSwitch("Fps");
    device.SetTargetFrameRate(IsFpsFull ? 60 : 30);
    NumAsk = LoadNumber("NumAsk");
    // The key's presence alone means published; its value is not read.
    IsParkOpen = Prefs().HasKey("ParkOpen");
    IsAllowMO = LoadNumber("Multiplayer");
    AutoManual = LoadNumber("AutoManual");
    DontShowManual = LoadNumber("DontShowManual");
}

std::string DB::NameOf(GameMode mode) {
    // Indexed by the enum's value, so the names must stay in the order of GameMode and cover every
    // mode.
    constexpr const char* kNames[] = {"MYPARK", "OTHERPARK", "BATTLE", "MISSIONPARK", "TOLL"};
    return kNames[static_cast<int>(mode)];
}

std::string DB::ShortUserID() const {
    return UserID.substr(0, kShortIdLength);
}

std::string DB::GetUserName() const {
    return Vorlix::ReadEncString("U");
}

void DB::SetUserName(const std::string& u) {
    UserID = u;
    Vorlix::WriteEnc("U", u);
}

std::string DB::GetPassword() const {
    return Vorlix::ReadEncString("D");
}

void DB::SetPassword(const std::string& d) {
    Vorlix::WriteEnc("D", d);
}

DateTime DB::GetUtcTime(bool isLoginTime) const {
    // Adds the time run since the login to the server's time. If the login was at Real() 5 and it
    // is 65 now, the result is 60 seconds past UtcMilSec.
    const DateTime atLogin = UNIX_EPOCH.AddMilliseconds(UtcMilSec);
    return isLoginTime ? atLogin : atLogin.AddSeconds(Time::Real() - LastGetRealTime);
}

int DB::GetUtcDay() const {
    return GetUtcTime(false).ToFields().day;
}

void DB::SwitchAutoManual(int am) {
    AutoManual = am;
    dbTrick.ResetRepeRatio();
    Prefs().SetInt("AutoManual", am);
}

void DB::AskReviewReqest() {
    NumAsk = 1;
    Prefs().SetInt("NumAsk", NumAsk);
}

void DB::ShowMemotyProfiler() const {
    constexpr std::size_t kMegabyte = 1'000'000;
    // Blocks that malloc maps directly (hblkhd) are not counted in arena or uordblks, hence the
    // additions. The division drops fractions: 2,900,000 bytes show as 2.
    const auto heap = mallinfo2();
    log::Info("MEM_Al/RS/UN: {} / {} / {}", (heap.uordblks + heap.hblkhd) / kMegabyte,
              (heap.arena + heap.hblkhd) / kMegabyte, heap.fordblks / kMegabyte);
}

}  // namespace tw
