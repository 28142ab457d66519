/*
 * Fills and shows the card of one mission and starts it from there. Show stores the mission in
 * info, which toMission, toFree and changePark read, so it has to run before any of them. Both
 * ways out check the connection before they touch the phase or the park.
 */
#include "bots/ui_pop_mission_park.hpp"

#include "bots/mission_manager.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/picture.hpp"
#include "state/db.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"

namespace tw {
namespace {

using Phase = MissionManager::PhaseMission;

constexpr int kMissionPark = 3;

}  // namespace

void UIPopMissionPark::OnCreate() {
    // btnGoMis stands alone and btnDblMis shares the pair with free riding, but both start the
    // mission.
    for (const auto& button : {btnGoMis, btnDblMis}) button->onTap.Set(*this, &UIPopMissionPark::toMission);
    btnDblFree->onTap.Set(*this, &UIPopMissionPark::toFree);
}

void UIPopMissionPark::Show(int idm) {
    const DB& db = DB::instance();
    info = &db.dbMis.MissionInfoes.at(idm);
    imgThm->texture = Resources::Load<Texture>("Texture/mission/mis_" + std::to_string(idm));
    txStage->SetText(info->StrStage);
    txMisScore->SetNumber(info->MissionScore);
    txTime->SetNumber(info->TimeRemit);
    txReward->SetNumber(info->Reward);
    txRecord->SetNumber(db.dbMis.Records[idm]);
    goCrown->SetActive(db.dbMis.IsCleared(idm));

    const bool isOpen = db.OnDebug || db.dbMis.IsOpen(idm);
    const bool offersFreeRide = db.OnDebug || DBMission::HasFreeRide(idm);
    // Just one of these three shows: the closed notice, the single button or the pair.
    goNoPark->SetActive(!isOpen);
    btnGoMis->SetActive(isOpen && !offersFreeRide);
    goDoubleBtn->SetActive(isOpen && offersFreeRide);
    goPop->SetActive(true);
}

bool UIPopMissionPark::IsPop() const {
    return goPop->IsActive();
}

void UIPopMissionPark::Close() {
    goPop->SetActive(false);
}

bool UIPopMissionPark::CheckOnline() {
    if (Device::Current().IsReachable()) return true;
    uiController->dialog->PutDialogOk("Internet connection failed.");
    return false;
}

void UIPopMissionPark::toMission() {
    if (!CheckOnline()) return;
    DB::instance().dbTrick.ResetTrickQuere();
    uiController->missionManager->CurrentPhase = Phase::NONE;
    changePark();
    uiController->missionManager->StartMission(*info);
}

void UIPopMissionPark::toFree() {
    if (!CheckOnline()) return;
    // This mission is already the current one, so it is enough to close the card and go skating.
    if (info->ID == DB::instance().CurrentMissionId) {
        Close();
        return uiController->OpenSkate();
    }
    uiController->missionManager->CurrentPhase = Phase::FREE;
    changePark();
}

void UIPopMissionPark::changePark() {
    DB& db = DB::instance();
    // The park's data and the mission id are stored before GoOtherPark, so they are in place when
    // the change is asked for.
    db.dbJib.JsonParkMission = db.GetJsonMission(info->ID);
    db.CurrentMissionId = info->ID;
    Close();
    uiController->GoOtherPark(kMissionPark, false);
}

}  // namespace tw
