#pragma once

#include "engine/scene/component.hpp"
#include "state/callback.hpp"

namespace tw {

/// Turns the middle of the screen into a JPEG at the end of this frame. The caller has posed the camera
/// and hidden the interface, and does not learn when the picture is done.
class PictureController final : public Component {
public:
    /// Uploads the own park's picture, and then publishes the park.
    void TakePark();
    /// Uploads the player's face.
    void TakeFace();
    /// Writes the thumbnail of the selected video slot.
    void TakeVideo(Callback actFailed = {});
};

}  // namespace tw
