#include "engine/scene/scene_object.hpp"
#include "park/park_editor.hpp"

namespace tw {

void ParkEditor::SelectEnd() {
    // TODO(UIEditPark): undo the highlight, hide the warp line and the gizmos, and tell the screen.
    SelectTransform = nullptr;
}

}  // namespace tw
