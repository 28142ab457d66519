/*
 * Builds the question dialog and the panel that exchanges X for coins, both hidden at first. The
 * builders only lay out widgets and store handles to them in UIDialog, which is linked with the
 * park's hub in both directions before any panel is added.
 */
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_header.hpp"

namespace tw {
namespace {

using namespace kit;

void AddPanel(Widget& screen, UIDialog& ui) {
    Panel& backdrop = Hidden(Backdrop(screen, "goDialog"));
    ui.goDialog = backdrop.Object();
    // The height of 0 is only a start: fitsHeight takes it from the question and the answers, so a
    // long text makes the sheet taller.
    Panel& sheet = Sheet(backdrop, at::Sized(1080, 0));
    sheet.skin.border = kWhite.WithAlpha(0.3f);
    sheet.flow = Flow::Column(48, 0, {64, 64});
    sheet.fitsHeight = true;

    ui.goLoadRot = Symbol(sheet, at::Sized(120, 120), icons::Spinner, kAccent).Object();
    ui.txQuestion = Text(sheet, "txQuestion", at::Row(0), Wrapped(Sized(kBody, 42)));
    ui.txQuestion->fitsHeight = true;

    Widget& answers = Row(sheet, at::Row(0), 32, 0.5f);
    answers.fitsHeight = true;
    constexpr Place kAnswer = at::Sized(360, 108);
    ui.btnNo = Bind(SecondaryButton(answers, "btnNo", kAnswer, {"いいえ", "NO"}), Key::N);
    ui.btnYes = Bind(PrimaryButton(answers, "btnYes", kAnswer, {"はい", "YES"}), Key::Enter);
    // YES and OK both listen to Enter, so they must not be shown together.
    ui.btnOk = Bind(PrimaryButton(answers, "btnOk", kAnswer, "OK"), Key::Enter);
}

Button& AddOffer(Widget& grid, int coins) {
    constexpr int kCoinsPerPiece = 300;
    Button& card = CardButton(grid, "btnCoin" + std::to_string(coins), at::Sized(360, 290));
    // The negative gap makes the coins overlap, each 40 to the right of the last. The largest
    // offer, 1800, shows six and is 5 * 40 + 92 = 292 wide, inside the card's 360.
    Widget& pile = Row(card, at::TopBand(26, 92), -52, 0.5f);
    for (int i = 0; i < coins / kCoinsPerPiece; ++i) Symbol(pile, at::Sized(92, 92), icons::Coin);
    Caption(card, at::TopBand(126, 60), std::to_string(coins), Tinted(kTitle, kGold));
    Amount(card, "", at::Bottom(0, 22, 190, 64), icons::X).SetNumber(coins / UIHeader::kCoinsPerX);
    return card;
}

void AddCoinPanel(Widget& screen, UIDialog& ui) {
    Panel& backdrop = Hidden(Backdrop(screen, "goCoin"));
    ui.goCoin = backdrop.Object();
    Widget& grid = TitledSheet(backdrop, at::Centre(0, 40, 1200, 760),
                               {"X を COIN に交換", "EXCHANGE X FOR COIN"}, icons::Swap);
    grid.flow = Flow::Grid(kGap);
    int coins = 0;
    // The amount grows by 300 per turn, so the order of the handles must match the amounts in
    // their names.
    for (Handle<Button>* offer : {&ui.btnCoin300, &ui.btnCoin600, &ui.btnCoin900, &ui.btnCoin1200,
                                  &ui.btnCoin1500, &ui.btnCoin1800}) {
        *offer = AddOffer(grid, coins += 300);
    }
    ui.btnCoinBack = BackButton(backdrop, "btnCoinBack");
}

}  // namespace

void AddDialog(ParkScene& park) {
    Widget& screen = Screen(park.scene, "UIDialog", kDialog);
    UIDialog& ui = screen.Object().Add<UIDialog>();
    ui.uiController = park.hub;
    park.hub->dialog = ui;
    // In a battle the coin handles of UIDialog are not assigned here, so code that runs there must
    // not count on them.
    if (park.kind != ParkKind::Battle) AddCoinPanel(screen, ui);
    AddPanel(screen, ui);
}

}  // namespace tw
