#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/image/font.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/system.hpp"
#include "engine/widgets/picture.hpp"

namespace tw {

/// The run's characters and icons, each painted at the very size at which it is shown, and packed
/// into a few textures so that neighbours are drawn together.
class Atlas : public System {
public:
    struct Entry {
        TexturePtr texture;  ///< None for what leaves no mark.
        Box uv;
        Box pixels;  ///< From a character's pen, or an icon's corner.
    };

    /// Between whole pixels, a character is painted at this many places.
    static constexpr int kShifts = 3;

    const Entry& GlyphOf(Weight weight, char32_t character, float pixelsPerEm, float spread, int shift);
    const Entry& IconOf(Icon icon, int side);

    /// After a frame's drawing: sends what is new to the textures.
    void Commit();

private:
    struct Page {
        Image image;
        TexturePtr texture;
        int penX = 0, penY = 0, rowHeight = 0;
        bool isStale = false;
    };

    Entry Pack(const Image& image, Vec2 corner);
    Page& PageWithRoom(int width, int height);

    std::vector<Page> pages_;
    std::map<std::tuple<char32_t, Weight, int, int, int>, Entry> glyphs_;
    std::map<std::pair<std::uintptr_t, int>, Entry> icons_;
};

}  // namespace tw
