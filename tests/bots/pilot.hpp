#pragma once

#include <string_view>
#include <vector>

#include "engine/math/math.hpp"

namespace tw {

class Driver;
class Skater;

/// Rides the own skater along waypoints. It watches the skater as a player would, and touches nothing
/// but the left stick and the ollie button.
///
/// A route is legs joined by commas. A leg is "X Z", where it ends, and any of these words:
///   pop      ollie at its end
///   hop      ollie again and again on the way, while there is room to land before its end
///   vert=H   ollie when the wall that it leads to has been climbed to that height, and go on from there
///   max=V    brake to that speed
///   warp     it ends in a gate, and the next leg begins at the other one
///   lap      after the last leg, go on with this one
class Pilot {
public:
    Pilot(Driver& game, std::string_view route);

    /// Works the controls, and runs a frame.
    void Frame();

private:
    struct Leg {
        Vec3 end;
        bool pops = false, hops = false, warps = false;
        float popHeight = 0;
        float maxSpeed = 1000;
    };

    Vec3 Position() const;
    Vec3 Way() const;
    float MetresLeft() const;
    bool IsInAir() const;
    bool HasArrived() const;
    void TakeNextLeg();
    Vec2 Steer() const;
    Vec2 SteerInAir() const;
    bool WantsToCrouch() const;
    bool WantsToPop() const;

    Driver& game_;
    Skater& skater_;
    std::vector<Leg> legs_;
    size_t next_ = 0, lapStart_ = 0;
    Leg leg_;
    Vec3 start_, lastPosition_;
    bool isCrouching_ = false;
    double crouchedAt_ = 0;
};

}  // namespace tw
