#pragma once

#include <string_view>

#include "engine/render/texture.hpp"

namespace tw::figure {

/// By its path below "Texture/", such as "tops/t_logo_red"; null if there is none.
TexturePtr FindTexture(std::string_view path);

}  // namespace tw::figure
