#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The files that ship with the game, named by their path under `data/`: "parks/battle_0.json".
/// They lie beside the program or in ../share/tarnwick. A missing one is a files::Error.
namespace tw::game_data {

std::string Path(std::string_view name);

std::string Read(std::string_view name);

/// The lines of a text file, trimmed, without the blank ones and those that start with '#'.
std::vector<std::string> ReadLines(std::string_view name);

}  // namespace tw::game_data
