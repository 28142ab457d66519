/*
 * Builds the park browser, a sheet at the right with three tabs and a page for each, and registers
 * the template of a park cell. AddParkBrowser creates UIOtherPark before anything else, since the
 * helpers store their widgets in it. The pick and new pages get empty grids whose content objects
 * are kept for cells to be added to, while the amusement page is fixed artwork above one button.
 * The pages start hidden, so one has to be shown along with the sheet.
 */
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_other_park.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr float kCell = 288, kCellGap = 12;
constexpr float kPadding = 28;
// This comes to 1264. Without the padding 1208 is left for a page, where four cells and three gaps
// take 1188. The spare 20 is too little for a fifth cell.
constexpr float kWidth = 4 * (kCell + kCellGap) + 8 + 2 * kPadding;
constexpr float kNameHeight = 56;
constexpr float kEmptyCellOpacity = 0.3f;

void MakeCell(SceneObject& root) {
    Button& button = CardButton(root, at::Sized(kCell, kCell));
    UIParkCell& cell = root.Add<UIParkCell>();
    cell.btnThis = button;
    cell.imgPark = Thumbnail(button, "imgPark", at::Fill(8, 8, 8, kNameHeight), icons::Ramp);
    cell.txOwner = Text(button, "txOwner", at::BottomBand(8, kNameHeight - 14, 18), Sized(kHeading, 28));
    // The tint is worked out from what the cell holds, so nobody has to mark a cell as empty. It
    // fades to 0.3 with neither an owner's name nor a picture, and either of them brings it back
    // to full.
    root.Add<Follow>([&button, &cell] {
        const bool isEmpty = cell.txOwner->Text().empty() && !cell.imgPark->texture;
        button.tint = kWhite.WithAlpha(isEmpty ? kEmptyCellOpacity : 1);
    });
}

void AddTabs(Widget& sheet, UIOtherPark& ui) {
    // Three tabs and the two gaps between them fill the padded width exactly: 1208 less 24 is
    // 1184, or about 394.7 for each tab.
    constexpr float kTabWidth = (kWidth - 2 * kPadding - 2 * kCellGap) / 3;
    Widget& tabs = Row(sheet, at::TopBand(kPadding, kTouch, kPadding), kCellGap);
    const auto add = [&](std::string name, const Words& words, Icon icon, Handle<Label>& label) -> Button& {
        Button& tab = Tab(tabs, std::move(name), at::Sized(kTabWidth, kTouch), words, icon);
        label = tab.label;
        return tab;
    };
    ui.btnTabPick = add("btnTabPick", {"おすすめ", "PICK"}, icons::Star, ui.txTabPick);
    ui.btnTabNew = add("btnTabNew", {"新着", "NEW"}, icons::Clock, ui.txTabNew);
    ui.btnTabToll = add("btnTabToll", {"遊園地", "AMUSEMENT"}, icons::FerrisWheel, ui.txTabToll);
}

Widget& AddPage(Widget& sheet, std::string name) {
    // The top inset adds up the padding, the row of tabs and a gap, so a page begins just below
    // the tabs that AddTabs places.
    Widget& page =
        Group(sheet, std::move(name), at::Fill(kPadding, kPadding + kTouch + kGap, kPadding, kPadding));
    page.entrance = kFade;
    return Hidden(page);
}

SceneObject& AddGrid(Widget& page, std::string name) {
    // The result is the list's content, not the list itself, because cells have to be children of
    // the content for the grid to lay them out.
    return List(page, std::move(name), at::Fill(), Flow::Grid(kCellGap)).Content().Object();
}

void AddNewPage(Widget& sheet, UIOtherPark& ui) {
    Widget& page = AddPage(sheet, "goNew");
    ui.goNew = page.Object();
    ui.goContentNew = AddGrid(page, "listNew");

    // The note hangs on the page and not in the grid, so it is never laid out or counted as a
    // cell.
    Panel& note = Hidden(Plate(page, at::Bottom(0, 40, 900, 150), kSecondarySkin, "goNoNewParks"));
    ui.goNoNewParks = note.Object();
    Caption(note, at::Fill(kGap),
            {"今週公開されたパークはまだありません\nあなたのパークを公開しよう",
             "No park has been released this week.\nYours could be the first!"},
            Wrapped(kBody));
}

void AddTollPage(Widget& sheet, UIOtherPark& ui) {
    constexpr Skin kDusk{.fill = Rgb(0x4a2fb0), .fillBottom = Rgb(0xf0628c), .radius = 24};
    Widget& page = AddPage(sheet, "goToll");
    ui.goToll = page.Object();

    // The bottom inset leaves room for the entry button, whose band is 130 high, and a gap above
    // it.
    Panel& poster = Plate(page, at::Fill(0, 0, 0, 130 + kGap), kDusk);
    poster.clipsChildren = true;
    Widget& middle = Group(poster, "", at::Centre(0, 0, 1120, 520));
    Symbol(middle, at::Left(0, 0, 480, 480), icons::FerrisWheel, Rgb(0xfff0c8));
    // Each Vec3 holds a star's x, y and size. The x is used as the rotation too, which turns the
    // five stars differently without a fourth number.
    for (const Vec3& star :
         {Vec3{520, 10, 44}, {1040, 30, 64}, {760, -20, 30}, {10, 0, 36}, {980, 450, 40}}) {
        Symbol(middle, at::TopLeft(star.x, star.y, star.z, star.z), icons::Star, kGold).rotation = star.x;
    }
    Caption(middle, at::TopRight(0, 110, 600, 170), {"遊園地", "AMUSEMENT\nPARK"},
            Left(Outlined(Sized(kDisplay, 76))));
    Caption(middle, at::TopRight(0, 300, 600, 120),
            {"スケートボードのまま\nアトラクションを楽しもう",
             "Bring your board.\nEvery ride is yours to skate."},
            Left(Wrapped(kBody)));

    ui.btnAmusementPark = PrimaryButton(page, "btnAmusementPark", at::BottomBand(0, 130),
                                        {"開園中！ 入場する", "OPEN NOW!  ENTER"}, icons::Ride);
    ui.goTxAmuseOpen = ui.btnAmusementPark->label->Object();
}

}  // namespace

void RegisterParkCellTemplate() {
    // One recipe serves this path, so the loader's argument is ignored. The registration has to
    // come before the first load of UIParkCell::kTemplate.
    Resources::Register<Template>(UIParkCell::kTemplate, [](std::string_view) {
        return std::make_shared<Template>("thmPark", MakeCell);
    });
}

void AddParkBrowser(ParkScene& park) {
    Widget& screen = Hidden(Screen(park.scene, "UIOtherPark"));
    UIOtherPark& ui = screen.Object().Add<UIOtherPark>();
    ui.uiController = park.hub;
    park.hub->uiOtherPark = ui;

    Panel& sheet =
        Hidden(Sheet(screen, at::RightBand(kMargin, kWidth, kHeaderHeight + kGap, kMargin), "goOther"));
    ui.goOther = sheet.Object();
    ui.rectOther = sheet;
    AddTabs(sheet, ui);
    Widget& picks = AddPage(sheet, "goPick");
    ui.goPick = picks.Object();
    ui.goContentPick = AddGrid(picks, "listPick");
    AddNewPage(sheet, ui);
    AddTollPage(sheet, ui);
}

}  // namespace tw
