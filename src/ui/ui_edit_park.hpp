#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace tw {

class Button;
class CameraController;
class Label;
class ParkEditor;
class Picture;
class UIController;
class UIDialog;
class UIParkJibAddThm;
class Widget;

/// The park editor's screen; the editing itself is the ParkEditor's. Its state is which boards are
/// shown. Each group of operations lives in the source file that its heading names.
class UIEditPark final : public Component {
public:
    static constexpr int kThumbnails = 100;
    enum TexTab { kGroundTab, kBankTab, kEdgeTab, kRailTab, kContainerTab };

    /// The catalogue id that the add board offers in that place.
    static int CatalogueIdAt(int k);

    // Set by the scene.
    Handle<CameraController> cameraController;
    Handle<UIController> uiController;
    Handle<ParkEditor> parkEditor;

    Handle<Widget> RightBoard, onNoSelectBoard, onSelectBoard, UndoRedoBoard;
    Handle<Widget> AddBoard, addPop;
    Handle<Widget> TextureBoard, texBankBoard, texRailBoard, texCtnBoard;
    Handle<Widget> captureBoard;
    Handle<Widget> rectBlackL, rectBlackR;  ///< They cover what the square picture will leave out.

    Handle<Button> btnAdd, btnTexAll, btnReserve, btnRelease, btnEnd;
    Handle<Button> btnMove, btnRot, btnScale, btnTexEach, btnCopy, btnRemove;
    Handle<Button> btnUndo, btnRedo, btnCapture, btnCaptureCancel, btnAddPopYes, btnAddPopNo;
    std::vector<Handle<Button>> btnsThmObject, btnsTabTex;
    std::vector<Handle<Button>> btnsThmTex;  ///< By palette id.

    Handle<Label> txCoinHeaderNum, txAddPop, txAddPopCoinNum;
    Handle<Picture> imgAddPopThm;
    Handle<SceneObject> goAddPopCoinThm;

    int nowTabTex = kGroundTab;
    int idAdd = 0;             ///< What the pop-up asks about.
    bool isChangeTex = false;  ///< Since the last save; the history knows nothing of textures.

    // --- Opening, selecting and saving (ui_edit_park.cpp)

    void Init();
    void StartDesign();
    /// The back key: it undoes for as long as it can, and then closes what is uppermost.
    void BackAction();
    bool IsActive() const;

    void Select();
    void SelectEndUI();
    void TapGround();
    /// Offers undo, redo, and either saving or publishing, as the history stands.
    void ShowHistory();
    /// Textures, or steps in the history, since the last save.
    bool HasUnsavedChanges() const;

    // --- The add board and the texture board (ui_edit_park_boards.cpp)

    void UpdateAddBoardInfo(int idp);
    void ResetHeaderCoin();
    void EndTex();

    // --- Publishing (ui_edit_park_publishing.cpp)

    /// The park's picture is being framed or taken.
    bool OnCapture() const;

    void OnStart() override;

private:
    // ui_edit_park.cpp
    UIDialog& Dialog() const;
    void showButtons(bool isshow);
    bool MayScale() const;
    /// Tells the player if there is not.
    bool HasRoomFor(int count);
    void toCopy();
    void toReserve();
    /// Tells the player how it went.
    bool Reserve();
    /// Asks first whether to keep what is not saved.
    void toEnd();
    void PutBackSavedPark();
    void Leave();

    // ui_edit_park_boards.cpp
    void InitBoards();
    void toAdd();
    void addJibSelect(int k);
    void toAddPopYes();
    void toAddPopNo();
    void exeAddJib();
    void toTexAll() { ToggleTex(*btnTexAll); }
    void toTexEach() { ToggleTex(*btnTexEach); }
    void ToggleTex(Button& pressed);
    void toTex();
    void toChangeTexTab(int ti);
    void toChangeTex(int id);

    // ui_edit_park_publishing.cpp
    void toRelease();
    void setThumCap();
    void ShowControls(bool isShown);
    void toCapture();
    void toCaptureCancel();
    void capturePark();
    void endCap();
    bool IsTakingPicture() const;
    Routine WatchForResult();

    std::vector<Handle<UIParkJibAddThm>> thmsAddObject;
    bool isResultShown_ = false;
    bool isAskingToLeave_ = false;
};

}  // namespace tw
