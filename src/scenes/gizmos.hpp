#pragma once

namespace tw {

class ParkEditor;

/// Gives the editor its handles, their labels and its drag cylinders, all hidden.
void AddGizmos(ParkEditor& editor);

}  // namespace tw
