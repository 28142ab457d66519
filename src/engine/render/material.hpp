#pragma once

#include <memory>
#include <string>

#include "engine/math/math.hpp"
#include "engine/render/texture.hpp"

namespace tw {

enum class Blend {
    Opaque,
    Cutout,  ///< Opaque, with holes where the alpha is below a half.
    Transparent,
    Additive,
};

/// How a surface looks: colour × texture × the mesh's vertex colours, lit by the sun and the sky.
/// It may be changed at any time, and all who share it change with it.
struct Material {
    std::string name;
    Color color = kWhite;

    TexturePtr texture;
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    /// The texture keeps its size in the world however the object is scaled. As MeshBuilder's
    /// coordinates are metres, a tiling of 0.5 then repeats it every two metres.
    bool isWorldSized = false;

    /// Laid over the first with an offset of its own, for water: where both are light, it glints.
    TexturePtr secondTexture;
    Vec2 secondOffset{0, 0};

    /// From 0, matt, to 1, polished.
    float gloss = 0;
    /// Light of its own, added to the rest.
    Color emission = kBlack;

    Blend blend = Blend::Opaque;
    bool isLit = true;
    bool isDoubleSided = false;
    /// Drawn over the world and clear of haze, as the editor's handles are.
    bool isOnTop = false;
};

using MaterialPtr = std::shared_ptr<Material>;

/// For designated initialisers: `MakeMaterial({.color = Rgb(0xff8800), .gloss = 0.5f})`.
inline MaterialPtr MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace tw
