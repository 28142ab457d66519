/*
 * Builds the page on which tricks are drawn: a poster with three cards, two buttons that carry
 * their prices, and a second sheet on the left with the odds. AddDrawPage makes the page and calls
 * the helpers above it, which put what they build into the fields of the UIEditTrick. The page and
 * the odds sheet are both made hidden, and their objects are kept in ui so that each can be shown
 * by itself. No price or odds text is set here, only the labels that take it.
 */
#include "scenes/kit/trick_parts.hpp"
#include "scenes/screens/trick_screen.hpp"
#include "ui/trick_display.hpp"
#include "ui/ui_edit_trick.hpp"

namespace tw {
namespace {

using namespace kit;

// The side is -1, 0 or 1. The outer cards come out at 215 to either side, at height -2 and tilted
// by 13; the middle one is upright at -32. The entrance offset of -215 * side cancels the card's
// own, so all three fan out from the middle.
void AddPosterCard(Widget& poster, int stars, Icon icon, float side) {
    const Color color = RarityColor(stars);
    Panel& card = Plate(poster, at::Centre(215 * side, 30 * side * side - 32, 230, 300),
                        {.fill = Mix(kInkLight, color, 0.55f),
                         .fillBottom = kInk,
                         .radius = 22,
                         .border = color,
                         .borderWidth = 5,
                         .shadow = color.WithAlpha(0.55f),
                         .shadowBlur = 26});
    card.rotation = 13 * side;
    card.entrance = {.seconds = 0.4f, .fromOffset = {-215 * side, 40}, .fromScale = 0.8f, .overshoot = 1.5f};
    Symbol(card, at::Top(0, 34, 180, 180), icon);
    Caption(card, at::BottomBand(22, 36, 12), StarsText(stars), Tinted(Sized(kBody, 29), color));
}

/// A hand of the rarest cards before a sunburst.
void AddPoster(Widget& room) {
    Panel& poster =
        Plate(room, at::TopBand(0, 496), {.fill = Rgb(0x4a2a9a), .fillBottom = Rgb(0x1c1750), .radius = 24});
    // The sunburst is 900 high and the poster 496, so its rays would otherwise run out over the
    // room.
    poster.clipsChildren = true;
    Sunburst(poster, at::Centre(0, -20, 900, 900)).tint = Rgb(0xffb8f0, 0.55f);
    AddPosterCard(poster, 3, icons::NoseManual, -1);
    AddPosterCard(poster, 4, icons::TailManual, 1);
    AddPosterCard(poster, 5, icons::Ollie, 0);
    Caption(
        poster, at::BottomBand(14, 44, kGap),
        {"持っているトリックが出るとレベルが上がります", "Already own the trick you draw? It gains a level."},
        Outlined(Sized(kBody, 28)));
}

// The tag takes the strip from 20 to 88 above the button's lower edge, so the button's own label
// is moved to end at 96. The string names the label; it is not the price.
Label& AddOffer(Button& button, std::string priceName) {
    button.label->Parent()->SetPlace(at::Fill(24, 14, 24, 96));
    Panel& tag = Plate(button, at::Bottom(0, 20, 260, 68), kWellSkin);
    return Text(tag, std::move(priceName), at::Fill(), Tinted(Sized(kTitle, 46), kGold));
}

void AddOdds(Widget& page, UIEditTrick& ui) {
    Widget& room = TitledSheet(page, kTrickSidePage, {"提供割合", "ODDS"}, icons::Info);
    // The room is only the inside of the sheet. Its parent is what gets hidden, or the title and
    // the close button would stay behind.
    Widget& sheet = Hidden(*room.Parent());
    ui.goGachaList = sheet.Object();
    ui.btnGachaDataX = IconButton(sheet, "btnGachaDataX", at::TopRight(28, 18, 88, 88), icons::Close);
    ScrollView& list = List(room, "listOdds", at::Fill(0, 0, -16, 0));
    ui.txGachaList = Text(list.Content(), "txGachaList", at::Row(0), Left(Wrapped(Sized(kBody, 28))));
    // The row starts with no height and grows with the text, which gives the list its length to
    // scroll.
    ui.txGachaList->fitsHeight = true;
}

}  // namespace

void AddDrawPage(Widget& tab, UIEditTrick& ui) {
    Widget& page = Hidden(Group(tab, "goGacha"));
    ui.goGacha = page.Object();
    Widget& room = TitledSheet(page, kTrickPage, {"新トリック", "NEW TRICK"}, icons::Cards);
    ui.btnGachaData = SecondaryButton(*room.Parent(), "btnGachaData", at::TopRight(kMargin, 18, 270, 88),
                                      {"提供割合", "ODDS"}, icons::Info);
    AddPoster(room);

    ui.btnGet1 = SecondaryButton(room, "btnGet1", at::BottomLeft(0, 0, 470, 200), {"1トリック", "1 TRICK"});
    ui.txGet1X = AddOffer(*ui.btnGet1, "txGet1X");
    ui.btnGet11 =
        PrimaryButton(room, "btnGet11", at::BottomRight(0, 0, 470, 200), {"11トリック", "11 TRICKS"});
    ui.txGet11X = AddOffer(*ui.btnGet11, "txGet11X");
    AddOdds(page, ui);
}

}  // namespace tw
