#pragma once

#include <string>

namespace tw {

class Runtime;

/// Tells the engine how to make every template, texture and material that is asked for by path.
void RegisterResources();

/// Tells the engine how to build "SoloPark", "BattlePark" and "AmusementPark".
void RegisterScenes(Runtime& runtime);

/// Tells the engine how to build "StartNotice", which only tells why the game cannot start and lets the
/// player quit.
void RegisterStartNotice(Runtime& runtime, std::string notice);

}  // namespace tw
