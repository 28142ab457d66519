// Connect: the requests that it only hands on to its clients.

#include "engine/platform/log.hpp"
#include "online/connect.hpp"
#include "online/connect_strage.hpp"
#include "online/connect_tables.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

using PicType = ConnectStrage::PicType;

void LogRequest(const std::string& what) {
    log::Info("【】ConnectStrage ===> {}", what);
}

}  // namespace

// The prefix becomes part of the file name and also picks the upload. Only "f_" and "p_" are
// handled; with another, nothing is sent and actEnd does not run. Success and failure share
// actEnd, so the caller learns only that the upload is over.
void Connect::SaveThumbnail(const std::string& prefix, ByteView bytes, const Callback& actEnd) {
    LogRequest(prefix + "Thumbnail");
    const std::string name = prefix + DB::instance().UserID + ".jpg";
    if (prefix == "f_") connectStrage->PostImgFace(name, bytes, actEnd, actEnd);
    if (prefix == "p_") connectStrage->PostImgPark(name, bytes, actEnd, actEnd);
}

void Connect::SaveVideoThumbnail(int rid, ByteView bytes, const Callback& actSuccess,
                                 const Callback& actFailed) {
    LogRequest(std::to_string(rid) + "_Thumbnail");
    // The flag of GetVideoName tells the picture's name from the replay's: true here, false in
    // SaveVideoJson.
    connectStrage->PostImgVideo(DB::instance().GetVideoName(true, rid), bytes, actSuccess, actFailed);
}

// The replay's text is not passed in: it is read from the replay file on disk, which must be
// written before this call. The rid only settles the name it is stored under.
void Connect::SaveVideoJson(int rid, const Callback& actSuccess, const Callback& actFailed) {
    LogRequest("JSON replay");
    connectStrage->PostJsonVideo(DB::instance().GetVideoName(false, rid), actSuccess, actFailed);
}

// Sends the park file as it lies on disk, so changes must be written there first.
void Connect::SaveParkJson(const Callback& actSuccess, const Callback& actFailed) {
    LogRequest("JSON");
    connectStrage->PostJsonPark(DB::instance().GetParkJsonName(), actSuccess, actFailed);
}

// actUnreadable is for JSON that arrived but is no park. When it is empty, actFailed runs in its
// place.
void Connect::GetParkJson(const std::string& fileName, const Callback& actSuccess, const Callback& actFailed,
                          const Callback& actUnreadable) {
    LogRequest("GET JSON: " + fileName);
    connectStrage->GetJsonPark(fileName, actSuccess, actFailed, actUnreadable);
}

// Bots and players share the "f_" naming; only the picture type keeps their faces in separate
// buckets.
void Connect::GetFaceImage(Handle<Picture> imgObj, const std::string& name, bool isBot) {
    connectStrage->GetImage(isBot ? PicType::BotFace : PicType::Face, "f_" + name + ".jpg", imgObj);
}

void Connect::GetParkImage(Handle<Picture> imgObj, const std::string& name) {
    connectStrage->GetImage(PicType::Park, "p_" + name + ".jpg", imgObj);
}

void Connect::GetOtherUsers(bool isNew, const ThumbnailSlots& imgThms, const Callback& actSuccess,
                            const Callback& actFailed) {
    if (isNew) {
        connectTables->getNewParks(imgThms, actSuccess, actFailed);
    } else {
        // The picks come without a failure callback, so actFailed is not run for them.
        connectTables->getPickParksLocal(imgThms, actSuccess);
    }
}

void Connect::GetVideos(const ThumbnailSlots& imgThms, const Callback& actSuccess,
                        const Callback& actFailed) {
    connectTables->getVideos(imgThms, actSuccess, actFailed);
}

void Connect::GetVideoView(const Callback& actFinish) {
    LogRequest("GET VIDEO VIEW");
    connectTables->getVideoView(actFinish);
}

void Connect::Compensation() {
    connectTables->getCompensation();
}

}  // namespace tw
