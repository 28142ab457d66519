/*
 * Opens a mission's card when its button is tapped and, whenever the map is shown or hidden, moves
 * the red marker to the current mission.
 */
#include "bots/ui_mission_park.hpp"

#include "bots/ui_pop_mission_park.hpp"
#include "engine/widgets/button.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"

namespace tw {
namespace {

constexpr float kFinaleMarkerScale = 2.2f;

}  // namespace

void UIMissionPark::OnCreate() {
    for (int id = 0; id < std::ssize(btns); ++id) {
        // Capturing id by value gives each button its own mission.
        btns[id]->onTap.Set(*this, [this, id] { uiController->uiPopMisPark->Show(id); });
    }
}

void UIMissionPark::OnStart() {
    if (DB::instance().IsWide) goMission->position.x -= DB::instance().WideMargin;
}

void UIMissionPark::ShowMissionParks(bool isshow) {
    goMission->SetActive(isshow);
    const DBMission& missions = DB::instance().dbMis;
    // This becomes an index into btns, so GetNowMission has to return at least 1.
    const int next = missions.GetNowMission() - 1;
    rectRedMarker->SetActive(!missions.IsCleared(next));
    rectRedMarker->position = btns[next]->position;
    rectRedMarker->scale = DBMission::IsFinale(next) ? kFinaleMarkerScale : 1;
}

bool UIMissionPark::IsActive() const {
    return goMission->IsActive();
}

}  // namespace tw
