#include "engine/widgets/picture.hpp"

#include "engine/widgets/brush.hpp"

namespace tw {

void Picture::Draw(Brush& brush) const {
    const Vec2 room = Bounds().Size();
    if (!texture) {
        if (icon) brush.DrawIcon(Bounds().Centre(), std::min(room.x, room.y) * iconScale, icon);
        return;
    }
    // A texture that is painted on demand does not know its size, and is stretched.
    const bool keepsShape = fit != Fit::Stretch && texture->Width() > 0;
    const Vec2 zoom = keepsShape ? room / Vec2(texture->Width(), texture->Height()) : Vec2(1);
    const bool isCropped = fit == Fit::Cover;
    const Vec2 shown = isCropped ? room : room * std::min(zoom.x, zoom.y) / zoom;
    const Vec2 share = isCropped ? zoom / std::max(zoom.x, zoom.y) : Vec2(1);
    brush.DrawTexture(Box::Around(Bounds().Centre(), shown), texture, Box::Around(Vec2(0.5f), share), radius);
}

}  // namespace tw
