/*
 * Moves pictures and JSON between the game and the cloud's buckets, and fills the thumbnail grids
 * one item per frame. Downloads go through GetImage or GetJson, which check an answer before
 * showing or keeping it; uploads end in PostData. Picked parks' pictures come from the operator
 * folder on disk, through the loader set up in RegisterResources. Three queues feed the grids from
 * OnFrame, and a flag shared by the picture downloads lets the first items arrive before the
 * others are asked for.
 */
#include "online/connect_strage.hpp"

#include "engine/platform/files.hpp"
#include "engine/platform/game_data.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/widgets/picture.hpp"
#include "net/cloud/featured_parks.hpp"
#include "net/cloud/names.hpp"
#include "online/cloud_link.hpp"
#include "park/park_record.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

using PicType = ConnectStrage::PicType;

// getImgRes puts this before a name, and RegisterResources ties the loader to it, so both must use
// the same text.
constexpr const char* kPickResources = "Texture/pick/";

/// The game's own pictures are at most half of this.
constexpr int kLargestPictureSide = 1024;

/// A grid's first row gets the line to itself.
constexpr std::size_t kParksBeforeHold = 4;
// The first video's picture is waited for alone before the rest are requested.
constexpr std::size_t kVideosBeforeHold = 1;

std::string_view BucketOf(PicType picType, const std::string& fileName) {
    switch (picType) {
        case PicType::BotFace: return cloud::bucket::kImgFaceBot;
        case PicType::Video: return cloud::bucket::kImgVideo;
        case PicType::Park:
            // Picked parks and players' parks share one type, and only the file name tells them
            // apart: "pp_x" goes to the picks, "p_x.jpg" does not.
            return fileName.starts_with("pp_") ? cloud::bucket::kImgPick : cloud::bucket::kImgPark;
        case PicType::Face: break;
    }
    return cloud::bucket::kImgFace;
}

TexturePtr Decode(const std::string& file) {
    return Texture::FromFile(file, kLargestPictureSide, kDecal);
}

template <class Record, class Name>
std::vector<std::string> NamesOf(const std::vector<Record>& records, Name name) {
    std::vector<std::string> names;
    for (const Record& record : records) names.push_back(name(record));
    return names;
}

}  // namespace

void ConnectStrage::RegisterResources() {
    Resources::Register<Texture>(kPickResources, [](std::string_view name) -> TexturePtr {
        // The name becomes part of a file path, so it is checked before the path is built.
        if (!cloud::IsSafeName(name)) return nullptr;
        const auto file = files::ReadIfExists(fmt::format(
            "{}/{}/{}.jpg", game_data::Path(cloud::kOperatorFolder), cloud::bucket::kImgPick, name));
        return file ? Decode(*file) : nullptr;
    });
}

void ConnectStrage::GetImage(PicType picType, const std::string& fileName, Handle<Picture> imgObj,
                             Callback actSuceeded, Callback actFailed) {
    // Set before the request, so an answer that comes at once still clears it. It is a flag and
    // not a count: with several pictures under way, the first answer clears it for all of them.
    isAwaitingPicture_ = true;
    const auto show = [=, this](const cloud::Client::Answer& answer) {
        isAwaitingPicture_ = false;
        // A body that does not decode is treated like a failed download: the old picture stays and
        // actFailed runs.
        TexturePtr picture = answer.Ok() ? Decode(answer.body) : nullptr;
        if (!picture) {
            log::Info("failed: {} {}", fileName, answer.error);
            return RunAction(actFailed);
        }
        // The widget may have gone while the download ran. That is no failure, so actSuceeded runs
        // all the same.
        if (imgObj) imgObj->texture = std::move(picture);
        RunAction(actSuceeded);
    };
    CloudLink::Client().GetObject(BucketOf(picType, fileName), fileName, WhileAlive(show));
}

// Works at once, without the network. A missing picture is logged and empties the widget, yet
// actSuceeded still runs, so a caller that waits for it is not left hanging.
void ConnectStrage::getImgRes(const std::string& fileName, Handle<Picture> imgObj,
                              const Callback& actSuceeded) {
    TexturePtr picture = Resources::Load<Texture>(kPickResources + fileName);
    if (!picture) log::Info("{}", fileName);
    if (imgObj) imgObj->texture = std::move(picture);
    RunAction(actSuceeded);
}

void ConnectStrage::GetJsonPark(const std::string& fileName, Callback actSuccess, Callback actFailed,
                                Callback actUnreadable) {
    log::Info("JSON start");
    // A park that cannot be read is not kept: it would be deployed later in place of the one there.
    const auto keep = [isBattle = fileName.starts_with("pjp_battle")](const std::string& json) {
        if (!JibListForJson::Parse(json)) return false;
        // Battle parks have their own place, so loading one does not replace the park being
        // visited. Their names also begin with "pjp_", so they come from the picks' bucket.
        DBJib& jibs = DB::instance().dbJib;
        (isBattle ? jibs.JsonParkBattle : jibs.JsonParkOther) = json;
        return true;
    };
    // Has to be settled before actFailed is moved into the call below, or the fallback would be
    // empty.
    Callback refused = actUnreadable ? std::move(actUnreadable) : actFailed;
    GetJson(fileName.starts_with("pjp_") ? cloud::bucket::kJsonPick : cloud::bucket::kJsonPark, fileName,
            keep, std::move(actSuccess), std::move(actFailed), std::move(refused));
}

void ConnectStrage::GetJsonVideo(const std::string& fileName, Callback actSuccess, Callback actFailed) {
    log::Info("JSON start: {}", fileName);
    const auto keep = [fileName](const std::string& json) {
        // Kept under the file name, so fetching the same replay again replaces the earlier text.
        // Beyond the JSON check in GetJson its content is not examined.
        DB::instance().DictJsonVideo[fileName] = json;
        return true;
    };
    GetJson(cloud::bucket::kJsonVideo, fileName, keep, std::move(actSuccess), actFailed, actFailed);
}

// One of three callbacks runs: actFailed for no answer or a body that is not JSON, actRefused when
// keep turns the text down, and actSuccess otherwise. The text is stored by keep before actSuccess
// runs, so that callback can already use it.
void ConnectStrage::GetJson(std::string_view bucket, const std::string& name,
                            std::function<bool(const std::string&)> keep, Callback actSuccess,
                            Callback actFailed, Callback actRefused) {
    const auto take = [=](const cloud::Client::Answer& answer) {
        if (!answer.Ok() || !cloud::IsJson(answer.body)) {
            log::Info("failed: {} {}", name, answer.error);
            return RunAction(actFailed);
        }
        if (!keep(answer.body)) {
            log::Info("unreadable: {}", name);
            return RunAction(actRefused);
        }
        RunAction(actSuccess);
        log::Info("JsonSuccess");
    };
    CloudLink::Client().GetObject(bucket, name, WhileAlive(take));
}

void ConnectStrage::PostImgFace(const std::string& fileName, ByteView data, Callback actSuccess,
                                Callback actFailed) {
    // The bytes are copied into a string that the upload owns, so the caller's view need not last
    // until it ends.
    PostData(std::string(AsText(data)), cloud::bucket::kImgFace, fileName, std::move(actSuccess),
             std::move(actFailed));
}

void ConnectStrage::PostImgPark(const std::string& fileName, ByteView data, Callback actSuccess,
                                Callback actFailed) {
    PostData(std::string(AsText(data)), cloud::bucket::kImgPark, fileName, std::move(actSuccess),
             std::move(actFailed));
}

void ConnectStrage::PostImgVideo(const std::string& fileName, ByteView data, Callback actSuccess,
                                 Callback actFailed) {
    log::Info("{} / {}", cloud::bucket::kImgVideo, fileName);
    PostData(std::string(AsText(data)), cloud::bucket::kImgVideo, fileName, std::move(actSuccess),
             std::move(actFailed));
}

void ConnectStrage::PostJsonPark(const std::string& fileName, Callback actSuccess, Callback actFailed) {
    PostFile(DB::instance().GetParkJsonPath(), cloud::bucket::kJsonPark, fileName, std::move(actSuccess),
             std::move(actFailed));
}

void ConnectStrage::PostJsonVideo(const std::string& fileName, Callback actSuccess, Callback actFailed) {
    log::Info("{} / {}", cloud::bucket::kJsonVideo, fileName);
    // The path does not depend on fileName, which only names the stored object.
    PostFile(DB::instance().GetReplayJsonPath(-1), cloud::bucket::kJsonVideo, fileName, std::move(actSuccess),
             std::move(actFailed));
}

void ConnectStrage::PostFile(const std::string& path, std::string_view bucket, const std::string& name,
                             Callback actSuccess, Callback actFailed) {
    try {
        // actFailed is copied and not moved, because the handler below still needs it when the
        // read throws.
        PostData(files::Read(path), bucket, name, std::move(actSuccess), actFailed);
    } catch (const files::Error& error) {
        log::Warning("{}", error.what());
        // A failed read is reported through CallLater, so actFailed runs after the caller has
        // returned, as it would for an upload, and not in the middle of its call.
        CallLater("postFailed", 0, [actFailed] { RunAction(actFailed); });
    }
}

void ConnectStrage::PostData(std::string data, std::string_view bucket, const std::string& name,
                             Callback actS, Callback actF) {
    CloudLink::Client().PutObject(bucket, name, std::move(data),
                                  WhileAlive(Outcome(std::move(actS), std::move(actF))));
}

// Names are made in the order of the list and matched to the slots by index, so the slots must
// follow that same order. Picks carry no ".jpg", since their loader adds it.
void ConnectStrage::SetQueueLoad(const ThumbnailSlots& objs, bool isNew, Callback actF) {
    const DB& db = DB::instance();
    std::vector<std::string> names =
        isNew ? NamesOf(db.ListParkInfoNew, [](const auto& park) { return "p_" + park.OwnerName + ".jpg"; })
              : NamesOf(db.ListParkInfoPick, [](const auto& park) { return "pp_" + park.OwnerName; });
    Restart(isNew ? news_ : picks_, {objs, std::move(names), std::move(actF)});
}

void ConnectStrage::SetQueueLoadVideo(const ThumbnailSlots& objs, Callback actF) {
    const auto nameOf = [](const CloudVideo& video) { return "v_" + video.VideoID + ".jpg"; };
    Restart(videos_, {objs, NamesOf(DB::instance().ListShareVideo, nameOf), std::move(actF)});
}

// At most one item starts per frame, which spreads the work. The order is new parks, picks,
// videos, and a queue that is being held also holds those after it.
void ConnectStrage::OnFrame() {
    if (news_.HasItems()) {
        Advance(news_, kParksBeforeHold, PicType::Park);
    } else if (picks_.HasItems()) {
        Advance(picks_, kParksBeforeHold, std::nullopt);
    } else if (videos_.HasItems()) {
        Advance(videos_, kVideosBeforeHold, PicType::Video);
    }
}

// A refill drops the items not yet started. An empty list has no first picture to wait for, so its
// callback runs here.
void ConnectStrage::Restart(Queue& queue, Queue filled) {
    queue = std::move(filled);
    if (!queue.HasItems()) RunAction(std::exchange(queue.firstFinish, {}));
}

void ConnectStrage::Advance(Queue& queue, std::size_t holdAt, std::optional<PicType> picType) {
    // With a hold at 4, items 0 to 3 start on successive frames; item 4 then waits until no
    // picture is marked as awaited. Later items are not held, as next has moved past 4.
    if (queue.next == holdAt && isAwaitingPicture_) return;
    const std::size_t item = queue.next++;
    // Taken out before the load, so it goes with the first item only and later ones get an empty
    // callback. Should it refill this queue, the new callback is not lost.
    const Callback finish = std::exchange(queue.firstFinish, {});
    // No type means a picture on disk, which is loaded within this frame.
    if (picType) {
        GetImage(*picType, queue.names[item], queue.slots[item], finish, finish);
    } else {
        getImgRes(queue.names[item], queue.slots[item], finish);
    }
}

}  // namespace tw
