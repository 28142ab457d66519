/*
 * Plays a park scene's sounds: single effects share one channel, while the loops and the music
 * have their own. Effects are started by name with put, and the switches renew the loops step by
 * step. OnFrame does what depends on time: it mutes, fades the waiting music in, lets the rolling
 * lapse and releases a rail's end that was held back. currentClipName ties these together, since
 * it settles how loud a grind is, whether a rail's end is held and whether the end of riding cuts
 * a landing sound.
 */
#include "skater/game_sound.hpp"

#include <algorithm>

#include "engine/platform/random.hpp"
#include "engine/scene/time.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

struct Effect {
    std::string_view name;
    Sound sound;
};

constexpr Effect kEffects[] = {
    {"ollie", Sound::Ollie},     {"randing", Sound::LandOnBoard},
    {"rand", Sound::LandOnFoot}, {"randingForward", Sound::LandSmoothly},
    {"brake", Sound::Brake},     {"rail", Sound::RailGrind},
    {"railto", Sound::RailExit}, {"slide", Sound::BoardSlide},
    {"edge", Sound::LedgeGrind}, {"noslide", Sound::BoardKnock},
    {"fallover", Sound::Fall},   {"run", Sound::Footsteps},
    {"seChi", Sound::Tick},      {"seShu", Sound::Swish},
    {"seCoin", Sound::Coin},     {"splash", Sound::Splash},
};

constexpr float kRollingPushSpeed = 3;
constexpr float kRideVolumePerSpeed = 0.03f;
constexpr float kLoudestGrindSpeed = 4;
constexpr double kRollingOutlastsSeconds = 0.5;  // When nobody asks for it any more.

constexpr double kCartLoopStartSeconds = 1;
constexpr double kCartLoopEndSeconds = 14;
constexpr double kGachaLoopEndSeconds = 15;
constexpr double kBattleMusicCueSeconds = 41.1;
constexpr float kEarliestWaitCueSeconds = 5;
constexpr float kLatestWaitCueSeconds = 100;
constexpr float kWaitVolume = 0.2f;
constexpr float kWaitVolumePerFrame = 0.002f;

bool IsSoundOn() {
    return DB::instance().IsSound;
}

void KeepPlaying(AudioChannel& channel, float volume, float pitch) {
    channel.SetVolume(volume);
    channel.SetPitch(pitch);
    if (!channel.IsPlaying()) channel.Play();
}

}  // namespace

void GameSound::put(std::string_view clip, float v) {
    // The mute is tested second, so it is not used up while the sound is off and still drops the
    // first effect after that.
    if (!IsSoundOn() || std::exchange(oneMute_, false)) return;
    // The grind has gone on along another rail before the frame ended. The channel was not stopped
    // when the end was held back, so the rail sound simply runs on.
    if (clip == "rail" && flgRailTo_ == RailTo::Due) {
        flgRailTo_ = RailTo::Cancelled;
        return;
    }
    if (clip == "railto" && currentClipName == "rail" && flgRailTo_ == RailTo::Idle) {
        flgRailTo_ = RailTo::Due;
        return;
    }

    audioSe.Stop();
    audioSe.SetVolume(v);
    audioSe.SetPitch(1);
    // A name that is not in the table also stops the last effect and becomes the current clip, but
    // nothing is played for it.
    currentClipName = clip;
    const auto effect = std::ranges::find(kEffects, clip, &Effect::name);
    if (effect != std::end(kEffects)) audioSe.PlayOneShot(ClipOf(effect->sound));
}

void GameSound::stop() {
    if (!IsSoundOn()) return;
    audioSe.Stop();
    audioSeRide.Stop();
    currentClipName.clear();
}

void GameSound::pushAdjust(float velmag) {
    if (!IsSoundOn()) return;
    const bool isRolling = velmag > kRollingPushSpeed;
    audioSe.SetVolume(isRolling ? 0.1f : 0.3f);
    // Unlike put, this leaves currentClipName alone, so the switches still go by the effect before
    // the push.
    audioSe.PlayOneShot(ClipOf(isRolling ? Sound::Push : Sound::PushFromRest));
}

void GameSound::switchRide(bool isr, float velmag) {
    if (!IsSoundOn()) return;
    if (isr) {
        KeepPlaying(audioSeRide, velmag * kRideVolumePerSpeed, 1);
        // OnFrame stops the rolling once this stamp is over half a second old, which covers a
        // caller that falls silent without passing false.
        rolledAt_ = Time::Now();
        return;
    }
    audioSeRide.Stop();
    if (currentClipName == "randingForward") audioSe.Stop();
}

void GameSound::switchGrind(float velmag) {
    if (!IsSoundOn()) return;
    // Speeds above 4 sound like 4: volume 0.8 on a rail or 0.4 in a slide, and pitch 0.94.
    const float v = std::min(velmag, kLoudestGrindSpeed);
    audioSe.SetVolume(v * (currentClipName == "slide" ? 0.1f : 0.2f));
    audioSe.SetPitch(0.9f + v * 0.01f);
}

void GameSound::switchCart(bool isr, float velmag) {
    if (!IsSoundOn()) return;
    // This happens for either value of isr, so rolling that switchRide started earlier in the same
    // step is silenced.
    audioSeRide.Stop();
    if (!isr) return audioSeCart.Stop();
    KeepPlaying(audioSeCart, 0.1f, 0.9f + velmag * 0.1f);
    // Past 14 seconds the clip jumps back to 1, so its opening is not repeated while the ride
    // lasts.
    if (audioSeCart.Position() > kCartLoopEndSeconds) audioSeCart.SetPosition(kCartLoopStartSeconds);
}

void GameSound::switchTorocco(bool isr, float velmag) {
    if (!IsSoundOn()) return;
    if (!isr) return audioSeTorocco.Stop();
    KeepPlaying(audioSeTorocco, 0.1f + velmag / 5, 0.6f + velmag * 0.2f);
}

void GameSound::StartWait() {
    // Drawn either way, so that the sound setting changes nothing else about a run.
    const float cue = Rng().Range(kEarliestWaitCueSeconds, kLatestWaitCueSeconds);
    if (!IsSoundOn()) return;
    // It starts unheard. OnFrame adds 0.002 a frame in battle mode until 0.2 is reached, which
    // takes about 100 frames.
    audioBgmWait.SetVolume(0);
    audioBgmWait.Play(cue);
}

void GameSound::StartBattle() {
    if (IsSoundOn()) audioBgmBattle.Play(kBattleMusicCueSeconds);
}

void GameSound::OnFrame() {
    for (AudioChannel* channel : {&audioSe, &audioSeRide, &audioSeCart, &audioSeTorocco, &audioBgmWait,
                                  &audioBgmBattle, &audioBgmGacha}) {
        channel->SetMuted(!IsSoundOn());
    }
    if (!IsSoundOn()) return;

    const DB::GameMode mode = DB::instance().gameMode;
    if (mode == DB::GameMode::BATTLE && audioBgmWait.IsPlaying() && audioBgmWait.Volume() < kWaitVolume) {
        audioBgmWait.SetVolume(audioBgmWait.Volume() + kWaitVolumePerFrame);
    }
    if (mode == DB::GameMode::MYPARK && audioBgmGacha.Position() > kGachaLoopEndSeconds) {
        audioBgmGacha.SetPosition(0);
    }
    if (Time::Now() - rolledAt_ > kRollingOutlastsSeconds) audioSeRide.Stop();

    // The state is still Due here, which keeps put from holding the sound back a second time.
    // Resetting it first would delay the end for ever.
    if (flgRailTo_ == RailTo::Due) put("railto", 1);
    flgRailTo_ = RailTo::Idle;
}

}  // namespace tw
