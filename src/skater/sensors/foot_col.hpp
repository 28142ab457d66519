/*
 * Keeps a touch flag for each area of the board. The area's own trigger sets it on entry and
 * clears it on exit, and other code asks for one area or for the number touching.
 */
#pragma once

#include <algorithm>
#include <array>

#include "engine/scene/component.hpp"

namespace tw {

/// Which areas of the board are touching something.
class SkaterFootColliders final : public Component {
public:
    // The values are indexes into areas_, so its size must grow with this list.
    enum class FootArea { CENTER, FRONTRIGHT, FRONTLEFT, BACKRIGHT, BACKLEFT };

    void SetTriggerEnter(FootArea fa) { areas_[static_cast<size_t>(fa)] = true; }
    void SetTriggerExit(FootArea fa) { areas_[static_cast<size_t>(fa)] = false; }
    bool IsFoot(FootArea ft) const { return areas_[static_cast<size_t>(ft)]; }
    int GetFootNum() const { return static_cast<int>(std::ranges::count(areas_, true)); }

private:
    // All begin as touching, so GetFootNum gives 5 until a trigger reports an exit.
    std::array<bool, 5> areas_{true, true, true, true, true};
};

/// The trigger of one area of the board.
class FootCol final : public Component {
public:
    Handle<SkaterFootColliders> sfc;
    SkaterFootColliders::FootArea footArea = SkaterFootColliders::FootArea::CENTER;

    void OnTriggerEnter(Collider& /*other*/) override {
        if (sfc) sfc->SetTriggerEnter(footArea);
    }

    void OnTriggerExit(Collider& /*other*/) override {
        if (sfc) sfc->SetTriggerExit(footArea);
    }
};

}  // namespace tw
