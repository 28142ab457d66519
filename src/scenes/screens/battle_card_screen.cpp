/*
 * Lays out the panel from which a player enters a battle: a summary on top, the trick slots in a
 * grid and two buttons at the foot. UITrickBattle sits on the screen, while the sheet inside it
 * starts hidden. The component receives the labels, rows and buttons, and it and the hub point at
 * each other.
 */
#include "scenes/kit/kit.hpp"
#include "scenes/kit/trick_parts.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "state/db_trick.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_trick_bar.hpp"
#include "ui/ui_trick_battle.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr float kWidth = 1080, kHeight = 880, kSummaryHeight = 124, kFootHeight = 116;

void AddSummary(Widget& room, UITrickBattle& ui) {
    Panel& band = Plate(room, at::TopBand(0, kSummaryHeight));
    ui.txClass = ClassBadge(band, "txClass", at::Left(14, 0, 100, 100));
    Caption(band, at::TopLeft(130, 18, 500, 46), {"10人・60秒のトリック勝負", "10 skaters, 60 seconds"},
            Left(Sized(kTitle, 36)));
    Caption(band, at::TopLeft(130, 68, 500, 38),
            {"3位までに入ると EX を獲得", "Finish in the top three to win EX"}, Left(kSmall));
    Caption(band, at::TopRight(28, 14, 300, 34), {"セット合計", "SET TOTAL"}, Right(kSmall));
    ui.txTotal =
        Text(band, "txTotal", at::TopRight(28, 46, 300, 68), Right(Tinted(Sized(kTitle, 60), kGold)));
}

}  // namespace

void AddBattleCard(ParkScene& park) {
    Widget& screen = Screen(park.scene, "UITrickBattle");
    auto& ui = screen.Object().Add<UITrickBattle>();
    ui.uiController = park.hub;
    park.hub->uiTrickBattle = ui;

    // Half the header's height below the middle, which centres the sheet in the space under the
    // header.
    Widget& room = TitledSheet(screen, at::Right(kMargin, kHeaderHeight / 2, kWidth, kHeight),
                               {"オンラインバトル", "ONLINE BATTLE"}, icons::Trophy);
    // The room is only the content area; its parent is hidden so that the title goes with it.
    Widget& sheet = Hidden(*room.Parent());
    ui.goTrickBattle = sheet.Object();
    ui.rectTrick = sheet;
    ui.txCount = Text(sheet, "txCount", at::TopRight(kMargin, 36, 220, 56), Right(Tinted(kHeading, kAccent)));
    AddSummary(room, ui);

    Widget& slots = Group(room, "", at::Fill(0, kSummaryHeight + kGap, 0, kFootHeight + kGap));
    // Two columns need 492 + 12 + 492 = 996 units of width.
    slots.flow = Flow::Grid(12);
    // At 100 high the rows are over the limit of 72 and get the two-line layout, scaled by 100 /
    // 108.
    for (size_t slot = 0; slot < DBTrick::kSlots; ++slot)
        ui.utbs.emplace_back(TrickBar(slots, Indexed("utbs", slot), at::Sized(492, 100)));

    ui.btnEdit = SecondaryButton(room, "btnEdit", at::BottomLeft(0, 0, 380, kFootHeight),
                                 {"トリック編集", "EDIT TRICKS"}, icons::Pencil);
    ui.btnBattle = PrimaryButton(room, "btnBattle", at::BottomRight(0, 0, 600, kFootHeight),
                                 {"バトルへ", "GO BATTLE"}, icons::Trophy);
}

}  // namespace tw
