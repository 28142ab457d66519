#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// What the game and the service call things, and which names are well formed.
namespace tw::cloud {

namespace table {
inline constexpr std::string_view kParkPick = "ParkPick";
inline constexpr std::string_view kParkNew = "ParkNew";
inline constexpr std::string_view kVisit = "TarnwickVisit";
inline constexpr std::string_view kVideo = "TarnwickVideo";
inline constexpr std::string_view kVideoView = "TarnwickVideoView";
inline constexpr std::string_view kError = "TarnwickError";
inline constexpr std::string_view kCompensation = "TarnwickCompensation";
}  // namespace table

namespace bucket {
inline constexpr std::string_view kImgFace = "tw-img-face";
inline constexpr std::string_view kImgFaceBot = "tw-img-face-bot";
inline constexpr std::string_view kImgPark = "tw-img-park";
inline constexpr std::string_view kImgPick = "tw-img-pick";
inline constexpr std::string_view kImgVideo = "tw-img-video";
inline constexpr std::string_view kJsonPark = "tw-json-park";
inline constexpr std::string_view kJsonPick = "tw-json-pick";
inline constexpr std::string_view kJsonVideo = "tw-json-video";
}  // namespace bucket

/// The attribute that says when a row is deleted, in seconds since 1970.
inline constexpr std::string_view kExpiryAttribute = "EpochTimeTTL";

/// The attribute of a visit row that the service sets to name the stay that the row is a part of: the
/// time stamp of when it saw the stay begin. Rows kept before it did so have none.
inline constexpr std::string_view kStayAttribute = "StayDate";

/// A visit row is dated by its writer's game. The service keeps one dated this much or more before its own
/// time, as it puts the row, under its own time instead, so that no row comes in long after its date.
inline constexpr std::int64_t kMostVisitLagMs = 10'000;
/// A visit row dated this long ago is settled: every row dated before it has been kept or refused, however
/// the service's processes differ in their time by a little, so an owner who has read up to it has read all
/// before it. The service reads visits oldest first only up to here.
inline constexpr std::int64_t kVisitSettleMs = 30'000;

inline constexpr int kSecondsPerDay = 86'400;
inline constexpr int kWeekSeconds = 7 * kSecondsPerDay;
inline constexpr int kQuarterSeconds = 90 * kSecondsPerDay;
inline constexpr int kYearSeconds = 365 * kSecondsPerDay;

/// The values of a gift row's "Progress".
namespace gift {
inline constexpr int kRegistered = -1;
inline constexpr int kWaiting = 0;
inline constexpr int kReceived = 1;
inline constexpr int kWaitingWithPark = 10;

constexpr bool IsWaiting(long long progress) {
    return progress == kWaiting || progress == kWaitingWithPark;
}
}  // namespace gift

inline constexpr std::size_t kUserIdLength = 32;
inline constexpr std::size_t kShortIdLength = 10;

/// No object, and so no answer of the service, is larger.
inline constexpr std::size_t kMaxObjectBytes = 8 << 20;

/// Whether a name can stand in an address or a path as it is: letters, digits, "_", "-" and ".",
/// not starting with a dot.
bool IsSafeName(std::string_view name);

bool IsUserId(std::string_view text);
bool IsShortId(std::string_view text);
std::string ShortId(std::string_view userId);

/// Whether a text is `shortId`, "_" and a release id.
bool IsVideoIdOf(std::string_view id, std::string_view shortId);

/// Whether a text is exactly `count` integers with commas between them, as looks and tricks are.
bool IsIntegerList(std::string_view list, std::size_t count);

inline constexpr std::size_t kWearValues = 17;
inline constexpr std::size_t kTrickValues = 150;

}  // namespace tw::cloud
