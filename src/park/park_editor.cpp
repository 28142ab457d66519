/*
 * Handles parks as a whole: loading, generating, switching, hiding and saving them. A park's text
 * is parsed by ReadOrTell or LoadOwnPark, and Deploy then places its records. Saving runs the
 * other way, from ReserveAllJib, which records the objects, to FileJson, which writes the records.
 * InitDesign and End bracket the editing and switch touch, OnDesign and the ground's tiling
 * together.
 */
#include "park/park_editor.hpp"

#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/resources.hpp"
#include "park/jib_list.hpp"
#include "park/park_generator.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_dialog.hpp"

namespace tw {
namespace {

using Mode = DB::GameMode;

constexpr float kSkatingTiles = 100, kDesignTiles = 10;
constexpr size_t kFirstAd = 4;

// This is a reference, not a copy. Callers parse it before deploying, since a deployment can save
// the own park and so replace JsonParkMy.
const std::string& CurrentParkText() {
    const DB& db = DB::instance();
    return db.dbJib.GetJsonPark(db.ParkID);
}

std::string ReadOrEmpty(const std::string& path) {
    try {
        return files::Read(path);
    } catch (const files::Error& error) {
        log::Error("{}", error.what());
        return "";
    }
}

bool TryMoveAside(const std::string& path) {
    try {
        log::Warning("The unreadable park is kept as {}", files::MoveAside(path));
        return true;
    } catch (const files::Error& error) {
        log::Error("{}", error.what());
        return false;
    }
}

}  // namespace

void ParkEditor::Init() {
    const Mode mode = DB::instance().gameMode;
    if (mode == Mode::MYPARK) {
        LoadOwnPark();
    } else if (mode == Mode::BATTLE) {
        deployPark(CurrentParkText());
        ActivateRunPlate(false);
    }
    jibList->ResetAction();
    activateTouch(false);
    changeGroundTilling(kSkatingTiles);
    // The call to at() throws if the scene supplies fewer than five textures.
    if (adMat && (mode == Mode::MYPARK || mode == Mode::OTHERPARK)) adMat->texture = adTexs.at(kFirstAd);
}

void ParkEditor::LoadOwnPark() {
    DB& db = DB::instance();
    const std::string path = db.GetParkJsonPath();
    if (!files::Exists(path)) return GenerateOwnPark(true);

    std::string json = ReadOrEmpty(path);
    if (const auto park = JibListForJson::Parse(json)) {
        // The text is stored before Deploy, which may save a changed park and put a newer text
        // here; the other order would bring the old one back.
        db.dbJib.JsonParkMy = std::move(json);
        return Deploy(*park);
    }
    // The argument is evaluated first, so the old file is moved before a new park is written to
    // its path. If the move fails, the new park stays in memory and the file is left alone.
    GenerateOwnPark(TryMoveAside(path));
    Tell(Tr("パークのデータを読み込めなかったため\n新しいパークを作成しました\n元のファイルは残してあります",
            "Your park could not be read, so a new one was built.\nThe old file has been kept."));
}

void ParkEditor::GenerateOwnPark(bool mayReplaceFile) {
    DB& db = DB::instance();
    generator->Generate(false);
    // Deploy adds a billboard and boxes to an own park whose count is 0, so a generated park gets
    // its count here.
    db.SetParkMove(ParkGenerator::kWork);
    jibList->ReserveAllJib();
    // Saved or not, this is the park to come home to.
    db.dbJib.JsonParkMy = jibList->GetDataForJson().ToText();
    if (mayReplaceFile) SaveOrTell();
}

bool ParkEditor::ReservePark() {
    log::Info("ReservePark");
    // The records are refreshed first, because FileJson writes Jibs and not the objects
    // themselves.
    jibList->ReserveAllJib();
    return jibList->FileJson();
}

void ParkEditor::SaveOrTell() {
    if (!ReservePark()) Tell(Tr("パークを保存できませんでした", "The park could not be saved."));
}

std::optional<JibListForJson> ParkEditor::ReadOrTell(const std::string& json) {
    auto park = JibListForJson::Parse(json);
    if (!park) TellUnreadable();
    return park;
}

void ParkEditor::TellUnreadable() {
    Tell(Tr("パークのデータを読み込めませんでした", "This park could not be read."));
}

void ParkEditor::Tell(const std::string& message) {
    if (dialog) dialog->PutDialogOk(message);
}

bool ParkEditor::CanShowPark(const std::string& json) {
    return ReadOrTell(json).has_value();
}

bool ParkEditor::deployPark(const std::string& json) {
    const auto park = ReadOrTell(json);
    if (park) Deploy(*park);
    return park.has_value();
}

bool ParkEditor::ChangePark() {
    const auto park = ReadOrTell(CurrentParkText());
    if (!park) return false;

    // Clearing waits until the new text has parsed, so a failure leaves the present park standing.
    ClearForNextPark();
    Deploy(*park);
    activateTouch(false);
    const DB& db = DB::instance();
    ShowSurroundings(db.gameMode == Mode::MISSIONPARK ? db.CurrentMissionId : -1);
    Resources::ReleaseUnused();
    return true;
}

void ParkEditor::ChangeParkForReplay(const JibListForJson& jibListForJson) {
    ClearForNextPark();
    // Calling PlaceRecords directly skips the stock check, the added billboard and the saving that
    // Deploy brings.
    PlaceRecords(jibListForJson, /*isIntegerForm=*/true, /*isLimited=*/false);
    FinishDeployment(jibListForJson);
    activateTouch(false);
    Resources::ReleaseUnused();
}

void ParkEditor::ClearForNextPark() {
    HidePark();
    jibList->ClearAllMatTex();
}

void ParkEditor::HidePark() {
    for (SceneObject* object : jibList->Standing()) {
        activateTouchSingle(*object, false);
        removeJib(*object);
    }
    DB::instance().dbJib.ResetDeployNum();
}

bool ParkEditor::AppearPark() {
    const bool isDeployed = deployPark(CurrentParkText());
    activateTouch(false);
    return isDeployed;
}

void ParkEditor::InitDesign() {
    activateTouch(true);
    OnDesign = true;
    changeGroundTilling(kDesignTiles);
}

void ParkEditor::End() {
    SelectEnd();
    CompleteWarpPairs();
    activateTouch(false);
    OnDesign = false;
    changeGroundTilling(kSkatingTiles);
    Resources::ReleaseUnused();
}

float ParkEditor::GetDistancePark() {
    activateTouch(true);
    float reach = 0;
    for (const SceneObject* object : jibList->Standing()) {
        // An object at x -30 and z 12 counts as 30. Height and the object's own size are left out,
        // and an empty park gives 0.
        reach = std::max({reach, std::abs(object->Position().x), std::abs(object->Position().z)});
    }
    return reach;
}

}  // namespace tw
