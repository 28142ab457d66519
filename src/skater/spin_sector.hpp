#pragma once

#include <array>

#include "skater/skater.hpp"
#include "skater/stick.hpp"

namespace tw {

/// What a direction of the stick asks for. A sign of 0 leaves that rotation as it is.
struct SpinSector {
    Skater::SpinType type;
    float side, flip;
};

inline constexpr std::array<SpinSector, 8> kSpinSectors{{
    {Skater::SpinType::FRONT, 0, 1},
    {Skater::SpinType::FRONTRIGHT, 1, 1},
    {Skater::SpinType::RIGHT, 1, 0},
    {Skater::SpinType::BACKRIGHT, 1, -1},
    {Skater::SpinType::BACK, 0, -1},
    {Skater::SpinType::BACKLEFT, -1, -1},
    {Skater::SpinType::LEFT, -1, 0},
    {Skater::SpinType::FRONTLEFT, -1, 1},
}};

constexpr SpinSector SpinSectorAt(float stickAngle) {
    return kSpinSectors[stick::Sector(stickAngle)];
}

/// Whether it turns the skater head over heels.
constexpr bool Flips(Skater::SpinType type) {
    return type >= Skater::SpinType::FRONT;
}

/// Whether it turns the skater about its own up axis.
constexpr bool Spins(Skater::SpinType type) {
    using enum Skater::SpinType;
    return type != NONE && type != FRONT && type != BACK;
}

}  // namespace tw
