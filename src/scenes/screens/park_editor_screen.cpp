/*
 * Builds the park editor's screen: the columns of tools at the right, undo and redo with a status
 * line, the camera sliders and the board for framing a capture. AddParkEditorScreen links
 * UIEditPark with the hub, the camera and the editor first, because the later steps read those
 * handles while they build. Once built, the screen keeps itself up to date through Follow
 * callbacks, which derive highlights, captions, the hint and the object count from the state of
 * the boards and the editor.
 */
#include "scenes/screens/park_editor_screen.hpp"

#include "park/jib_list.hpp"
#include "park/park_editor.hpp"
#include "replay/camera_controller.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_edit_park.hpp"

namespace tw {
namespace {

using namespace kit;
using namespace park_editor_screen;

constexpr float kToolGap = 14;
constexpr Place kToolCaption = at::BottomBand(12, 26, 9);
// Level, the camera would see no ground to turn about; straight down, it would lose its yaw.
constexpr float kLeastTilt = 0.05f, kMostTilt = 0.95f;

Button& AddTool(Widget& board, std::string name, int slot, Icon icon, const Words& caption) {
    // Slots count down from the top at a pitch of 146, the height of 132 and the gap of 14. Slot 2
    // therefore starts 292 below the first one.
    const Place place =
        at::TopRight(kMargin, kMargin + slot * (kToolHeight + kToolGap), kToolWidth, kToolHeight);
    Button& tool = IconButton(board, std::move(name), place, icon, caption);
    tool.label->style.size = 24;
    tool.label->SetPlace(kToolCaption);
    return tool;
}

/// While its board is open, the button is the way to close that.
void CloseWhileOpen(Button& tool, Widget& board) {
    // The caption copies the style of the tool's label, so it has to be added after AddTool has
    // set the size to 24. Both lie in the same place, and the callback below shows exactly one of
    // them.
    Label& close = Caption(tool, kToolCaption, {"閉じる", "CLOSE"}, tool.label->style);
    // The tool's own icon is copied into the callback when that is made, because the callback
    // overwrites tool.picture->icon and could not find it again. It looks at the board and not at
    // taps, so the tool changes back however the board was closed.
    tool.Object().Add<Follow>([&tool, &board, &close, icon = tool.picture->icon] {
        tool.isSelected = board.IsActive();
        tool.label->SetActive(!tool.isSelected);
        close.SetActive(tool.isSelected);
        tool.picture->icon = tool.isSelected ? icons::Close : icon;
    });
}

void AddParkTools(UIEditPark& ui) {
    Widget& board = Group(*ui.RightBoard, "onNoSelectBoard");
    board.entrance = SlideFrom(60, 0);
    ui.onNoSelectBoard = board;
    ui.btnAdd = AddTool(board, "btnAdd", 0, icons::Plus, {"追加", "ADD"});
    ui.btnAdd->skin = kPrimarySkin;
    ui.btnTexAll = AddTool(board, "btnTexAll", 1, icons::Roller, {"テクスチャ", "TEXTURE"});
    ui.btnReserve = AddTool(board, "btnReserve", 2, icons::Save, {"保存", "SAVE"});
    ui.btnReserve->picture->tint = kGood;
    // Publish shares slot 2 with save, so the two cover each other unless one of them is hidden.
    ui.btnRelease = AddTool(board, "btnRelease", 2, icons::Upload, {"公開", "PUBLISH"});
    ui.btnEnd = AddTool(board, "btnEnd", 3, icons::Leave, {"終了", "EXIT"});
    CloseWhileOpen(*ui.btnAdd, *ui.AddBoard);
    CloseWhileOpen(*ui.btnTexAll, *ui.TextureBoard);
}

void AddSelectionTools(UIEditPark& ui) {
    Widget& board = Hidden(Group(*ui.RightBoard, "onSelectBoard"));
    board.entrance = SlideFrom(60, 0);
    ui.onSelectBoard = board;
    ui.btnMove = AddTool(board, "btnMove", 0, icons::Move, {"移動", "MOVE"});
    ui.btnRot = AddTool(board, "btnRot", 1, icons::Rotate, {"回転", "ROTATE"});
    ui.btnScale = AddTool(board, "btnScale", 2, icons::Scale, {"拡大縮小", "SCALE"});
    ui.btnTexEach = AddTool(board, "btnTexEach", 3, icons::Roller, {"テクスチャ", "TEXTURE"});
    ui.btnCopy = AddTool(board, "btnCopy", 4, icons::Copy, {"コピー", "COPY"});
    ui.btnRemove = AddTool(board, "btnRemove", 5, icons::Trash, {"削除", "REMOVE"});
    ui.btnRemove->picture->tint = kBad;
    ShowForKeys(KeyCap(*ui.btnRemove, at::TopLeft(-10, -10, 34, 34), Key::R));
    CloseWhileOpen(*ui.btnTexEach, *ui.TextureBoard);
    // The reference to the editor is taken while building, so ui.parkEditor must be set by then.
    // Turning and scaling have two cursors each, and either one lights the tool.
    board.Object().Add<Follow>([&ui, &editor = *ui.parkEditor] {
        ui.btnMove->isSelected = editor.cursorMove->IsActive();
        ui.btnRot->isSelected = editor.cursorRot->IsActive() || editor.cursorRotHoriz->IsActive();
        ui.btnScale->isSelected = editor.cursorScale->IsActive() || editor.cursorScaleAll->IsActive();
    });
}

std::string HintFor(const UIEditPark& ui) {
    // The hint relies on the isSelected flags that the callback in AddSelectionTools sets from the
    // cursors. Moving is the fallback for a selection, so its hint also appears when no cursor is
    // active.
    if (!ui.onSelectBoard->IsActive()) {
        return Tr("タップで選択・ドラッグで視点移動・ピンチやホイールでズーム",
                  "Tap an object to edit it. Drag to pan; pinch or scroll to zoom.");
    }
    if (ui.btnRot->isSelected)
        return Tr("リングをドラッグして回転・地面をタップで決定",
                  "Drag a ring to turn it. Tap the ground when done.");
    if (ui.btnScale->isSelected)
        return Tr("キューブをドラッグして拡大縮小・地面をタップで決定",
                  "Drag a cube to resize it. Tap the ground when done.");
    return Tr("矢印をドラッグして移動・地面をタップで決定",
              "Drag an arrow to move it. Tap the ground when done.");
}

/// What to do next, and how full the park is. They come and go with the history's buttons.
void AddStatus(Widget& board, UIEditPark& ui) {
    Panel& pill = Plate(board, at::Top(0, kMargin, 0, 64), Rounded(kGlassSkin));
    Label& hint = Text(pill, "txHint", at::Fill(), Sized(kBody, 28));
    Panel& meter = Plate(board, at::TopLeft(kMargin, kMargin, 270, 64), Rounded(kGlassSkin));
    Symbol(meter, at::Left(22, 0, 44, 44), icons::Ramp, kAccent);
    Label& count = Text(meter, "txJibCount", at::Fill(72, 0, 20, 0), Sized(kHeading, 30));
    board.Object().Add<Follow>([&ui, &pill, &hint, &count, &editor = *ui.parkEditor] {
        hint.SetText(HintFor(ui));
        // The pill is fitted to the hint's width with a margin at either end. The text must be set
        // first, or the width would belong to the previous hint.
        pill.size.x = hint.PreferredWidth() + 2 * kMargin;
        // With 12 objects in a park that takes 50, this reads "12 / 50".
        count.SetText(std::to_string(editor.jibList->GetJibsCount()) + " / " +
                      std::to_string(editor.NumJibMax));
    });
}

void AddHistory(Widget& screen, UIEditPark& ui) {
    Widget& board = Hidden(Group(screen, "UndoRedoBoard"));
    ui.UndoRedoBoard = board;
    ui.btnUndo = IconButton(board, "btnUndo", at::BottomLeft(kMargin, 28, kToolWidth, 120), icons::Undo,
                            {"元に戻す", "UNDO"});
    ui.btnRedo = IconButton(board, "btnRedo", at::BottomRight(kMargin, 28, kToolWidth, 120), icons::Redo,
                            {"やり直す", "REDO"});
    AddStatus(board, ui);
}

void AddSliders(Widget& screen, CameraController& camera) {
    Slider& yaw = Hidden(SliderBar(screen, "sliderH", at::Bottom(0, kMargin, 960, kTouch), -1, 1));
    Slider& tilt =
        Hidden(SliderBar(screen, "sliderV", at::Left(kMargin, 0, kTouch, 560), kLeastTilt, kMostTilt));
    const auto dress = [](Slider& slider, const Place& badge, Icon icon) {
        // The badge is a child of its slider, so it comes and goes with it. It sits beyond the
        // slider's end, where an offset of -72 and a side of 64 leave a space of 8.
        Symbol(Plate(slider, badge, Rounded(kGlassSkin)), at::Fill(13), icon);
    };
    dress(yaw, at::Left(-72, 0, 64, 64), icons::Rotate);
    dress(tilt, at::Top(0, -72, 64, 64), icons::Eye);
    // These sliders are handed to the camera controller, not to UIEditPark.
    camera.sliderH = yaw;
    camera.sliderV = tilt;
}

/// `side` is -1 or 1. From so far out, the screen's spreading for a tablet keeps it at the square's edge.
Widget& AddShade(Widget& board, std::string name, float side) {
    constexpr float kAnchorX = 810, kHalfSquare = 540, kWidth = 2000;
    Widget& anchor =
        Group(board, std::move(name), {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {side * kAnchorX, 0}, {}});
    // The edge is measured from the anchor and not from the screen's centre. On the left it is -1
    // * (540 - 810) = 270, which is 540 left of the centre once the anchor's -810 is added. The
    // plate then reaches 2000 further out, from -2540 to -540, and the right one mirrors it from
    // 540 to 2540.
    const float edge = side * (kHalfSquare - kAnchorX);
    Plate(anchor, at::LeftBand(side < 0 ? edge - kWidth : edge, kWidth), {.fill = Rgb(0x070c18, 0.82f)});
    return anchor;
}

void AddCaptureBoard(Widget& screen, UIEditPark& ui) {
    Widget& board = Hidden(Group(screen, "captureBoard"));
    board.entrance = kFade;
    ui.captureBoard = board;
    // The two shades leave a square of 1080 clear in the middle, which marks what the capture is
    // framed to.
    ui.rectBlackL = AddShade(board, "rectBlackL", -1);
    ui.rectBlackR = AddShade(board, "rectBlackR", 1);
    Caption(Plate(board, at::Top(0, kMargin, 860, 64), Rounded(kGlassSkin)), at::Fill(),
            {"ドラッグとズームで構図を決めて下さい", "Drag and zoom to frame your park."}, Sized(kBody, 28));
    ui.btnCapture =
        IconButton(board, "btnCapture", at::Right(30, 0, 180, 180), icons::Camera, {"撮影", "CAPTURE"});
    ui.btnCapture->skin = kPrimarySkin;
    ui.btnCaptureCancel = IconButton(board, "btnCaptureCancel", at::Left(30, 0, 180, 180), icons::Close,
                                     {"キャンセル", "CANCEL"});
    ui.btnCaptureCancel->skin = kSecondarySkin;
}

}  // namespace

void AddParkEditorScreen(ParkScene& park) {
    Widget& screen = Screen(park.scene, "UIEditPark");
    UIEditPark& ui = screen.Object().Add<UIEditPark>();
    ui.uiController = park.hub;
    ui.cameraController = park.camera;
    ui.parkEditor = park.parkEditor;
    park.hub->uiEditPark = ui;
    park.parkEditor->uiEditPark = ui;

    AddSliders(screen, *park.camera);
    AddHistory(screen, ui);
    // The order from here on matters. AddObjectBoard and AddTextureBoard set ui.AddBoard and
    // ui.TextureBoard, which AddParkTools and AddSelectionTools dereference for their closing
    // buttons. RightBoard must come before all three that are built inside it. A tool column built
    // any earlier would dereference an unset handle.
    AddObjectBoard(screen, ui);
    ui.RightBoard = Hidden(Group(screen, "RightBoard"));
    AddTextureBoard(*ui.RightBoard, ui);
    AddParkTools(ui);
    AddSelectionTools(ui);
    AddCaptureBoard(screen, ui);
    AddObjectPopup(screen, ui);
}

}  // namespace tw
