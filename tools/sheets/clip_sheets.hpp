#pragma once

#include <string>
#include <vector>

namespace tw::sheets {

/// Writes clips-01.jpg and so on into the folder. Each clip is a strip of frames from the toe side,
/// followed by its telling moment from behind, the heel side and the front, and in switch stance.
/// No names means all clips.
void DrawClipStrips(const std::string& folder, std::vector<std::string> names);

/// One picture of every trick, at its telling moment.
void DrawTrickSheet(const std::string& path);

}  // namespace tw::sheets
