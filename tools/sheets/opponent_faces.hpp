#pragma once

#include <string>

namespace tw::sheets {

/// One small JPEG for each opponent on the roster, named as the service offers it.
void DrawOpponentFaces(const std::string& folder);

}  // namespace tw::sheets
