#pragma once

#include <string>
#include <vector>

namespace tw::sheets {

/// One picture of every placeable object; or larger ones of those with the given ids.
void DrawObjectSheet(const std::string& path, const std::vector<int>& ids);

/// The palette's materials, the grounds and the billboard's pictures.
void DrawPaletteSheet(const std::string& path);

}  // namespace tw::sheets
