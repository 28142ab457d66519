/*
 * Creates the hub of a park scene, connects it with the camera, editor and connector, then builds
 * the screens onto it. The screens read park.hub while they are built, so it is set before the
 * first of them. Some are for solo play alone, and their handles can't be counted on in other
 * parks.
 */
#include "scenes/screens/screens.hpp"

#include "engine/scene/scene.hpp"
#include "online/connect.hpp"
#include "online/word_filter.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "replay/picture_controller.hpp"
#include "scenes/park_scene.hpp"
#include "ui/ui_controller.hpp"

namespace tw {

void AddScreens(ParkScene& park) {
    // The hub comes first: its creation measures the screen for the others.
    UIController& hub = park.attach.Add<UIController>();
    park.hub = &hub;
    hub.cameraController = park.camera;
    hub.parkEditor = park.parkEditor;
    hub.connect = park.connect;
    hub.pictureController = park.attach.Add<PictureController>();
    hub.wordFilter = park.attach.Add<WordFilter>();
    park.connect->_uic = hub;

    // Before the run screen, whose AddSticks writes the touch areas into hub.dialog.
    AddDialog(park);
    AddRunScreen(park);
    if (park.kind == ParkKind::Solo) AddReplayScreen(park);
    AddMainMenu(park);
    if (park.kind == ParkKind::Solo) AddBattleCard(park);
    AddHeader(park);
    AddTrickScreen(park);
    AddDrawShow(park);
    AddLookScreen(park);
    AddParkBrowser(park);
    AddVisitorList(park);
    AddOwnerCard(park);
    AddExScreen(park);
    AddSettingsScreen(park);
    AddAdClip(park);
    if (park.kind == ParkKind::Solo) {
        AddParkEditorScreen(park);
        AddMissionMap(park);
        AddMissionRun(park);
    }
}

}  // namespace tw
