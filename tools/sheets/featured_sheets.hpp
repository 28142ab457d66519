#pragma once

#include <string>

namespace tw::sheets {

/// Draws the thumbnail of each park that the operator's folder features into that folder, with its
/// owner's face, and saves a sheet of the thumbnails.
void DrawFeaturedParks(const std::string& folder, const std::string& sheetPath);

}  // namespace tw::sheets
