/*
 * Builds the boards on which the park editor's player chooses things: the catalogue of objects,
 * the popup that asks before one is added and the strip of texture swatches. Each board is stored
 * in UIEditPark and starts hidden. The catalogue's pictures are rendered from the object templates
 * while the board is built, whereas a swatch looks its texture up in a Follow callback, since one
 * row serves two tabs. Cards, tabs and swatches are appended to vectors in UIEditPark, so the
 * order of creation decides their index.
 */
#include <fmt/core.h>

#include "content/jibs/palette.hpp"
#include "content/surroundings/surroundings.hpp"
#include "engine/render/studio_shot.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/screens/park_editor_screen.hpp"
#include "ui/ui_edit_park.hpp"
#include "ui/ui_park_jib_add_thm.hpp"

namespace tw::park_editor_screen {
namespace {

using namespace kit;

// The shot has the proportions of both stages that can show it, 1.4 to 1. It is twice the 224 by
// 160 of a card and still close to the 588 by 420 of the popup.
constexpr int kShotWidth = 448, kShotHeight = 320;
constexpr Skin kStageSkin{.fill = Rgb(0xa9c8ee), .fillBottom = Rgb(0x6f92c9), .radius = 18};
constexpr Color kTabInk{0, 0.02f, 0.08f};

// Renders a single object by letting the snapshot build its template, turned to the view angles
// for that id. The work is done at the call, once for each card of the catalogue.
TexturePtr PictureOf(int id) {
    const auto build = [id](SceneObject& object) {
        Resources::Load<Template>("Prefab/jib/" + std::to_string(id))->build(object);
    };
    TexturePtr picture = Texture::Snapshot({build, kShotWidth, kShotHeight, JibViewAngles(id)});
    // The id is padded to three digits, so 7 gives "thm007".
    picture->name = fmt::format("thm{:03}", id);
    return picture;
}

Picture& AddStage(Widget& parent, std::string name, const Place& place) {
    return Plate(parent, place, kStageSkin).Add<Picture>(std::move(name), at::Fill());
}

Button& AddObjectCard(Widget& grid, int k) {
    Button& card = CardButton(grid, Indexed("btnsThmObject", k), at::Sized(240, 226));
    card.skin.fill = Rgb(0x070c18, 0.8f);
    auto& thumbnail = card.Object().Add<UIParkJibAddThm>();
    thumbnail.imgThm = AddStage(card, "", at::Top(0, 8, 224, 160));
    // Here k is a position in the catalogue, not an object's id, and CatalogueIdAt translates it.
    // The widget names keep the position.
    thumbnail.imgThm->texture = PictureOf(UIEditPark::CatalogueIdAt(k));
    thumbnail.txHaveNum = Text(card, Indexed("txHaveNum", k), at::BottomBand(8, 44), Sized(kHeading, 32));
    // The price lies in the same strip at the bottom of the card as the owned count. Its coin and
    // number share this group, so goCoin switches both at once.
    Widget& price = Group(card, "", at::Bottom(0, 8, 124, 44));
    Symbol(price, at::Left(0, 0, 40, 40), icons::Coin);
    thumbnail.txCoinNum =
        Text(price, Indexed("txCoinNum", k), at::Fill(44, 0, 0, 0), Tinted(Sized(kHeading, 32), kGold));
    thumbnail.goCoin = price.Object();
    return card;
}

/// The swatches of the palette ids from `first` up to `end`. The banks' also stand for the grounds.
Widget& AddSwatches(Widget& sheet, UIEditPark& ui, std::string name, int first, int end) {
    Widget& row = Group(sheet, std::move(name), at::BottomBand(24, kTouch, 24));
    row.flow = Flow::Row(11, 0.5f);
    const std::vector<MaterialPtr> palette = PaletteMaterials();
    for (int id = first; id < end; ++id) {
        Button& button = CardButton(row, Indexed("btnsThmTex", id), at::Sized(kTouch, kTouch));
        button.selectedSkin.fill = kAccent;
        Picture& swatch = button.Add<Picture>("", at::Fill(7));
        swatch.radius = 18;
        // The texture path is put together now and kept in the callback, because the palette is a
        // local that is gone when the callback runs. The choice depends on the current tab: on the
        // ground tab the id picks a ground, and otherwise the palette material's own texture.
        button.Object().Add<Follow>([&ui, &swatch, id, path = "Texture/jib/" + palette[id]->name] {
            swatch.texture =
                ui.nowTabTex == UIEditPark::kGroundTab ? GroundTexture(id) : Resources::Load<Texture>(path);
        });
        ui.btnsThmTex.emplace_back(button);
    }
    return row;
}

}  // namespace

void AddObjectBoard(Widget& screen, UIEditPark& ui) {
    Widget& board = Hidden(Group(screen, "AddBoard"));
    ui.AddBoard = board;
    // Wider than the screen, as the board is moved on a wide one.
    Backdrop(board).SetPlace(at::Fill(-400, 0, -400, 0));
    Widget& room = TitledSheet(board, at::RightBand(kBoardInset, kBoardWidth, kMargin, kMargin),
                               {"オブジェクトを追加", "ADD AN OBJECT"}, icons::Ramp);
    // The amount goes on the parent of the room, because the room is just the area for content and
    // the coins belong in the header above it.
    ui.txCoinHeaderNum =
        Amount(*room.Parent(), "txCoinHeaderNum", at::TopRight(kMargin + 24, 26, 280, 72), icons::Coin);
    Widget& grid = List(room, "listObjects", at::Fill(), Flow::Grid(kGap)).Content();
    for (int k = 0; k < UIEditPark::kThumbnails; ++k) ui.btnsThmObject.emplace_back(AddObjectCard(grid, k));
}

void AddObjectPopup(Widget& screen, UIEditPark& ui) {
    Panel& backdrop = Hidden(Backdrop(screen, "addPop"));
    ui.addPop = backdrop;
    Panel& sheet = Sheet(backdrop, at::Centre(0, 0, 800, 720));
    ui.imgAddPopThm = AddStage(sheet, "imgAddPopThm", at::Top(0, kMargin, 588, 420));
    ui.txAddPopCoinNum =
        Amount(*ui.imgAddPopThm, "txAddPopCoinNum", at::BottomRight(16, 16, 210, 72), icons::Coin);
    // This is the parent of the number, so switching it takes the whole price badge along and not
    // the digits alone.
    ui.goAddPopCoinThm = ui.txAddPopCoinNum->Parent()->Object();
    ui.txAddPop = Text(sheet, "txAddPop", at::TopBand(480, 80, kMargin), kHeading);
    ui.btnAddPopNo = Bind(SecondaryButton(sheet, "btnAddPopNo", at::BottomLeft(kMargin, kMargin, 350, kTouch),
                                          {"いいえ", "NO"}),
                          Key::N);
    ui.btnAddPopYes = Bind(
        PrimaryButton(sheet, "btnAddPopYes", at::BottomRight(kMargin, kMargin, 350, kTouch), {"はい", "YES"}),
        Key::Enter);
}

void AddTextureBoard(Widget& parent, UIEditPark& ui) {
    Panel& sheet =
        Hidden(Sheet(parent, at::TopRight(kBoardInset, kMargin, kBoardWidth, 260), "TextureBoard"));
    ui.TextureBoard = sheet;
    Widget& tabs = Row(sheet, at::TopBand(24, kTouch, 24), 16, 0.5f);
    for (const Words& words : {Words{"地面", "GROUND"},
                               {"バンク", "BANK"},
                               {"エッジ", "EDGE"},
                               {"レール", "RAIL"},
                               {"コンテナ", "CONTAINER"}}) {
        // The size of the vector before the tab is added gives its index, so ground is 0, bank 1,
        // edge 2, rail 3 and container 4. A change to the order of the words renumbers the tabs.
        Button& tab = Tab(tabs, Indexed("btnsTabTex", ui.btnsTabTex.size()), at::Sized(306, kTouch), words);
        tab.skin.fill = kTabInk.WithAlpha(0.55f);
        tab.selectedSkin = Rounded(kChosenSkin);
        tab.selectedSkin.fill = kTabInk.WithAlpha(0.71f);
        ui.btnsTabTex.emplace_back(tab);
    }
    // Five tabs share three rows, and the bank row is the one that starts visible. The ranges are
    // half open and follow on from each other, from 0 to kPaletteSize. As the calls run in that
    // order, a swatch's index in btnsThmTex equals its palette id, which would no longer hold if
    // they were swapped.
    ui.texBankBoard = AddSwatches(sheet, ui, "texBankBoard", 0, kFirstRailMaterial);
    ui.texRailBoard =
        Hidden(AddSwatches(sheet, ui, "texRailBoard", kFirstRailMaterial, kFirstContainerMaterial));
    ui.texCtnBoard = Hidden(AddSwatches(sheet, ui, "texCtnBoard", kFirstContainerMaterial, kPaletteSize));
}

}  // namespace tw::park_editor_screen
