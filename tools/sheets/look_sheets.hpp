#pragma once

#include <string>

namespace tw::sheets {

/// Writes heads.jpg, tops.jpg, gear.jpg and poses.jpg into the folder: every item in every type from
/// the front and from behind, and outfits in the poses that strain them most. looks.jpg is a selection.
void DrawLookSheets(const std::string& folder);

}  // namespace tw::sheets
