#pragma once

#include <string>
#include <string_view>

#include "content/sounds/sounds.hpp"
#include "engine/audio/audio_channel.hpp"
#include "engine/scene/component.hpp"

namespace tw {

/// A park scene's one sound player: the own skater's effects, the rolling and ride loops, and the
/// battle's music. While the player's sound setting is off it is silent, and ignores requests.
class GameSound : public Component {
public:
    AudioChannel audioSe;
    AudioChannel audioSeRide{{.clip = ClipOf(Sound::Rolling), .loops = true}};
    AudioChannel audioSeCart{{.clip = ClipOf(Sound::Cart)}};
    AudioChannel audioSeTorocco{{.clip = ClipOf(Sound::Coaster), .loops = true}};
    AudioChannel audioBgmWait{{.clip = ClipOf(Sound::WaitingMusic), .loops = true}};
    AudioChannel audioBgmBattle{{.clip = ClipOf(Sound::BattleMusic), .volume = 0.4f}};
    AudioChannel audioBgmGacha{{.clip = ClipOf(Sound::DrawMusic), .volume = 0.4f}};

    std::string currentClipName;  ///< The last effect that was started; emptied by `stop`.

    /// Plays the effect of that name at volume `v`, in place of the last.
    void put(std::string_view clip, float v);
    /// Ends the effects and the rolling.
    void stop();
    /// The next effect is dropped.
    void MuteOnetime() { oneMute_ = true; }

    // Each of these takes the speed. The switches are called in every step.
    void pushAdjust(float velmag);
    void switchRide(bool isr, float velmag);
    void switchGrind(float velmag);
    void switchCart(bool isr, float velmag);
    void switchTorocco(bool isr, float velmag);

    void StartWait();
    void EndWait() { audioBgmWait.Stop(); }
    void StartBattle();
    /// The trick draw goes without music.
    void StartGacha() {}
    void EndGacha() {}

    void OnFrame() override;

private:
    /// A rail's end is heard a frame late, in case the grind goes on along the next rail.
    enum class RailTo { Idle, Due, Cancelled };

    bool oneMute_ = false;
    RailTo flgRailTo_ = RailTo::Idle;
    double rolledAt_ = 0;
};

}  // namespace tw
