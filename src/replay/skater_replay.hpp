#pragma once

#include <deque>
#include <string>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"
#include "replay/channel.hpp"

namespace tw {

class Skater;

/// Records the last `fmax` frames of the player's run: a pose for each, and sparse channels for
/// whatever a pose does not tell. Callers make sure of the phase before they save an event.
class SkaterReplay final : public Component {
public:
    enum class Phase { NONE, RECORD, PLAY };

    struct Motion {
        std::string clip;
        float fadeSeconds = 0;
    };

    static constexpr int fmax = 500;

    Phase phase = Phase::NONE;
    Handle<Skater> sk;

    std::deque<Vec3> positions;  ///< Oldest first.
    std::deque<Vec3> rotations;  ///< Euler angles.
    Channel<Motion> mots;
    Channel<int> rgds;      ///< 1 where a fall starts, 0 where it ends.
    Channel<int> sparks;    ///< 0 where they start, -1 where they stop.
    Channel<int> scales;    ///< 1 for the regular stance, -1 for switch.
    Channel<int> arms;      ///< Arm poses, 0 for none.
    Channel<int> tricks;    ///< Catalogue ids.
    Channel<int> smoothes;  ///< Smooth landings: 2 with a spin, 1 without.
    Vec3 velRgd{};          ///< The velocity at the start of the last fall.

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

private:
    void RecordSample();
    int Stance() const;

    // The last values given, so that only changes are stored.
    int rgdnow_ = 0;
    int spanow_ = -1;
    int scaxnow_ = 1;
    int armnow_ = 0;
};

}  // namespace tw
