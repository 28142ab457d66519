#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace tw {

class Camera;
class Skater;
class WorldText;

/// On a label above a skater, whose child it is: turns it to the camera, sizes it by the distance
/// and lets it drift after the skater's head.
class BillBoarder final : public Component {
public:
    bool IsScale = true;        ///< Otherwise the label is only turned.
    bool IsRankNumber = false;  ///< It sits above the name.

    void OnCreate() override;
    void OnFrame() override;

private:
    float HeightAboveSkater(float size) const;

    Handle<Skater> skater;
    Handle<WorldText> txm;
    Handle<Camera> camera_;
};

}  // namespace tw
