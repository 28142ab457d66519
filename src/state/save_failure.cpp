/*
 * Words what the player is told when the game cannot save: at the start, during play and on
 * quitting. System errors are sorted into lack of room, lack of rights and the rest, and the text
 * is chosen by that. The texts for a running game ask Prefs() for its last write failure and come
 * back empty if there is none. Two flags in DB keep the notice and the held quit from repeating.
 */
#include "state/save_failure.hpp"

#include <cerrno>

#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "state/db.hpp"
#include "state/language.hpp"

namespace tw::saved {
namespace {

bool IsLackOfRoom(int error) {
    // A size limit or a quota leaves the player just as short of room as a full disk.
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool IsLackOfRights(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

// Breaks a path only before a slash. With a width of 9, "/home/me/data" becomes "/home/me" and
// "/data", because 8 + 5 is too wide.
std::string FolderLines(std::string_view folder, std::size_t width) {
    std::string lines;
    std::size_t lineLength = 0;
    while (!folder.empty()) {
        // Searching from 1 skips the slash the part begins with. From 0 the part would be empty
        // and the loop would never end.
        const std::size_t slash = folder.find('/', 1);
        const std::string_view part =
            folder.substr(0, slash == std::string_view::npos ? folder.size() : slash);
        // A part wider than the whole line is kept in one piece, and the first test saves it from
        // an empty line above.
        if (lineLength > 0 && lineLength + part.size() > width) {
            lines += '\n';
            lineLength = 0;
        }
        lines += part;
        lineLength += part.size();
        folder.remove_prefix(part.size());
    }
    return lines;
}

namespace {

std::string Reason(const std::error_code& failure) {
    if (IsLackOfRoom(failure.value())) {
        return Tr("ディスクの空きが足りないため\nゲームを保存できません",
                  "There is no room left on the disk,\nso the game cannot be saved.");
    }
    if (IsLackOfRights(failure.value())) {
        return Tr("このフォルダに書き込めないため\nゲームを保存できません\n",
                  "The game cannot be saved, for this\nfolder cannot be written to:\n") +
               FolderLines(Device::Current().DataFolder());
    }
    return Tr("ゲームを保存できません", "The game cannot be saved just now.");
}

}  // namespace

std::string StartFailureText(const files::Error& error) {
    const int reason = error.Reason().value();
    const std::string folder = FolderLines(Device::Current().DataFolder());
    if (error.Reason() == std::errc::device_or_resource_busy) {
        return Tr("このフォルダはほかの Tarnwick が\n使っています\n",
                  "Another Tarnwick is using\nthis folder:\n") +
               folder +
               Tr("\n\nそちらを終了するか --data で\n別のフォルダを指定してください",
                  "\n\nClose it, or name another\nfolder with --data.");
    }
    if (IsLackOfRoom(reason)) {
        return Tr("ディスクの空きが足りないため\nゲームを始められません\n",
                  "There is no room left on the disk,\nso the game cannot start:\n") +
               folder +
               Tr("\n\n空きを作ってから\nもう一度起動してください",
                  "\n\nMake some room, and start\nit again.");
    }
    if (IsLackOfRights(reason)) {
        return Tr("このフォルダに書き込めないため\nゲームを始められません\n",
                  "The game cannot start, for this\nfolder cannot be written to:\n") +
               folder;
    }
    // For other reasons the error's own words are shown, as there is no advice to give.
    return Tr("ゲームを始められません\n", "The game cannot start:\n") + error.what();
}

std::string WriteFailureText() {
    const std::error_code failure = Prefs().WriteFailure();
    if (!failure) return {};
    return Reason(failure) + Tr("\n進行はプレイ中は残っていて\n保存できるようになり次第保存されます",
                                "\nYour progress is kept while you play,\nand saved as soon as it can be.");
}

// For a change that was taken back because it could not be saved; `undone` is the caller's
// sentence about it.
std::string PutBackText(std::string_view undone) {
    const std::error_code failure = Prefs().WriteFailure();
    if (!failure) return {};
    return Reason(failure) + "\n" + std::string(undone);
}

bool HoldsQuitForUnsaved() {
    DB& db = DB::instance();
    // The second request to quit gets through, as the first left IsQuitHeld set. Without a UserID
    // the quit is not held either.
    if (db.IsQuitHeld || db.UserID.empty()) return false;
    try {
        // One more attempt is made on the spot. If it succeeds, nothing would be lost and the game
        // may close.
        Prefs().Save();
        return false;
    } catch (const files::Error& error) {
        log::Warning("Asked to quit while the game cannot be saved: {}", error.what());
    }
    db.IsQuitHeld = true;
    db.QuitNotice =
        Reason(Prefs().WriteFailure()) +
        Tr("\n今終了すると保存できていない進行は\n失われます\nもう一度終了するとそのまま終了します",
           "\nIf you quit now, what could not be saved\nis lost. Quit again to leave anyway.");
    return true;
}

std::string WriteFailureNotice() {
    DB& db = DB::instance();
    if (db.IsWriteFailureTold) return {};
    std::string text = WriteFailureText();
    // Set only once there was something to tell, so calls made while saving works do not use up
    // the one notice.
    db.IsWriteFailureTold = !text.empty();
    return text;
}

}  // namespace tw::saved
