/*
 * Builds the popups that report scores, tricks and awards during a run. Each is a plate made by
 * AddPopup, which hides it and gives it an entrance, and UISkate gets the object to show along
 * with the labels to fill. The pieces of the combo share one parent block so that they can move
 * together; the other popups stand on the screen by themselves.
 */
#include "scenes/kit/kit.hpp"
#include "scenes/screens/run_screen.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using namespace kit;

// Just the two colours vary; shape, slant and shadow are common to the ribbons. Being constexpr,
// it can also make the constant below.
constexpr Skin Ribbon(Color top, Color bottom) {
    return {.fill = top,
            .fillBottom = bottom,
            .radius = 10,
            .shadow = kInk.WithAlpha(0.3f),
            .shadowBlur = 8,
            .shadowDrop = 5,
            .slant = kSlant};
}

constexpr Skin kDarkRibbon = Ribbon(kInkLight.WithAlpha(0.85f), kInk.WithAlpha(0.88f));

Panel& AddPopup(Widget& parent, std::string name, const Place& place, const Skin& skin,
                const Entrance& entrance) {
    Panel& popup = Hidden(Plate(parent, place, skin, std::move(name)));
    popup.entrance = entrance;
    return popup;
}

// The block has no size of its own, and its pieces hang from its top left corner. Down the column
// they leave 10 between them: SMOOTH ends at -10, the score runs from 0 to 116, the trick from 126
// to 192, and the next trick starts at 202.
void AddCombo(Widget& screen, UISkate& ui) {
    constexpr Place kAlone = at::TopLeft(56, 190, 0, 0);
    // Two empty groups mark places for the block: the first is where it starts, the second is
    // lower and further right. Moving the block to either takes the whole combo along.
    ui.rectPosScoreDef = Group(screen, "", kAlone);
    ui.rectPosScoreMul = Group(screen, "", at::TopLeft(450, 580, 0, 0));
    Widget& block = Group(screen, "rectAllScore", kAlone);
    ui.rectAllScore = block;

    Panel& score = AddPopup(block, "goScore", at::TopLeft(0, 0, 240, 116), kDarkRibbon, kPunch);
    ui.goScore = score.Object();
    ui.txScore = Text(score, "txScore", at::Fill(), kDisplay);

    Panel& smooth =
        AddPopup(block, "goSmooth", at::TopLeft(20, -58, 230, 48), Ribbon(kGood, Rgb(0x1fb97c)), kPunch);
    ui.goSmooth = smooth.Object();
    Caption(smooth, at::Fill(), {"スムーズ！", "SMOOTH!"}, Tinted(Sized(kTitle, 34), kInk));

    // Starts with no width, as does the next trick's ribbon below, so a width must be set before
    // there is a plate to see. The skin's fillBottom is optional and is read unchecked here, so
    // kPrimarySkin has to keep one.
    Panel& trick = AddPopup(block, "goBgTrickName", at::TopLeft(-10, 126, 0, 66),
                            Ribbon(kPrimarySkin.fill, *kPrimarySkin.fillBottom), SlideFrom(-120, 0));
    ui.goBgTrickName = trick.Object();
    ui.txTrick = Text(trick, "txTrick", at::Fill(), Sized(kTitle, 42));

    Panel& next =
        AddPopup(block, "goBgTrickNameNext", at::TopLeft(-18, 202, 0, 50), kDarkRibbon, SlideFrom(-80, 0));
    ui.goBgTrickNameNext = next.Object();
    ui.txTrickNext = Text(next, "txTrickNext", at::Fill(), Sized(kTitle, 30));
}

void AddMissionRecord(Widget& screen, UISkate& ui) {
    // Where the buttons that leave the run would be.
    Panel& record =
        AddPopup(screen, "goScoreMis", at::TopRight(kMargin, 20, 440, 96), kDarkRibbon, SlideFrom(0, -120));
    ui.goScoreMis = record.Object();
    Symbol(record, at::Left(28, 0, 56, 56), icons::Flag, kAccent);
    ui.txScoreMis =
        Text(record, "txScoreMis", at::Fill(100, 0, 36, 0), Right(Tinted(Sized(kTitle, 64), kGold)));
}

// In a height of 124 the title takes 14 to 74 and the detail 76 to 110, so a taller font needs new
// insets.
void AddExAward(Widget& screen, UISkate& ui) {
    Panel& award = AddPopup(screen, "goEx", at::Top(0, 32, 500, 124), kGlassSkin, SlideFrom(0, -140));
    ui.goEx = award.Object();
    Symbol(award, at::Left(22, 0, 84, 84), icons::Ex);
    ui.txEx = Text(award, "txEx", at::Fill(128, 14, 20, 50), Left(Tinted(kTitle, kGood)));
    ui.txExDetail = Text(award, "txExDetail", at::Fill(128, 76, 20, 14), Left(Tinted(kSmall, kWhite)));
}

// Starts at 196, which is 40 below the award's lower edge at 32 + 124 = 156, so both can be on
// screen at once.
void AddLevelUp(Widget& screen, UISkate& ui) {
    Panel& card = AddPopup(screen, "goLv", at::Top(0, 196, 500, 200), kGlassSkin, kPunch);
    ui.goLv = card.Object();
    // The tag straddles the card's upper edge, with 22 of its 46 above it.
    Caption(Plate(card, at::Top(0, -22, 240, 46), Ribbon(kGold, Rgb(0xffab1f))), at::Fill(),
            {"レベルアップ！", "LEVEL UP!"}, Tinted(Sized(kTitle, 32), kInk));
    ui.txLvTrick = Text(card, "txLvTrick", at::TopBand(38, 46, 24), Sized(kTitle, 38));
    Symbol(card, at::Top(0, 112, 48, 48), icons::Arrow, kAccent);
    // Old values stand to the left and new ones to the right. The left column ends at -130 + 95 =
    // -35, clear of the arrow, which starts at -24.
    ui.txLvBefor = Text(card, "txLvBefor", at::Top(-130, 94, 190, 48), Tinted(kHeading, kMuted));
    ui.txLvAfter = Text(card, "txLvAfter", at::Top(130, 94, 190, 48), Tinted(kHeading, kGold));
    ui.txLvScoreBefor = Text(card, "txLvScoreBefor", at::Top(-130, 144, 190, 36), Sized(kSmall, 30));
    ui.txLvScoreAfter = Text(card, "txLvScoreAfter", at::Top(130, 144, 190, 36), Sized(kBody, 30));
}

}  // namespace

void AddScorePopups(Widget& screen, UISkate& ui) {
    AddCombo(screen, ui);
    AddMissionRecord(screen, ui);
    AddExAward(screen, ui);
    AddLevelUp(screen, ui);
}

}  // namespace tw
