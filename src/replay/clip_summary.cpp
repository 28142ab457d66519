/*
 * Turns a recording into the date, text line and level of a clip. Summarise walks the window frame
 * by frame with a cursor for each channel it reads, and TakeAt hands out an event on the frame it
 * is stamped with. Names gather into the line while Merit gathers what the riding is worth, and
 * PlayerLevel adds a share that does not depend on the recording.
 */
#include "replay/clip_summary.hpp"

#include <algorithm>

#include "engine/platform/text.hpp"
#include "replay/recording.hpp"
#include "state/db.hpp"
#include "ui/trick_display.hpp"

namespace tw {
namespace {

constexpr int kLastHardTrick = 53, kLastMediumTrick = 102, kLastEasyTrick = 122;
constexpr int kPlainTricks[] = {110, 114, 120, 122, 128, 129, 999};
constexpr int kOtherTrickLevel = 2;
constexpr int kFirstSmoothFrame = 101;

constexpr int kOthersPark = 1;
constexpr int kWorkedParkMoves = 50;
constexpr int kSeasonedLogins = 10;

constexpr std::pair<std::string_view, std::string_view> kNamedClips[] = {
    {"Push", "Push"},     {"Running2", "Run"},          {"RunJump", "RunJump"},
    {"Manual", "Manual"}, {"NoseManual", "NoseManual"}, {"Coffin", "Coffin"}};

constexpr std::pair<std::string_view, std::string_view> kRepeats[] = {{"Push - Push - Push", "Push"},
                                                                      {"Push - Push", "Push"},
                                                                      {"Run - Run - Run", "Run"},
                                                                      {"Run - Run", "Run"}};

/// What the riding itself adds to the level.
struct Merit {
    int tier = 0, otherTricks = 0, smooth = 0;

    // Plain ids are tested first, since 110 would otherwise count towards the tier and 999 as
    // another trick. Of the rest, 53 gives tier 3, 54 gives 2, 103 gives 1, and 123 sets
    // otherTricks to 2. Tricks do not add up: the tier keeps its highest value.
    void CountTrick(int id) {
        if (std::ranges::count(kPlainTricks, id) > 0) return;
        if (id > kLastEasyTrick) {
            otherTricks = kOtherTrickLevel;
        } else {
            tier = std::max(tier, id <= kLastHardTrick ? 3 : id <= kLastMediumTrick ? 2 : 1);
        }
    }
};

/// The value at the cursor if it belongs to that very frame, and then the cursor moves on.
template <class Value>
const Value* TakeAt(const Channel<Value>& channel, size_t& cursor, int frame) {
    const bool isNow = cursor < channel.events.size() && channel.events[cursor].stamp == frame;
    // The pointer looks into the channel's own storage, and null means that the cursor's event is
    // not on this frame.
    return isNow ? &channel.events[cursor++].value : nullptr;
}

std::string Line(const std::vector<std::string>& names) {
    std::string line = text::Join(names, " - ");
    // The match runs on the joined text and not on whole names, so "Run - RunJump" comes out as
    // "RunJump".
    for (const auto& [repeated, once] : kRepeats) line = text::ReplaceAll(line, repeated, once);
    return line;
}

// Ranges from 1, for the default look alone, to 6, for an unlocked look (3), a park that counts
// (2) and more than 10 logins (1).
int PlayerLevel(const DB& db) {
    const int look = db.IsWearDefault(db.StrWear) ? 1 : db.IsWearUnlock() ? 3 : 2;
    const int park = db.ParkID == kOthersPark || db.GetParkMove() > kWorkedParkMoves ? 2 : 0;
    return look + park + (db.LoginCount > kSeasonedLogins ? 1 : 0);
}

}  // namespace

void Summarise(const Recording& recording, const DB& db, InfoMyVideo& info) {
    std::vector<std::string> names;
    Merit merit;
    size_t nextMotion = 0, nextTrick = 0, nextSmooth = 0;
    for (int frame = 0; frame < Recording::fmax; ++frame) {
        std::string name;
        if (const auto* motion = TakeAt(recording.mots, nextMotion, frame)) {
            for (const auto& [clip, shown] : kNamedClips) {
                if (clip == motion->clip) name = shown;
            }
        }
        const int* id = TakeAt(recording.tricks, nextTrick, frame);
        if (const TrickInfo* trick = id ? db.dbTrick.GetTrickInfo(*id) : nullptr) {
            // A known trick takes the place of a clip name found on the same frame; an unknown id
            // leaves that name alone.
            name = FullNameOf(*trick);
            merit.CountTrick(trick->ID);
        }
        const int* smooth =
            frame >= kFirstSmoothFrame ? TakeAt(recording.smoothes, nextSmooth, frame) : nullptr;
        if (smooth) merit.smooth = std::max(merit.smooth, *smooth);
        if (!name.empty() && (names.empty() || names.back() != name)) names.push_back(name);
    }

    // Only these three fields are written, so the slot, the publication and the counts in info
    // stay as they were.
    info.makeDate = db.GetUtcTime(false).Format(InfoMyVideo::kDateFormat);
    info.detail = Line(names);
    info.customLevel = PlayerLevel(db) + merit.tier + merit.otherTricks + merit.smooth;
}

}  // namespace tw
