/*
 * Builds the main menu of a park: routes to the editors and other parks on the right, the player's
 * standings on the left, and a notice about visitors under the header. AddMainMenu creates the
 * UIMainMenu component first, links it with the hub in both directions, then passes it to the
 * helpers, which store a handle to each widget they make. The button group and the notice start
 * hidden, and the code here never shows them. The park's kind decides which routes are offered.
 */
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_main_menu.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr float kWidth = 640, kHeight = 800;
constexpr float kStagger = 0.03f;  // Seconds between the entrances of neighbours.

Button& AddTile(Widget& parent, std::string name, const Place& place, Icon icon, const Words& words) {
    Button& tile = IconButton(parent, std::move(name), place, icon, words);
    tile.skin = Rounded(kSheetSkin, 30);
    // Tiles enter from the top left to the bottom right, with a step sideways counting half as
    // much as a step down. The tile at (0, 52) waits about 0.01 seconds and the one at (440, 52)
    // waits 0.03 * (52 + 220) / 150, about 0.054.
    tile.entrance = SlideFrom(90, 0, kStagger * (place.position.y + place.position.x / 2) / 150);
    return tile;
}

void AddHeading(Widget& parent, float y, const Words& words) {
    Panel& tag = Plate(parent, at::TopLeft(0, y - 4, 260, 46), Rounded(kSheetSkin, 14));
    tag.entrance = kFade;
    Caption(tag, at::Fill(16, 0, 16, 0), words, Sized(kTitle, 30));
}

void AddRoutes(Widget& menu, UIMainMenu& ui, ParkKind kind) {
    Widget& block = Group(menu, "", at::Right(80, kHeaderHeight / 2, kWidth, kHeight));
    AddHeading(block, 0, {"カスタマイズ", "CUSTOMIZE"});
    ui.btnEditSkater =
        AddTile(block, "btnEditSkater", at::TopLeft(0, 52, 200, 200), icons::Shirt, {"スケーター", "SKATER"});
    ui.btnEditTrick =
        AddTile(block, "btnEditTrick", at::TopLeft(220, 52, 200, 200), icons::Ollie, {"トリック", "TRICK"});
    ui.btnEditPark = AddTile(block, "btnEditPark", at::TopLeft(440, 52, 200, 200), icons::Ramp,
                             {"パーク編集", "EDIT PARK"});

    AddHeading(block, 288, {"滑りに行く", "GO SKATE"});
    // Two tiles of 310 with a gap of 20 fill the 640 of kWidth, just as the three tiles of 200
    // above do with two such gaps.
    constexpr Place kFirst = at::TopLeft(0, 340, 310, 240), kSecond = at::TopLeft(330, 340, 310, 240);
    ui.btnGoMission = AddTile(block, "btnGoMission", kFirst, icons::Flag, {"ミッション", "MISSION"});
    ui.btnGoOther = AddTile(block, "btnGoOther", kSecond, icons::Globe, {"他のパーク", "OTHER PARK"});
    // Lies exactly over btnGoMission and starts hidden, so the two must not be active together.
    ui.btnGoMy = Hidden(AddTile(block, "btnGoMy", kFirst, icons::Home, {"マイパーク", "MY PARK"}));
    ui.btnGoOnline = PrimaryButton(block, "btnGoOnline", at::TopLeft(0, 600, kWidth, 180),
                                   {"オンラインバトル", "ONLINE BATTLE"}, icons::Trophy);
    ui.btnGoOnline->label->style.slant = kSlant;
    // At 0.15 seconds this is the last route to enter, after btnGoOther at about 0.1.
    ui.btnGoOnline->entrance = SlideFrom(90, 0, 5 * kStagger);
    // Everything below applies to the Amusement park alone, so a route meant for every kind has to
    // be added above this return.
    if (kind != ParkKind::Amusement) return;

    // The rides are a scene of their own, from which the only way is home.
    ui.btnGoOnline->isInteractable = false;
    ui.btnGoOnline->skin = kSecondarySkin;  // Greyed orange turns muddy over the scenery.
    for (const auto& route : {ui.btnGoMission, ui.btnGoOther}) route->SetActive(false);
    // Widened from 310 to the full row, since both of the tiles that shared it are now inactive.
    ui.btnGoMy->size.x = kWidth;
    ui.btnGoMy->SetActive(true);
}

Button& AddStanding(Widget& menu, std::string name, int row) {
    // Cards are 132 high and 152 apart, which leaves gaps of 20. Rows 0 to 3 start from -226, -74,
    // 78 and 230, nearly even about the middle, before half the header's height moves them all
    // down.
    const float y = kHeaderHeight / 2 - 226 + static_cast<float>(row) * 152;
    Button& button = CardButton(menu, std::move(name), at::Left(kMargin, y, 320, 132));
    button.skin = Rounded(kSheetSkin, 30);
    button.entrance = SlideFrom(-90, 0, kStagger * static_cast<float>(row));
    return button;
}

constexpr Place kEmblem = at::Left(24, 0, 76, 76);
constexpr Place kBesideEmblem = at::Fill(120, 0, 20, 0);

// Returns the empty number label for the caller to keep. On a card 132 high the caption ends at
// 132 - 78 = 54, which is where the number begins.
Label& AddCount(Button& button, std::string name, Icon icon, const Words& words) {
    Symbol(button, kEmblem, icon);
    Caption(button, at::Fill(120, 20, 20, 78), words, Left(kSmall));
    return Text(button, std::move(name), at::Fill(120, 54, 20, 18), Left(Sized(kHeading, 46)));
}

void AddStandings(Widget& menu, UIMainMenu& ui) {
    ui.btnClass = AddStanding(menu, "btnClass", 0);
    ui.txClass = ClassBadge(*ui.btnClass, "txClass", at::Left(16, 0, 92, 92));
    Caption(*ui.btnClass, kBesideEmblem, {"クラス", "CLASS"}, Left(Sized(kHeading, 34)));
    ui.btnEx = AddStanding(menu, "btnEx", 1);
    ui.txEx = AddCount(*ui.btnEx, "txEx", icons::Ex, {"経験値", "EXPERIENCE"});
    ui.btnVisitor = AddStanding(menu, "btnVisitor", 2);
    ui.txVisitor = AddCount(*ui.btnVisitor, "txVisitor", icons::People, {"ビジター", "VISITORS"});
    ui.btnSetting = AddStanding(menu, "btnSetting", 3);
    Symbol(*ui.btnSetting, kEmblem, icons::Gear);
    Caption(*ui.btnSetting, kBesideEmblem, {"設定", "SETTINGS"}, Left(Sized(kHeading, 34)));
}

void AddVisitNotice(Widget& screen, UIMainMenu& ui) {
    // The parent is the screen and not the menu group, so the notice can be shown while the main
    // buttons are hidden.
    Panel& notice = Hidden(Sheet(screen, at::Top(0, kHeaderHeight + kGap, 720, 150), "goInfoVisit"));
    ui.goInfoVisit = notice.Object();
    Symbol(notice, at::Left(32, 0, 84, 84), icons::People, kAccent);
    ui.txInfoVisit = Text(notice, "txInfoVisit", at::Fill(144, 16, 136, 16), Left(kBody));
    ui.btnCloseInfoVisit = IconButton(notice, "btnCloseInfoVisit", at::Right(28, 0, 88, 88), icons::Close);
}

}  // namespace

void AddMainMenu(ParkScene& park) {
    Widget& screen = Screen(park.scene, "UIMainMenu");
    UIMainMenu& ui = screen.Object().Add<UIMainMenu>();
    ui.uiController = park.hub;
    // The hub gets its handle here and the component got the hub just above; each side can then
    // reach the other.
    park.hub->uiMainMenu = ui;

    Widget& menu = Hidden(Group(screen, "goMainBtns"));
    ui.goMainBtns = menu.Object();
    AddRoutes(menu, ui, park.kind);
    AddStandings(menu, ui);
    AddVisitNotice(screen, ui);
}

}  // namespace tw
