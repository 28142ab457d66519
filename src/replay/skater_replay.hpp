#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "replay/camera_plan.hpp"
#include "replay/info_my_video.hpp"
#include "replay/recording.hpp"
#include "replay/replay_file.hpp"

namespace tw {

class Skater;

/// Records the last `fmax` frames of the player's run, and puts the same skater through them again, or
/// through a video. Each group of operations lives in the source file that its heading names.
class SkaterReplay final : public Component, public Recording {
public:
    enum class Phase { NONE, RECORD, PLAY };

    Phase phase = Phase::NONE;
    Handle<Skater> sk;
    Vec3 velRgd{};  ///< The velocity at the start of the last fall.

    int pf = 0;          ///< The sample that is shown.
    bool onRgd = false;  ///< A replayed fall is under way.
    CameraPlan plan;

    InfoMyVideo CurrentInfo;          ///< Of the instant replay.
    DataRepFrames currentReplayData;  ///< The instant replay, kept while a video is shown.

    // --- Recording (skater_replay.cpp). Callers make sure of the phase before they save an event.

    void Init();

    bool IsRecording() const { return phase == Phase::RECORD; }
    bool IsPlaying() const { return phase == Phase::PLAY; }

    /// Starts recording, with an empty window.
    void ToRecord();
    /// Whether the window is full.
    bool IsPlayable() const { return positions.size() == fmax; }
    Vec3 GetStartPosition() const { return positions.empty() ? kZero : positions.front(); }

    void SaveTrick(int id);
    void SaveGrindEffect(int s);
    void SaveFadeAnimation(const std::string& clip, float time);
    void SaveSmooth(bool isspin);
    void SaveArm(int a);
    void SaveRgd(bool isr);

    void OnLateFrame() override;

    // --- Playing (skater_replay_playback.cpp)

    /// Starts looping through a full window, or goes back to recording it. Skater::ToReplay calls this.
    void ToPlay(bool isp);
    void ToPause(bool isp);
    bool IsPause() const { return onPause_; }

    void OnStep() override;

    // --- Videos (skater_replay_videos.cpp). What answers false has changed nothing.

    /// Keeps the instant replay as `currentReplayData`.
    void SaveToData();
    /// Writes that, and the park, as the selected slot's file.
    [[nodiscard]] bool SaveToJson();
    /// Writes the loaded video there, framed as it is now.
    [[nodiscard]] bool SaveToJsonEdit();
    /// These show a video, with its look, park and framing.
    [[nodiscard]] bool ReplayFromJson(int n);
    [[nodiscard]] bool ReplayFromShJson(std::string_view json);
    /// Back to the instant replay, and to the park that the player is in.
    void BackCurrentReplay();

private:
    /// The next event of each channel.
    struct Cursors {
        size_t sparks = 0, scales = 0, arms = 0, rgds = 0, mots = 0;
    };

    // skater_replay.cpp
    void RecordSample();
    int Stance() const;

    // skater_replay_playback.cpp
    void Rewind();
    void SpreadMotionStamps();
    void PlaySample();
    void TakePose();
    void PlayMotion(const Motion& motion);
    void PlayArms();
    void StartFall();
    void EndFall();
    void PlaceCamera();

    // skater_replay_videos.cpp
    void Frame(DataRepFrames& frames) const;
    bool Write(DataRepFrames frames) const;
    bool Deploy(std::string_view json);
    void Show(const DataRepFrames& frames);

    // The last values given, so that only changes are stored.
    int rgdnow_ = 0;
    int spanow_ = -1;
    int scaxnow_ = 1;
    int armnow_ = 0;

    Cursors next_;
    bool onPause_ = false;
    std::string wearOnPlay_;  ///< Of the loaded video.
};

}  // namespace tw
