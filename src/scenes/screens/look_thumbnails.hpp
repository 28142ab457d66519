#pragma once

#include <vector>

#include "engine/render/texture.hpp"

// The look editor's pictures of its items, taken of the real models when they are first shown.
namespace tw::look_thumbnails {

using Pictures = std::vector<TexturePtr>;

Pictures Bodies();
Pictures Heads(int body);
Pictures Tops();
Pictures Pants(int body);
Pictures Shoes();
Pictures Decks();
Pictures HeadTypes(int item, int count);
Pictures TopsTypes(int item);

}  // namespace tw::look_thumbnails
