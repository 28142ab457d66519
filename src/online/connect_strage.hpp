#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/bytes.hpp"
#include "engine/scene/component.hpp"
#include "online/thumbnail_slots.hpp"
#include "state/callback.hpp"

namespace tw {

/// Puts and gets pictures, parks and replays, and fills the thumbnail grids at one picture a frame.
/// Exactly one action of a request runs, later, unless this component has died. Any may be empty.
class ConnectStrage : public Component {
public:
    enum class PicType { BotFace = -1, Face = 0, Video = 1, Park = 2 };

    /// Makes the featured parks' thumbnails available as "Texture/pick/pp_<owner>".
    static void RegisterResources();

    void GetImage(PicType picType, const std::string& fileName, Handle<Picture> imgObj,
                  Callback actSuceeded = {}, Callback actFailed = {});
    /// A featured park's thumbnail, from the game's own data. The action runs at once, found or not.
    void getImgRes(const std::string& fileName, Handle<Picture> imgObj, const Callback& actSuceeded = {});

    /// Into the other park's text of DB.dbJib, or the battle park's for a name that begins "pjp_battle".
    /// A text that arrives but is no park is kept nowhere; it runs `actUnreadable`, if given, else
    /// `actFailed`.
    void GetJsonPark(const std::string& fileName, Callback actSuccess, Callback actFailed,
                     Callback actUnreadable = {});
    /// Into DB.DictJsonVideo.
    void GetJsonVideo(const std::string& fileName, Callback actSuccess, Callback actFailed);

    void PostImgFace(const std::string& fileName, ByteView data, Callback actSuccess, Callback actFailed);
    void PostImgPark(const std::string& fileName, ByteView data, Callback actSuccess, Callback actFailed);
    void PostImgVideo(const std::string& fileName, ByteView data, Callback actSuccess, Callback actFailed);
    /// Sends the player's park file.
    void PostJsonPark(const std::string& fileName, Callback actSuccess, Callback actFailed);
    /// Sends the replay file of the selected video slot.
    void PostJsonVideo(const std::string& fileName, Callback actSuccess, Callback actFailed);
    void PostData(std::string data, std::string_view bucket, const std::string& name, Callback actS,
                  Callback actF);

    /// Starts filling a grid from DB's list of new or of featured parks, or of shared videos.
    /// `actF` runs when the first picture has arrived or failed, or at once when there is none.
    void SetQueueLoad(const ThumbnailSlots& objs, bool isNew, Callback actF);
    void SetQueueLoadVideo(const ThumbnailSlots& objs, Callback actF);

    void OnFrame() override;

private:
    struct Queue {
        ThumbnailSlots slots;
        std::vector<std::string> names;
        Callback firstFinish;
        std::size_t next = 0;

        bool HasItems() const { return next < slots.size() && next < names.size(); }
    };

    /// `keep` answers whether it could take the text; if not, `actRefused` runs.
    void GetJson(std::string_view bucket, const std::string& name,
                 std::function<bool(const std::string&)> keep, Callback actSuccess, Callback actFailed,
                 Callback actRefused);
    void PostFile(const std::string& path, std::string_view bucket, const std::string& name,
                  Callback actSuccess, Callback actFailed);

    static void Restart(Queue& queue, Queue filled);
    /// Starts the next item; the one at `holdAt` first waits for a picture to end.
    void Advance(Queue& queue, std::size_t holdAt, std::optional<PicType> picType);

    Queue news_;
    Queue picks_;
    Queue videos_;
    bool isAwaitingPicture_ = false;  ///< No picture load has ended since the last one started.
};

}  // namespace tw
