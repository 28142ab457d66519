/*
 * Keeps the player's list of clips in one text setting, with records joined by '%' and their
 * fields by '@', and names the files of the clips. LoadVideos falls back to an earlier copy of the
 * setting when the present one has a bad record. KeepUnlistedVideos can then add clips that are on
 * the disk but not in a damaged or earlier list. SaveVideoInfo writes the whole list anew each
 * time.
 */
#include <fmt/core.h>

#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/text.hpp"
#include "state/db.hpp"
#include "state/saved_field.hpp"

namespace tw {
namespace {

constexpr std::size_t kFieldsPerVideo = 11;

// The order of the fields is the stored format: FromRecord reads them by position, so the two must
// change together, along with kFieldsPerVideo.
std::string ToRecord(const InfoMyVideo& video) {
    return fmt::format("{}@{}@{}@{}@{}@{}@{}@{}@{}@{}@{}", video.slotId, video.releaseId, video.makeDate,
                       video.detail, video.customLevel, video.numView, video.numGood, video.numViewC,
                       video.numGoodC, video.releaseDate, video.minuteLastUpdate);
}

std::optional<InfoMyVideo> FromRecord(std::string_view record) {
    const std::vector<std::string> fields = text::Split(record, '@');
    if (fields.size() != kFieldsPerVideo) return std::nullopt;
    bool isSound = true;
    // A bad number becomes 0 and is remembered in isSound, so that the whole record is refused at
    // the end.
    const auto number = [&](std::size_t position) {
        const auto parsed = text::ParseInt(fields[position]);
        isSound = isSound && parsed;
        return parsed.value_or(0);
    };
    // Designated initializers must follow the order in which the struct declares its members,
    // which is why field 10 comes before field 9 here.
    const InfoMyVideo video{.slotId = number(0),
                            .releaseId = number(1),
                            .makeDate = fields[2],
                            .detail = fields[3],
                            .customLevel = number(4),
                            .numView = number(5),
                            .numGood = number(6),
                            .numViewC = number(7),
                            .numGoodC = number(8),
                            .minuteLastUpdate = number(10),
                            .releaseDate = fields[9]};
    return isSound ? std::optional(video) : std::nullopt;
}

}  // namespace

void DB::LoadVideos() {
    if (const auto stored = saved::Setting("VT")) {
        const auto lastViews = text::ParseInt64(*stored);
        if (!lastViews) saved::ReportDamaged("VT");
        // An unreadable time is reported and then treated as 0, like a time never set.
        LastGetViews = lastViews.value_or(0);
    }

    if (ReadVideos()) return;
    if (Prefs().TakeEarlier("Video")) {
        if (ReadVideos()) return;
        // The earlier copy is no better, so the present one returns and is read again; this
        // refills ListMyVideo with the records of it that can be read.
        Prefs().PutBack("Video");
        ReadVideos();
    }
    saved::ReportDamaged("Video");
}

// Returns whether every record was readable, but fills the list either way: three records with one
// bad leave two clips and give false. An empty setting is a sound, empty list.
bool DB::ReadVideos() {
    ListMyVideo.clear();
    strVideoInfoes = saved::Setting("Video").value_or("");
    if (strVideoInfoes.empty()) return true;
    const std::vector<std::string> records = text::Split(strVideoInfoes, '%');
    for (const std::string& record : records) {
        if (const auto video = FromRecord(record)) ListMyVideo.push_back(*video);
    }
    return ListMyVideo.size() == records.size();
}

void DB::KeepUnlistedVideos() {
    const bool isEarlier = saved::IsFromEarlierStart("Video");
    // With a sound, current list, a file that is not listed is left alone. Only a damaged or
    // earlier list may have lost entries.
    if (!saved::IsDamaged("Video") && !isEarlier) return;
    bool isAdopted = false;
    for (int slot = 0; slot < kMostSlots; ++slot) {
        if (std::ranges::find(ListMyVideo, slot, &InfoMyVideo::slotId) != ListMyVideo.end()) continue;
        if (!files::Exists(GetReplayJsonPath(slot))) continue;
        // Only the slot is known from the file name; the other members keep their defaults.
        ListMyVideo.push_back({.slotId = slot});
        isAdopted = true;
    }
    // An earlier list is sound, and one that holds every clip on the disk is sound again.
    if (isAdopted && isEarlier) SaveVideoInfo(nullptr);
}

void DB::SaveVideoInfo(const InfoMyVideo* info) {
    // Null saves the list as it stands, without a new entry.
    if (info) {
        // The slot comes from SelectVideoSlot, not from info, and the release and view figures are
        // not copied.
        ListMyVideo.push_back({.slotId = SelectVideoSlot,
                               .makeDate = info->makeDate,
                               .detail = info->detail,
                               .customLevel = info->customLevel});
    }
    std::vector<std::string> records;
    for (const InfoMyVideo& video : ListMyVideo) records.push_back(ToRecord(video));
    strVideoInfoes = text::Join(records, "%");
    Prefs().SetString("Video", strVideoInfoes);
}

void DB::SetLastGetViews() {
    // The moment is kept as a 64-bit number and stored as text, which LoadVideos parses back.
    LastGetViews = GetUtcTime(false).ToNumber();
    Prefs().SetString("VT", std::to_string(LastGetViews));
}

std::string DB::GetReplayJsonName(int n) const {
    // -1 stands for the selected slot; 3 gives a name that starts with "rep_3-".
    return fmt::format("rep_{}-{}.json", n == -1 ? SelectVideoSlot : n, ShortUserID());
}

std::string DB::GetReplayJsonPath(int n) const {
    return Device::Current().DataPath(GetReplayJsonName(n));
}

std::string DB::GetVideoName(bool isimg, int rid) const {
    return isimg ? fmt::format("v_{}_{}.jpg", ShortUserID(), rid)
                 : fmt::format("vj_{}_{}.json", ShortUserID(), rid);
}

}  // namespace tw
