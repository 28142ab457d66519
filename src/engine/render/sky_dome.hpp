#pragma once

#include "engine/render/draw_list.hpp"

namespace tw {

/// The sky as things to draw: a dome coloured at its vertices, and clouds that drift round it.
/// Both stand just inside the view's far end.
class SkyDome {
public:
    SkyDome();

    Piece Dome(const DrawList& list);
    Sprites Clouds(const DrawList& list, double seconds) const;

private:
    Sky sky_;
    Vec3 sunDirection_;
    MeshPtr dome_;
    Material material_{.isLit = false, .isDoubleSided = true};
    TexturePtr cloudPictures_;
};

}  // namespace tw
