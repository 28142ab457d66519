#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/anim/clip.hpp"

namespace tw {

class SceneObject;

/// Makes one pose out of several, and puts the bones in it.
class PoseMixer {
public:
    explicit PoseMixer(std::vector<SceneObject*> bones);

    /// See AnimationPlayer::Plant.
    void Plant(size_t foot) { feet_.push_back({foot, {}}); }

    /// Adds a clip's pose to those since the last Write.
    void Add(const Clip& clip, float time, float weight);
    void Write();

private:
    struct Foot {
        size_t bone;
        BonePose place;  ///< Relative to what the topmost bones hang from.
    };

    BonePose Placed(std::span<const BonePose> pose, std::optional<size_t> bone) const;
    void BendLegTo(const Foot& foot);

    std::vector<SceneObject*> bones_;
    std::vector<std::optional<size_t>> parents_;
    std::vector<Foot> feet_;
    std::vector<BonePose> mixed_, sampled_;
    float totalWeight_ = 0;
    int poseCount_ = 0;
};

}  // namespace tw
