/*
 * Builds the popup in which experience is traded for coins or for X, or gained by watching a
 * video. The whole screen starts hidden, and its labels and buttons are handed to UIEx.
 */
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_ex.hpp"

namespace tw {
namespace {

using namespace kit;

void AddHeap(Widget& card, float x, Icon icon, const std::string& amount) {
    Symbol(card, at::Top(x, 28, 104, 104), icon);
    Caption(card, at::Top(x, 142, 220, 48), amount, kHeading);
}

// The price stands on the left and the gain on the right. Both heaps are 220 wide and centred 140
// from the middle, which leaves 60 between them for the arrow of 56.
Button& AddTrade(Widget& row, std::string name, int price, Icon goods, const std::string& gain) {
    Panel& card = Plate(row, at::Sized(550, 340));
    AddHeap(card, -140, icons::Ex, std::to_string(price) + " EX");
    Symbol(card, at::Top(0, 52, 56, 56), icons::Arrow, kMuted);
    AddHeap(card, 140, goods, gain);
    return PrimaryButton(card, std::move(name), at::BottomBand(24, kTouch, 24), {"交換する", "EXCHANGE"},
                         icons::Swap);
}

}  // namespace

void AddExScreen(ParkScene& park) {
    Widget& screen = Hidden(Screen(park.scene, "UIEx", kPopup));
    UIEx& ui = screen.Object().Add<UIEx>();
    ui.uiController = park.hub;
    park.hub->uiEx = ui;

    Widget& room =
        TitledSheet(Backdrop(screen), at::Centre(0, 50, 1200, 860), {"経験値", "EXPERIENCE"}, icons::LevelUp);
    room.flow = Flow::Column(kGap, 0.5f);
    ui.txEx = Text(room, "txEx", at::Row(110), Tinted(kDisplay, kGood));
    ui.txDescription = Text(room, "txDescription", at::Row(56), Sized(kSmall, 30));
    Widget& trades = Row(room, at::Row(340));
    ui.btnExCoin = AddTrade(trades, "btnExCoin", UIEx::priceCoin, icons::Coin,
                            std::to_string(UIEx::kCoinsGained) + " COIN");
    ui.btnExX = AddTrade(trades, "btnExX", UIEx::priceX, icons::X, "X " + std::to_string(UIEx::kXGained));
    // The 50 is written out in both languages, unlike the amounts above, which come from UIEx. A
    // change of the reward has to be repeated here.
    ui.btnAddEx = SecondaryButton(room, "btnAddEx", at::Row(kTouch),
                                  {"動画を見て EX +50", "WATCH A VIDEO FOR +50 EX"}, icons::Play);
}

}  // namespace tw
