#pragma once

#include "engine/scene/component.hpp"

namespace tw {

class ParkEditor;

/// Builds a new player's park at random: five boxes in a cross, each lined with ramps, stairs, rails
/// and ledges, and some larger pieces around them.
class ParkGenerator final : public Component {
public:
    /// What its objects add to the measure of the work that went into the own park.
    static constexpr int kWork = 5;

    Handle<ParkEditor> editor;

    /// With `isMatRandom` the materials are drawn too.
    void Generate(bool isMatRandom);
    /// The pieces that parks of the first version lack.
    void AddBillboardAndBoxes();

private:
    void generateNnJibs();
    void settingMaterials();
};

}  // namespace tw
