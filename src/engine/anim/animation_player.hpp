#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.hpp"
#include "engine/anim/pose_mixer.hpp"
#include "engine/scene/component.hpp"

namespace tw {

/// Plays named clips on a set of bones, between the delayed calls and the late frame.
///
/// Each clip has a speed and a normalised time of its own. The speed stays as it was set. The time
/// goes back to 0 when the clip stops, which it does when another has replaced it or faded it out;
/// starting a clip never rewinds it. A name that the source lacks is ignored, and reads as 0.
/// While the player is disabled its time stands still and the bones are free.
class AnimationPlayer final : public Component {
public:
    enum class Posing {
        EveryFrame,  ///< For bones that carry something: a ride's seat.
        OnDemand,    ///< Only in Pose, so that a figure that nobody sees costs next to nothing.
    };

    /// The bones are in the order in which the clips fill them, and live as long as the player.
    AnimationPlayer(std::vector<SceneObject*> bones, ClipSource source, Posing posing = Posing::EveryFrame);

    /// Hears the events of the clip that was started last; one that is fading out is silent.
    /// A listener that freezes the clip freezes it exactly at the event.
    std::function<void(std::string_view event)> onEvent;

    /// Names a bone that ends a leg of two. In a cross-fade it goes straight from the one place to the
    /// other, or stays put, instead of dipping as the joints above it turn.
    void Plant(size_t foot) { mixer_.Plant(foot); }

    bool HasClip(std::string_view name) { return Find(name) != nullptr; }

    /// Stops all the others at once.
    void Play(std::string_view name);
    /// Fades the others out over so much game time, whatever their speeds.
    void CrossFade(std::string_view name, float seconds);
    /// Stops every clip, and leaves the bones where they are.
    void Stop();
    /// True also while it is frozen, held at its end or fading out.
    bool IsPlaying(std::string_view name) const;

    float Speed(std::string_view name);
    /// 0 freezes the clip; it cannot run backwards.
    void SetSpeed(std::string_view name, float speed);
    /// 1 after one pass.
    float NormalizedTime(std::string_view name) const;
    /// Skips the events on the way.
    void SetNormalizedTime(std::string_view name, float time);

    /// Brings the bones up to date, unless they are. Call it before reading, bending or drawing them.
    /// A bend lasts until the player next advances, so bends never add up.
    void Pose();

    void OnCreate() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Track {
        std::string name;
        std::shared_ptr<const Clip> clip;
        float speed = 1;
        double time = 0;
        bool isPlaying = false;
    };

    /// A track's share in the pose. A finished track keeps its share, with its last pose.
    struct Layer {
        size_t track;
        float weight;
    };

    const Track* FindKnown(std::string_view name) const;
    Track* Find(std::string_view name);
    void Advance(float seconds);
    void AdvanceFade(float seconds);
    void DropFadedLayers();
    void FireEvents(size_t track, double since);
    void WriteBones();

    PoseMixer mixer_;
    ClipSource source_;
    Posing posing_;
    std::vector<Track> tracks_;
    std::vector<Layer> layers_;  ///< The clip that was started last is at the back.
    float fadeLeft_ = 0;
    bool isPoseStale_ = false;
};

}  // namespace tw
