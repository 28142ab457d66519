#include "state/save_opening.hpp"

#include <array>
#include <utility>

#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "net/cloud/names.hpp"
#include "state/language.hpp"
#include "state/save_contents.hpp"
#include "state/save_failure.hpp"
#include "store/store_error.hpp"
#include "store/vorlix.hpp"

namespace tw::saved {
namespace {

/// Every encrypted text begins with it; bytes decrypted under another key almost never do.
constexpr std::string_view kTextMark = "\xEF\xBB\xBF";

/// Encrypted fields that every player has once the first start is over.
constexpr std::array<std::string_view, 14> kProfileFields{"U",
                                                          "EX",
                                                          "COIN",
                                                          "FREE_X",
                                                          "CHARGED_X",
                                                          "WEAR",
                                                          "TRICK",
                                                          "UNLOCK_WEAR",
                                                          "UNLOCK_JIB",
                                                          "LAST_LOGIN_DATE",
                                                          "RANK_HISTORY",
                                                          "SLOT",
                                                          "COUNT_BATTLE",
                                                          "CB_RECOVER"};

bool Opens(std::string_view key) {
    try {
        const auto bytes = Vorlix::ReadEncBytes(key);
        return bytes && AsText(*bytes).starts_with(kTextMark);
    } catch (const FormatError&) {
        return false;
    } catch (const CryptoError&) {
        return false;
    }
}

/// Most fields, not any: older builds wrote a field or two under whatever password they were given.
/// A field that holds no text at all is damage, which no password explains.
bool OpensWithThisPassword() {
    int stored = 0, opened = 0;
    for (const std::string_view key : kProfileFields) {
        if (!Prefs().HoldsText(key)) continue;
        ++stored;
        if (Opens(key)) ++opened;
    }
    return 2 * opened > stored || stored == 0;
}

/// An id that opens but is no id cannot log in, and is as lost as one that does not open.
bool HoldsUserId() {
    try {
        return Opens("U") && cloud::IsUserId(Vorlix::ReadEncString("U"));
    } catch (const FormatError&) {
        return false;
    } catch (const CryptoError&) {
        return false;
    }
}

bool IsIdentityLost() {
    const bool hasId = Prefs().HasKey("U");
    return hasId != Prefs().HasKey("LOGIN_COUNT") || (hasId && !HoldsUserId());
}

/// What the files kept aside hold, in Japanese and in English.
std::pair<std::string_view, std::string_view> KeptWhat(const PreferenceMend& mend) {
    if (mend.start == PreferenceMend::Start::Reclaimed)
        return {"新しいプレイヤーは次の場所に残してあります", "The new player is kept as"};
    if (mend.start == PreferenceMend::Start::TakenBack)
        return {"もう一方のセーブデータは\n次の場所に残してあります", "The other save is kept as"};
    if (mend.kept.size() > 1)
        return {"壊れたファイルは次の場所に残してあります", "The damaged files are kept as"};
    return {"壊れたファイルは次の場所に残してあります", "The damaged file is kept as"};
}

/// The names and the folder on lines of their own, so that neither is broken in two.
std::string KeptAs(const PreferenceMend& mend) {
    if (mend.kept.empty()) return "";
    const std::string& first = mend.kept.front();
    const std::string folder = FolderLines(first.substr(0, first.find_last_of('/')));
    std::string names;
    for (const std::string& copy : mend.kept) names += "\n" + copy.substr(copy.find_last_of('/') + 1);
    const auto [japanese, english] = KeptWhat(mend);
    return Tr("\n" + std::string(japanese) + names + "\n" + folder,
              "\n" + std::string(english) + names + "\nin " + folder);
}

/// The fields that no copy held, which start afresh.
std::string LostNotice(const PreferenceMend& mend) {
    if (mend.lost.empty()) return {};
    return Tr("\nコピーにもなく初期値から始まるもの\n", "\nHeld by no copy, so they start afresh:\n") +
           ContentsOf(mend.lost);
}

/// The fields that came back from the last good start one by one, and those that no copy held.
std::string PartsNotice(const PreferenceMend& mend) {
    if (mend.earlier.empty() && mend.lost.empty()) return {};
    std::string notice = Tr("セーブデータの一部が壊れていました", "Part of your save was damaged.");
    if (!mend.earlier.empty()) {
        notice +=
            Tr("\n前回の起動時のコピーから戻したもの\n", "\nTaken from the copy of your last start:\n") +
            ContentsOf(mend.earlier) +
            Tr("\nそれ以降のその変化は失われています", "\nWhat changed in them since is missing.");
    }
    return notice + LostNotice(mend) + KeptAs(mend);
}

/// What an older build did to a save that it could not read, and that this one has put right.
std::string OlderBuildNotice(const PreferenceMend& mend, std::string_view japanese,
                             std::string_view english) {
    return Tr("以前のバージョンのゲームが\nセーブデータを読み込めず\n" + std::string(japanese),
              "An older version of the game could\nnot read your save, and " + std::string(english)) +
           KeptAs(mend);
}

/// What the player is told of the save at this start, and of any before it that ended before telling.
PreferenceMend Mended() {
    Prefs().KeepWhatWasFound();
    return Prefs().Mend();
}

}  // namespace

bool Open() {
    if (!OpensWithThisPassword()) {
        Prefs().Freeze();
        log::Error("No field of the save opens with this store password. Nothing is written.");
        return false;
    }
    Prefs().KeepWhatWasFound();
    if (IsIdentityLost() && Prefs().FallBackToLastGood())
        log::Warning("The player was taken from the last good start");
    return true;
}

std::string StartNotice() {
    const PreferenceMend mend = Mended();
    if (mend.start == PreferenceMend::Start::Reclaimed) {
        return OlderBuildNotice(mend, "新しいプレイヤーを作っていました\n元のプレイヤーに戻しました",
                                "made a new\nplayer. Your own player is back.");
    }
    if (mend.start == PreferenceMend::Start::TakenBack) {
        return OlderBuildNotice(mend, "以前のコピーに戻していました\nセーブデータを元に戻しました",
                                "went back to\nan earlier copy. Your save is back\nas you left it.");
    }
    if (mend.start == PreferenceMend::Start::Restored) {
        return Tr("セーブデータが壊れていたため\n前回の起動時のコピーを読み込みました\n"
                  "それ以降の進行は失われている場合があります",
                  "Your save was damaged, so the copy\nfrom your last start was loaded.\n"
                  "What you did since may be missing.") +
               Tr("\n設定と言語もその時のものです", "\nSettings and language are those of\nthat start too.") +
               LostNotice(mend) + KeptAs(mend);
    }
    if (mend.start == PreferenceMend::Start::NewPlayer || Prefs().IsDamaged("U")) {
        return Tr("セーブデータを読み込めず\n以前のコピーも見つからなかったため\n新しいプレイヤーを作成しまし"
                  "た",
                  "Your save could not be read, and no\nearlier copy was found, so a new\nplayer was made.") +
               KeptAs(mend);
    }
    return PartsNotice(mend);
}

void NoticeClosed() {
    Prefs().MendTold();
}

std::string FailureNotice() {
    if (Prefs().IsFrozen()) {
        return Tr(
            "このストアパスワードでは\nセーブデータを開けません\n保存した時の\nTARNWICK_STORE_PASSWORD\n"
            "で起動して下さい\n何も書き込んでいません",
            "Your save does not open with\nthis store password. Start the game\nwith the one it was "
            "saved with:\nTARNWICK_STORE_PASSWORD\nNothing has been written.");
    }
    if (Prefs().HasKey("U")) {
        return Tr("セーブデータからプレイヤーを読み込めず\n以前のコピーも見つかりませんでした\n何も変更してい"
                  "ません",
                  "Your player could not be read from\nthe save, and no earlier copy was\nfound. Nothing has "
                  "been changed.") +
               KeptAs(Mended());
    }
    return {};
}

}  // namespace tw::saved
