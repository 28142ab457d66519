/*
 * Drives the park editor's screen by switching boards and buttons on and off, while parkEditor
 * changes the park itself. Init hooks up the taps, StartDesign sets the opening state, and toEnd
 * leads out through Leave, asking first if something is unsaved. The history in jibList and the
 * flag isChangeTex decide together what counts as unsaved. ShowHistory turns them into button
 * states, so it has to run again after either has changed.
 */
#include "ui/ui_edit_park.hpp"

#include <utility>

#include "engine/input/input.hpp"
#include "engine/platform/log.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"

namespace tw {
namespace {

constexpr float kUsualRatio = 1.777f;
// CatalogueIdAt returns the same number for place 58, so the two must change together.
constexpr int kBigBowl = 511;

}  // namespace

void UIEditPark::OnStart() {
    if (const DB& db = DB::instance(); db.IsWide) {
        RightBoard->position.x -= db.WideMargin;
        AddBoard->position.x -= db.WideMargin;
        btnUndo->position.x += db.WideMargin;
        btnRedo->position.x -= db.WideMargin;
    }
    const Vec2 screen = Input::Current().ScreenSize();
    // A screen narrower than the usual ratio pushes both bars outwards by half the difference: at
    // 4:3 the factor is 1 + (1.777 - 1.333) / 2, about 1.22. A wider screen gives 1.
    const float spread = 1 + std::max(0.0f, kUsualRatio - screen.x / screen.y) / 2;
    rectBlackL->position.x *= spread;
    rectBlackR->position.x *= spread;
}

void UIEditPark::Init() {
    btnMove->onTap.Set(*parkEditor, &ParkEditor::ToMove);
    btnRot->onTap.Set(*parkEditor, &ParkEditor::ToRot);
    btnScale->onTap.Set(*parkEditor, &ParkEditor::ToScale);
    btnRemove->onTap.Set(*parkEditor, &ParkEditor::ToRemove);
    btnUndo->onTap.Set(*this, [this] { parkEditor->ToUnRedo(true); });
    btnRedo->onTap.Set(*this, [this] { parkEditor->ToUnRedo(false); });
    btnCopy->onTap.Set(*this, &UIEditPark::toCopy);
    btnReserve->onTap.Set(*this, &UIEditPark::toReserve);
    btnEnd->onTap.Set(*this, &UIEditPark::toEnd);
    btnRelease->onTap.Set(*this, &UIEditPark::toRelease);
    btnCapture->onTap.Set(*this, &UIEditPark::toCapture);
    btnCaptureCancel->onTap.Set(*this, &UIEditPark::toCaptureCancel);
    InitBoards();
}

UIDialog& UIEditPark::Dialog() const {
    return *uiController->dialog;
}

bool UIEditPark::IsActive() const {
    return cameraController->mode == CameraController::ModeCamera::DESIGN;
}

void UIEditPark::StartDesign() {
    isAskingToLeave_ = false;
    RightBoard->SetActive(true);
    onNoSelectBoard->SetActive(true);
    onSelectBoard->SetActive(false);
    parkEditor->InitDesign();
    // showButtons reads the editor's selection and history, so it follows InitDesign. isChangeTex
    // needs no reset here, as toEnd calls Leave only once it is false.
    showButtons(true);
    cameraController->SetDesignPosition(parkEditor->GetDistancePark());
    txAddPop->SetText(Tr("配置しますか？", "Would you like to place this ?"));
}

void UIEditPark::toEnd() {
    log::Info("toEnd");
    if (!HasUnsavedChanges()) return Leave();
    // What is not saved would stand until the game ends and then be gone: the player decides now.
    isAskingToLeave_ = true;
    Dialog().Ask(Tr("パークの変更を保存しますか？\n「いいえ」を選ぶと\n前回保存した状態に戻ります",
                    "Would you like to save your park?\nIf not, it goes back to how it was last saved."),
                 WhileAlive([this] {
                     isAskingToLeave_ = false;
                     // After a failed save the editor stays open, with the edits and the message
                     // that Reserve has put up.
                     if (Reserve()) Leave();
                 }),
                 WhileAlive([this] {
                     isAskingToLeave_ = false;
                     PutBackSavedPark();
                     Leave();
                 }));
}

void UIEditPark::PutBackSavedPark() {
    parkEditor->SelectEnd();
    parkEditor->ChangePark();
    // The history does not hold textures, so without this HasUnsavedChanges would still report
    // them at the next visit.
    isChangeTex = false;
}

void UIEditPark::Leave() {
    cameraController->SetMenuPosition();
    parkEditor->End();
    for (const auto& board : {TextureBoard, AddBoard, RightBoard, UndoRedoBoard}) board->SetActive(false);
    // The back key closes the notice about the picture without running its action.
    Dialog().ActOk = {};
    uiController->OpenEditPark(false);
}

void UIEditPark::BackAction() {
    // A publication that is under way needs the screen as it is for its picture.
    if (Dialog().IsLoading() || IsTakingPicture()) return;
    // The back key has closed the question about leaving: the player stays.
    if (std::exchange(isAskingToLeave_, false)) return;
    // ShowHistory sets btnUndo's own state even while UndoRedoBoard is hidden behind an open
    // board, hence IsShown and not IsActive: the back key then closes that board instead of
    // undoing.
    if (btnUndo->IsShown()) return parkEditor->ToUnRedo(true);
    if (captureBoard->IsActive()) return toCaptureCancel();
    if (AddBoard->IsActive()) return toAdd();
    if (TextureBoard->IsActive()) return EndTex();
    if (onSelectBoard->IsActive()) return SelectEndUI();
    toEnd();
}

void UIEditPark::showButtons(bool isshow) {
    for (const auto& button : {btnEnd, btnTexAll, btnAdd, btnRemove, btnMove, btnRot, btnCopy, btnTexEach}) {
        button->SetActive(isshow);
    }
    btnScale->SetActive(isshow && MayScale());
    UndoRedoBoard->SetActive(isshow);
    // Comes last, because ShowHistory reads btnEnd's state to learn whether the buttons are shown.
    ShowHistory();
}

bool UIEditPark::MayScale() const {
    return !ParkEditor::IsGlowPrefab(parkEditor->SelectIdp) && parkEditor->SelectIdp != kBigBowl;
}

void UIEditPark::ShowHistory() {
    const JibList& list = *parkEditor->jibList;
    btnUndo->SetActive(list.IsUndo());
    btnRedo->SetActive(list.IsRedo());
    const bool areButtonsShown = btnEnd->IsActive(), isUnsaved = HasUnsavedChanges();
    // Saving and publishing are never offered together. One step that can be undone shows
    // btnReserve; undoing it brings btnRelease back, unless a texture was changed. Steps that can
    // only be redone do not count as unsaved.
    btnReserve->SetActive(areButtonsShown && isUnsaved);
    btnRelease->SetActive(areButtonsShown && !isUnsaved);
}

bool UIEditPark::HasUnsavedChanges() const {
    return isChangeTex || parkEditor->jibList->IsUndo();
}

void UIEditPark::Select() {
    if (parkEditor->SelectIdp < 0) return;
    onNoSelectBoard->SetActive(false);
    onSelectBoard->SetActive(true);
    cameraController->SetGlow(false);
    btnRot->SetActive(true);
    btnScale->SetActive(MayScale());
    ShowHistory();
}

void UIEditPark::SelectEndUI() {
    if (onNoSelectBoard->IsActive()) return;
    onNoSelectBoard->SetActive(true);
    onSelectBoard->SetActive(false);
    cameraController->SetGlow(true);
    // Comes before TapGround, which can reach MayScale through EndTex and showButtons, and that
    // looks at the selection.
    parkEditor->SelectEnd();
    TapGround();
}

void UIEditPark::TapGround() {
    EndTex();
    // EndTex refreshes the buttons only if the texture board was open, so the other case is
    // covered here.
    ShowHistory();
}

bool UIEditPark::HasRoomFor(int count) {
    if (parkEditor->jibList->GetJibsCount() + count <= parkEditor->NumJibMax) return true;
    Dialog().PutDialogOk(Tr("オブジェクトの数が最大値です\nこれ以上は増やせません",
                            "You cannot increase more than this. The number of objects is maximum."));
    return false;
}

void UIEditPark::toCopy() {
    // Duplicate is not tried when there is no room, so the player gets one message: either about
    // the maximum or about an object that cannot be copied.
    if (!HasRoomFor(1) || parkEditor->Duplicate()) return;
    Dialog().PutDialogOk(Tr("これはコピー出来ません\n[ADD]ボタンから追加して下さい",
                            "This can not be copied. Please use the [ADD] button."));
}

void UIEditPark::toReserve() {
    Reserve();
}

bool UIEditPark::Reserve() {
    JibList& list = *parkEditor->jibList;
    if (list.GetJibsCount() == 0) {
        Dialog().PutDialogOk("No Park Object");
        return false;
    }
    // This can still change the park, so it has to precede the save.
    parkEditor->CompleteWarpPairs();
    // A failure returns before the history and isChangeTex are cleared, so undo and the save
    // button stay available.
    if (!parkEditor->ReservePark()) {
        Dialog().PutDialogOk(Tr("パークを保存できませんでした\n編集した内容は残っています",
                                "The park could not be saved.\nYour edits are still here."));
        return false;
    }
    // The count has to be read before ResetAction. toRelease later judges by GetParkMove whether
    // enough work was done.
    DB::instance().SetParkMove(list.GetActionCount());
    list.ResetAction();
    isChangeTex = false;
    ShowHistory();
    Dialog().PutDialogOk(Tr("保存しました", "The current park has been saved."));
    return true;
}

}  // namespace tw
