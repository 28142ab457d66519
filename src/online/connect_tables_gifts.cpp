// ConnectTables: what the operator has left for the player.

#include <algorithm>

#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "net/cloud/client.hpp"
#include "net/cloud/names.hpp"
#include "online/cloud_rows.hpp"
#include "online/connect.hpp"
#include "online/connect_tables.hpp"
#include "park/park_record.hpp"
#include "state/db.hpp"
#include "state/numbers.hpp"
#include "state/saved_field.hpp"
#include "store/vorlix.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_header.hpp"

namespace tw {
namespace {

/// In a gift table this full, a player without a gift does not add a row.
constexpr std::size_t kCrowdedGiftRows = 100;

/// The gifts that were paid, newest last, kept in the same save as the X they brought.
constexpr std::string_view kReceivedGiftsKey = "RECEIVED_GIFTS";
constexpr std::size_t kReceivedGiftsKept = 32;

/// A gift row is keyed by its amount, which the operator may grant again: the grant's date tells
/// one from the other. A row without one is not told apart, and is not remembered.
std::optional<std::string> GiftId(const CloudCompensation& gift) {
    if (gift.RegisterDate <= 0) return std::nullopt;
    return fmt::format("{}@{}", gift.X, gift.RegisterDate);
}

std::vector<std::string> ReceivedGifts() {
    std::vector<std::string> ids;
    saved::Load(kReceivedGiftsKey, [&ids](const std::string& text) {
        ids = text::Split(text, ',');
        return true;
    });
    return ids;
}

void RememberReceived(const std::string& id) {
    std::vector<std::string> ids = ReceivedGifts();
    ids.push_back(id);
    if (ids.size() > kReceivedGiftsKept) ids.erase(ids.begin(), ids.end() - kReceivedGiftsKept);
    Vorlix::WriteEnc(kReceivedGiftsKey, text::Join(ids, ","));
}

/// Any JSON object reads as a park without objects, which is nothing to restore.
bool IsParkText(const std::string& json) {
    const std::optional<JibListForJson> park = JibListForJson::Parse(json);
    return park && !park->parkInfo.empty();
}

/// The park that was there stays beside the new one. False when nothing was changed.
bool ReplaceOwnPark(const std::string& json) {
    if (!IsParkText(json)) return false;
    const DB& db = DB::instance();
    const std::string path = db.GetParkJsonPath();
    try {
        if (const auto old = files::ReadIfExists(path)) {
            files::Replace(path + ".before-" + std::to_string(db.GetUtcTime(false).ToNumber()), *old);
        }
        files::Replace(path, json);
        return true;
    } catch (const files::Error& error) {
        log::Warning("{}", error.what());
        return false;
    }
}

}  // namespace

void ConnectTables::getCompensation() {
    _uic->dialog->PutDialogLoading("");
    Scan(
        cloud::table::kCompensation, [this](const Rows& rows) { TakeGiftRows(rows); },
        [this] { Tell("failed."); });
}

void ConnectTables::TakeGiftRows(const Rows& rows) {
    _uic->dialog->RemoveDialogLoading();
    log::Info("{}", rows.size());
    const std::vector<CloudCompensation> gifts = ReadRecords<CloudCompensation>(rows);
    const auto own = std::ranges::find(gifts, DB::instance().ShortUserID(), &CloudCompensation::UserName);
    if (own == gifts.end()) {
        if (gifts.size() < kCrowdedGiftRows) SaveCompensation(0, cloud::gift::kRegistered);
    } else if (own->Progress == cloud::gift::kReceived) {
        Tell("You've already got it.");
    } else if (cloud::gift::IsWaiting(own->Progress)) {
        CreditGift(*own);
    }
}

void ConnectTables::CreditGift(const CloudCompensation& gift) {
    DB& db = DB::instance();
    const std::optional<std::string> id = GiftId(gift);
    if (id && std::ranges::count(ReceivedGifts(), *id) > 0) {
        // Paid already, but the row never heard of it: it hears again, and nothing is paid twice.
        SaveCompensation(gift.X, cloud::gift::kReceived);
        return Tell("You've already got it.");
    }
    const auto credit = [&] {
        AddSaturating(db.CurrentFreeX, gift.X);
        db.connect->SaveX();
        if (id) RememberReceived(*id);
    };
    // The gift is used up only once the X are safely on the disk.
    if (!db.Purchase(credit)) return Tell("failed.");
    _uic->uiHeader->ResetHeaderInfo();
    SaveCompensation(gift.X, cloud::gift::kReceived);
    if (gift.Progress == cloud::gift::kWaitingWithPark) {
        restoreMyPark(gift.X, gift.UserName);
    } else {
        Tell(fmt::format("You got {}X.", gift.X));
    }
}

void ConnectTables::restoreMyPark(int xnum, const std::string& suid) {
    const auto fail = [this, xnum] { Tell(fmt::format("You got {}X.\nRestore park failed.", xnum)); };
    const auto restore = [this, xnum, fail] {
        if (!ReplaceOwnPark(DB::instance().dbJib.JsonParkOther)) return fail();
        Tell(fmt::format("You got {}X.\n\nPlease reboot the app for restore park.", xnum),
             [] { Device::Current().RequestQuit(); });
    };
    DB::instance().connect->GetParkJson("pj_" + suid + ".json", WhileAlive(restore), WhileAlive(fail));
}

}  // namespace tw
