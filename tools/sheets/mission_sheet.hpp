#pragma once

#include <string>

namespace tw::sheets {

/// All missions' parks as their cards show them, one group to a row.
void DrawMissionSheet(const std::string& path);

}  // namespace tw::sheets
