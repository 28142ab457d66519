/*
 * Builds the bar with the player's name and balances, a second copy of the balances on a layer for
 * use over dialogs, and the back button. UIHeader receives the handles, except for the back
 * button, which goes to the hub.
 */
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_header.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr float kNameLeft = 220, kNameWidth = 760;
// Used by the bar and by its copy alike, so that the copied amounts lie exactly over the
// originals.
constexpr Place kXPlace = at::TopRight(470, 28, 270, 72);
constexpr Place kCoinPlace = at::TopRight(148, 28, 300, 72);

void AddBar(Widget& screen, UIHeader& ui) {
    Panel& bar =
        Hidden(Plate(screen, at::TopBand(0, kHeaderHeight),
                     {.fill = kInk.WithAlpha(0.92f), .fillBottom = kInkLight.WithAlpha(0.86f)}, "goHeader"));
    bar.isSolid = true;
    bar.entrance = SlideFrom(0, -60);
    // The bar drops in from above; swinging past its resting place would open a gap at the top
    // edge.
    bar.entrance.overshoot = 0;
    ui.goHeader = bar.Object();
    Plate(bar, at::BottomBand(0, 4), {.fill = kAccent});

    constexpr Place kName = at::TopLeft(kNameLeft, 20, kNameWidth, 88);
    ui.txName = Text(bar, "txName", kName, Left(Sized(kTitle, 46)));
    // Only the first 228 of the name's 760 units react to a tap.
    ui.btnNameBase = Hidden(TapArea(bar, "btnNameBase", at::TopLeft(kNameLeft, 20, 0.3f * kNameWidth, 88)));
    ui.btnName = Hidden(IconButton(bar, "btnName", at::TopLeft(kNameLeft + 28, 20, 88, 88), icons::Pencil));
    ui.inputName = Hidden(Field(bar, "inputName", at::TopLeft(kNameLeft - 16, 20, kNameWidth + 32, 88)));

    ui.txX = Amount(bar, "txX", kXPlace, icons::X);
    ui.txCoin = Amount(bar, "txCoin", kCoinPlace, icons::Coin);
    ui.btnAddCoin = IconButton(bar, "btnAddCoin", at::TopRight(kMargin, 20, 88, 88), icons::Plus);
    ui.btnAddCoin->skin = Rounded(kPrimarySkin);
}

void AddCopyOverDialogs(Scene& scene, UIHeader& ui) {
    Widget& copy = Hidden(Screen(scene, "goHeaderOver", kOverDialog));
    ui.goHeaderOver = copy.Object();
    ui.txXOver = Amount(copy, "txXOver", kXPlace, icons::X);
    ui.txCoinOver = Amount(copy, "txCoinOver", kCoinPlace, icons::Coin);
    // The label's parent is the panel behind the amount. Its fill is replaced so that the amount
    // underneath does not show through.
    for (const auto& label : {ui.txXOver, ui.txCoinOver})
        label->Parent()->Object().Get<Panel>().skin.fill = kInk;
}

}  // namespace

void AddHeader(ParkScene& park) {
    Widget& screen = Screen(park.scene, "UIHeader", kHeader);
    UIHeader& ui = screen.Object().Add<UIHeader>();
    ui.uiController = park.hub;
    park.hub->uiHeader = ui;
    AddBar(screen, ui);
    AddCopyOverDialogs(park.scene, ui);
    // On a screen and layer of its own, so it does not depend on the bar being shown.
    park.hub->BtnBack = Hidden(BackButton(Screen(park.scene, "UIController", kBackButton), "BtnBack"));
}

}  // namespace tw
