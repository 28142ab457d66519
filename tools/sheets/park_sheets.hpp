#pragma once

#include <string>
#include <vector>

#include "engine/image/image.hpp"

namespace tw::sheets {

struct ParkView {
    int missionId = -1;
    std::vector<float> at;  ///< x, y and z; if empty, the middle of the park.
    float span = 0;         ///< Metres; if 0, enough for the whole park.
};

/// One picture from above, with x to the right and z up, and three from around.
/// `park` is the path of a park file, or the seed of a first park.
void DrawPark(const std::string& park, const ParkView& view, const std::string& path);

/// What stands round the origin of the park in that file, against the skyline.
Image ParkThumbnail(const std::string& park);

}  // namespace tw::sheets
