#pragma once

namespace tw {

class Runtime;

/// Tells the engine how to make every template, texture and material that is asked for by path.
void RegisterResources();

/// Tells the engine how to build "SoloPark", "BattlePark" and "AmusementPark".
void RegisterScenes(Runtime& runtime);

}  // namespace tw
