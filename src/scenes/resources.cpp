/*
 * Runs the registrations for online, scenery, skater and screen resources in one go. It has to
 * happen before a park is built, since AddJibList loads its templates by path and uses the result
 * at once.
 */
#include "content/surroundings/surroundings.hpp"
#include "online/connect_strage.hpp"
#include "scenes/body_model.hpp"
#include "scenes/jib_templates.hpp"
#include "scenes/kit/trick_parts.hpp"
#include "scenes/mission_pictures.hpp"
#include "scenes/scenes.hpp"
#include "scenes/screens/replay_screen.hpp"
#include "scenes/screens/screens.hpp"
#include "scenes/skater_template.hpp"
#include "skater/figures.hpp"

namespace tw {

void RegisterResources() {
    ConnectStrage::RegisterResources();
    RegisterGroundTextures();
    RegisterBodyModels();
    RegisterDefaultFace();
    RegisterSkaterTemplate();
    RegisterJibTemplates();
    RegisterParkCellTemplate();
    RegisterVisitorBarTemplate();
    RegisterVideoTiles();
    RegisterMissionPictures();
    kit::RegisterTrickBarTemplate();
}

}  // namespace tw
