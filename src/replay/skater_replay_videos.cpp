// SkaterReplay: writing the window as a video, and showing a video in its place.

#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/log.hpp"
#include "engine/widgets/slider.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "replay/skater_replay.hpp"
#include "skater/skater.hpp"
#include "skater/skater_edit.hpp"
#include "skater/skater_state.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_edit_skater.hpp"
#include "ui/ui_replay.hpp"

namespace tw {

// Must run while the window still holds the player's own run, because Show overwrites it.
void SkaterReplay::SaveToData() {
    currentReplayData = DataRepFrames::Of(*this);
    currentReplayData.wear = DB::instance().StrWear;
    Frame(currentReplayData);
}

bool SkaterReplay::SaveToJson() {
    // The sliders may have moved since SaveToData, so the framing is read again.
    Frame(currentReplayData);
    return Write(currentReplayData);
}

bool SkaterReplay::SaveToJsonEdit() {
    DataRepFrames frames = DataRepFrames::Of(*this);
    // The look in DB goes with the player's own run; that of the loaded video was kept by Deploy.
    frames.wear = wearOnPlay_;
    Frame(frames);
    return Write(std::move(frames));
}

void SkaterReplay::Frame(DataRepFrames& frames) const {
    frames.camh = RoundToInt(sk->skeuirep->sliderH->Value() * DataRepFrames::kHundredths);
    frames.camv = RoundToInt(sk->skeuirep->sliderV->Value() * DataRepFrames::kHundredths);
    frames.camtype = sk->cameraController->TypeRep;
}

// Works on its own copy, so SaveToJson keeps `currentReplayData` for BackCurrentReplay although
// the frames are moved from here.
bool SkaterReplay::Write(DataRepFrames frames) const {
    JibList& objects = *sk->Park()->jibList;
    objects.ReserveAllJib(0);
    try {
        files::Replace(DB::instance().GetReplayJsonPath(-1),
                       ReplayDataForJson{std::move(frames), objects.GetDataForJson()}.ToText());
        return true;
    } catch (const files::Error& error) {
        log::Warning("The video could not be saved: {}", error.what());
        return false;
    }
}

bool SkaterReplay::ReplayFromJson(int n) {
    try {
        return Deploy(files::Read(DB::instance().GetReplayJsonPath(n)));
    } catch (const files::Error& error) {
        log::Warning("The video could not be read: {}", error.what());
        return false;
    }
}

bool SkaterReplay::ReplayFromShJson(std::string_view json) {
    log::Info("ReplayFromShJson()");
    return Deploy(json);
}

bool SkaterReplay::Deploy(std::string_view json) {
    ReplayDataForJson video;
    try {
        // Parsed into a local video before anything else is touched, so a refused text leaves the
        // running replay as it was.
        video = ReplayDataForJson::Parse(json);
    } catch (const JsonError& error) {
        log::Warning("The video cannot be played: {}", error.what());
        return false;
    }
    phase = Phase::PLAY;
    wearOnPlay_ = video.frames.wear;
    Show(video.frames);
    sk->Park()->ChangeParkForReplay(video.park);
    return true;
}

// Leaves the phase alone, so a skater who is playing goes on playing, now from the start of the
// instant replay.
void SkaterReplay::BackCurrentReplay() {
    Show(currentReplayData);
    sk->skedi->ResetOtherAvaterDefault(false);
    sk->uiController->uiEditSkater->ResetSelector();
    sk->Park()->ChangePark();
}

void SkaterReplay::Show(const DataRepFrames& frames) {
    // The body may be replaced below, and must be neither frozen nor fallen by then.
    const bool wasPaused = onPause_;
    ToPause(false);
    // Assigns only the base part: poses and channels are exchanged, while the phase, the cursors
    // and the handle to the skater stay.
    static_cast<Recording&>(*this) = frames.ToRecording();
    // Must follow the exchange, because it makes the camera plan from the new poses and sets the
    // cursors to the start of the new channels. It also ends a fall left over from the old run.
    Rewind();

    // The divisor is a float, so 37 becomes 0.37 rather than 0.
    sk->skeuirep->sliderH->SetValue(frames.camh / DataRepFrames::kHundredths);
    sk->skeuirep->sliderV->SetValue(frames.camv / DataRepFrames::kHundredths);
    sk->cameraController->SetRepType(frames.camtype);

    sk->skedi->SetAllTex(DB::instance().GetHashByStrWear(frames.wear));
    sk->skst->state = SkaterState::State::REPLAY;
    sk->SetReceiver();
    ToPause(wasPaused);
}

}  // namespace tw
