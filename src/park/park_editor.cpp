#include "park/park_editor.hpp"

#include "engine/scene/scene.hpp"
#include "skater/surfaces.hpp"

namespace tw {

void ParkEditor::ActivateRunPlate(bool isa) {
    for (const auto& object : GetScene().Objects()) {
        if (object->tag == surface::kRunPlate) object->SetActive(isa);
    }
}

}  // namespace tw
