#pragma once

#include <string>
#include <vector>

namespace tw::sheets {

struct Sitter {
    std::string userId, wear;
};

/// One small JPEG for each, named as the service offers it.
void DrawFaces(const std::string& folder, const std::vector<Sitter>& sitters);

/// The same for each opponent on the roster.
void DrawOpponentFaces(const std::string& folder);

}  // namespace tw::sheets
