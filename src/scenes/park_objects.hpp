#pragma once

namespace tw {

class ParkEditor;
class Scene;
struct ParkScene;

/// The surroundings, and an editor that has every template and material but no park yet.
ParkEditor& AddParkEditor(Scene& scene);

/// The same for a scene of the game, joined to its camera.
void AddPark(ParkScene& park);

}  // namespace tw
