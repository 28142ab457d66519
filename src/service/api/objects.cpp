#include "service/api/objects.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/files.hpp"
#include "net/cloud/row.hpp"
#include "service/api/day_shares.hpp"
#include "service/storage/storage.hpp"

namespace tw::service {
namespace {

/// What stands between an object name's prefix and its suffix when a player may write it.
enum class Owner { Operator, UserId, VideoId };

/// A player's pictures and park, and a week of videos, fit many times over; an 8 MiB replay fits eight times.
constexpr std::int64_t kQuotaBytes = 64 << 20;
/// A video's replay and picture are put before its row, within seconds; one whose row never came is dropped.
constexpr Seconds kUnnamedSeconds = 3600;
/// A publish that failed is tried again under the same release id, so one is enough; the second is to spare.
constexpr std::int64_t kMostUnnamedVideos = 2;

struct Format {
    std::string_view suffix;
    const char* contentType;
    std::size_t maxBytes;
    bool (*isWellFormed)(std::string_view bytes);
};

struct Bucket {
    std::string_view name;
    std::string_view prefix;
    const Format& format;
    Owner owner;
};

/// The server decodes no pictures; those who show them check the rest.
bool LooksLikeJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8\xFF");
}

constexpr Format kPicture{".jpg", "image/jpeg", 1 << 20, LooksLikeJpeg};
constexpr Format kDocument{".json", "application/json", cloud::kMaxObjectBytes, cloud::IsJson};

constexpr Bucket kBuckets[] = {
    {cloud::bucket::kImgFace, "f_", kPicture, Owner::UserId},
    {cloud::bucket::kImgFaceBot, "f_", kPicture, Owner::Operator},
    {cloud::bucket::kImgPark, "p_", kPicture, Owner::UserId},
    {cloud::bucket::kImgPick, "pp_", kPicture, Owner::Operator},
    {cloud::bucket::kImgVideo, "v_", kPicture, Owner::VideoId},
    {cloud::bucket::kJsonPark, "pj_", kDocument, Owner::UserId},
    {cloud::bucket::kJsonPick, "pjp_", kDocument, Owner::Operator},
    {cloud::bucket::kJsonVideo, "vj_", kDocument, Owner::VideoId},
};

const Bucket& Locate(std::string_view bucket, std::string_view name) {
    const auto found = std::ranges::find(kBuckets, bucket, &Bucket::name);
    Require(found != std::end(kBuckets), Status::NotFound, "No such bucket");
    Require(
        cloud::IsSafeName(name) && name.starts_with(found->prefix) && name.ends_with(found->format.suffix),
        Status::BadRequest, "No object of this bucket has such a name");
    return *found;
}

bool MayWrite(const Caller& caller, const Bucket& bucket, std::string_view name) {
    if (caller.isOperator) return true;
    name.remove_prefix(bucket.prefix.size());
    name.remove_suffix(bucket.format.suffix.size());
    return (bucket.owner == Owner::UserId && name == caller.userId) ||
           (bucket.owner == Owner::VideoId && cloud::IsVideoIdOf(name, cloud::ShortId(caller.userId)));
}

/// Notes the object as the player's, unless it would take them beyond their share. Runs in the write's
/// transaction, holding the player, so that rival writes of theirs are counted one after the other.
void Count(Storage& storage, const Caller& caller, const Bucket& target, std::string_view name,
           std::size_t bytes, Seconds now) {
    const bool isVideo = target.owner == Owner::VideoId;
    storage.HoldPlayer(cloud::ShortId(caller.userId));
    const ObjectUse use = storage.UseOf(caller.userId, target.name, name, now);
    Require(use.bytes + static_cast<std::int64_t>(bytes) <= kQuotaBytes, Status::TooLarge,
            "The player's objects fill their share");
    Require(!isVideo || use.unnamed < kMostUnnamedVideos, Status::Forbidden,
            "Earlier videos were never published");
    storage.NoteObject({.bucket = target.name,
                        .name = name,
                        .owner = caller.userId,
                        .bytes = static_cast<std::int64_t>(bytes),
                        .expires = isVideo ? now + kUnnamedSeconds : kNever},
                       now);
}

}  // namespace

Objects::Objects(Storage& storage, std::string operatorFolder, DayShareBook& shares)
    : storage_(storage), operatorFolder_(std::move(operatorFolder)), shares_(shares) {}

Response Objects::Get(std::string_view bucket, std::string_view name) {
    const Format& format = Locate(bucket, name).format;
    std::optional<std::string> bytes = storage_.GetObject(bucket, name);
    if (!bytes && !operatorFolder_.empty()) {
        bytes = files::ReadIfExists(fmt::format("{}/{}/{}", operatorFolder_, bucket, name));
    }
    Require(bytes.has_value(), Status::NotFound, "No such object");
    return {.body = std::move(*bytes), .contentType = format.contentType};
}

void Objects::Put(const Caller& caller, std::string_view bucket, std::string_view name,
                  std::string_view bytes, Seconds now) {
    const Bucket& target = Locate(bucket, name);
    Require(MayWrite(caller, target, name), Status::Forbidden, "The object is not yours");
    Require(bytes.size() <= target.format.maxBytes, Status::TooLarge, "The object is too large");
    Require(target.format.isWellFormed(bytes), Status::BadRequest, "The object is malformed");
    DayShareBook::Taken share =
        shares_.Take(caller, DayShare::Objects, static_cast<std::int64_t>(bytes.size()), now);
    storage_.Together([&] {
        if (!caller.isOperator) Count(storage_, caller, target, name, bytes.size(), now);
        storage_.PutObject(bucket, name, bytes);
    });
    share.Keep();
}

void Objects::NameVideo(const std::string& videoId, const std::string& owner, Seconds until) {
    for (const Bucket& bucket : kBuckets) {
        if (bucket.owner != Owner::VideoId) continue;
        const std::string name = std::string(bucket.prefix) + videoId + std::string(bucket.format.suffix);
        storage_.NameObject(bucket.name, name, owner, until);
    }
}

std::size_t Objects::MaxBytes(std::string_view bucket) {
    const auto found = std::ranges::find(kBuckets, bucket, &Bucket::name);
    return found == std::end(kBuckets) ? 0 : found->format.maxBytes;
}

}  // namespace tw::service
