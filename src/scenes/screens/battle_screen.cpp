// What lies over the riding in a battle: the ranking, the clock, messages and duels.

#include "scenes/screens/battle_screen.hpp"

#include "bots/time_manager.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/park_scene.hpp"
#include "ui/ui_battle.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_dialog.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using namespace kit;

// Rows of 46 at a pitch of 50 leave 4 between them. The list's top is 32 + 100 + 16: the edge, the
// clock's panel and a gap.
constexpr float kEdge = 32, kListTop = 148, kListWidth = 400, kRowHeight = 46, kRowPitch = 50;
constexpr int kHurrySeconds = 10;
/// The combo's popups stand to the right of the ranking.
constexpr Vec2 kComboPosition{500, 250};

constexpr Skin kRowSkin{.fill = kInk.WithAlpha(0.72f), .radius = 8, .slant = kSlant};

// The index counts from 0 and the medal from 1. Each row enters 0.02 seconds after the one above,
// so index 5 waits 0.1 seconds.
void AddRankRow(Widget& list, UIBattle& ui, int index) {
    Panel& row = Plate(list, at::TopBand(static_cast<float>(index) * kRowPitch, kRowHeight), kRowSkin);
    row.entrance = SlideFrom(-160, 0, 0.02f * static_cast<float>(index));
    Plate(row, at::LeftBand(0, 10), {.fill = MedalColor(index + 1), .radius = 3, .slant = kSlant});
    ui.txRanks[index] = Text(row, Indexed("txRanks", index), at::LeftBand(14, 48), Sized(kTitle, 30));
    const Label& name = *(ui.txNames[index] = Text(row, Indexed("txNames", index), at::Fill(72, 0, 136, 0),
                                                   Left(Sized(kBody, 27))));
    const Label& score = *(ui.txScores[index] = Text(row, Indexed("txScores", index), at::RightBand(18, 112),
                                                     Right(Sized(kTitle, 28))));
    MarkWhenOwn(row, name);

    // A free place is faint, and a score jumps when it changes.
    ui.txScores[index]->entrance = {.seconds = 0.25f, .fromScale = 1.35f, .fromOpacity = 1};
    // The lambda remembers the last score text in shown. The exchange stores the new text and
    // returns the old, so Enter runs once for a change and not for the text the label starts with.
    row.Object().Add<Follow>([&row, &name, label = ui.txScores[index], shown = score.Text()]() mutable {
        row.tint = kWhite.WithAlpha(name.Text() == UIBattle::kBlank ? 0.45f : 1);
        if (std::exchange(shown, label->Text()) != label->Text()) label->Enter();
    });
}

void AddClock(Widget& screen, TimeManager& clock) {
    // Lies in the same corner as btnLeave and starts hidden.
    Panel& panel = Hidden(Plate(screen, at::TopLeft(kEdge, kEdge, kListWidth, 100), kRowSkin, "goTimer"));
    panel.entrance = SlideFrom(0, -140);
    clock.goTimer = panel.Object();
    Symbol(panel, at::Left(26, 0, 56, 56), icons::Clock, kAccent);
    Label& seconds = Text(panel, "txLastSec", at::LeftBand(90, 124), Sized(kDisplay, 76));
    Panel& bar = Meter(panel, "", at::Right(28, 0, 146, 18));
    clock.txLastSec = seconds;
    panel.Object().Add<Follow>([&clock, &seconds, &bar] {
        // The time left as a share of the contest sets the bar's right edge: half the time gives
        // 0.5. The cast makes the division a floating one, and the clamp keeps the bar within its
        // track.
        bar.anchorMax.x = Clamp01(static_cast<float>(clock.LastSec) / TimeManager::kContestSeconds);
        seconds.style.color = clock.LastSec <= kHurrySeconds ? kBad : kWhite;
    });

    // Placed on the screen and not on the panel, so it can show while the panel is hidden.
    clock.txCountDown =
        Hidden(Text(screen, "txCountDown", at::Centre(0, -290, 1000, 300), Outlined(Sized(kDisplay, 220))));
    clock.txCountDown->entrance = kPunch;
}

void AddMessage(Widget& screen, UIBattle& ui) {
    Panel& line = Hidden(Plate(screen, at::Top(0, 44, 680, 76), kRowSkin, "goMessage"));
    line.entrance = SlideFrom(0, -60);
    ui.goMessage = line.Object();
    ui.txMessage = Text(line, "txMessage", at::Fill(28, 0, 28, 0), Sized(kTitle, 38));
}

void AddBump(Widget& screen, UIBattle& ui) {
    Panel& board = Hidden(Plate(screen, at::Bottom(0, 48, 760, 132), kRowSkin, "goBump"));
    board.entrance = kPunch;
    ui.goBump = board.Object();
    ui.colorBumpWin = kGood;
    ui.colorBumpLose = kBad;
    ui.txBumpMe = Text(board, "txBumpMe", at::TopLeft(28, 14, 290, 44), Sized(kTitle, 32));
    ui.txBumpMeNum = Text(board, "txBumpMeNum", at::TopLeft(28, 58, 290, 62), kTitle);
    ui.txBumpYou = Text(board, "txBumpYou", at::TopRight(28, 14, 290, 44), Sized(kTitle, 32));
    ui.txBumpYouNum = Text(board, "txBumpYouNum", at::TopRight(28, 58, 290, 62), kTitle);
    // Each side's texts end 318 in from the edge, which leaves 760 - 636 = 124 in the middle for
    // the badge of 96.
    Caption(Plate(board, at::Sized(96, 96), Rounded(kPrimarySkin)), at::Fill(), "VS", Sized(kTitle, 44));
}

}  // namespace

Color MedalColor(int place) {
    constexpr Color kMedals[] = {kGold, Rgb(0xd5deee), Rgb(0xe8935a)};
    // Places count from 1. Place 4 and those after it, as well as 0, get the plain blue. The size
    // is taken as a signed number, so it compares properly with an int.
    return place >= 1 && place <= std::ssize(kMedals) ? kMedals[place - 1] : Rgb(0x5a6c96);
}

void MarkWhenOwn(Panel& row, const Label& name) {
    // Starts as a copy so that radius and slant stay the row's. Both skins are fixed here, so the
    // row must have its usual skin before this call, and later changes to it are overwritten.
    Skin own = row.skin;
    own.fill = Rgb(0x0b5566, 0.92f);
    own.fillBottom = Rgb(0x0a3a4d, 0.92f);
    own.border = UIBattle::kOwnColor;
    own.borderWidth = 3;
    row.Object().Add<Follow>([&row, &name, own, usual = row.skin] {
        // The name's colour is the sign of the player's own row, so whatever fills the name must
        // give it exactly kOwnColor.
        row.skin = name.style.color == UIBattle::kOwnColor ? own : usual;
    });
}

UIBattle& AddBattleScreen(ParkScene& park, TimeManager& clock) {
    Widget& screen = Screen(park.scene, "UIBattle");
    UIBattle& ui = screen.Object().Add<UIBattle>();
    ui.dialog = park.hub->dialog;
    park.hub->goUiBattle = screen.Object();
    // Moves a widget that belongs to uiSkate, so the hub must already have it.
    park.hub->uiSkate->rectAllScore->position = kComboPosition;

    Widget& list = Group(screen, "goRankList", at::TopLeft(kEdge, kListTop, kListWidth, 0));
    ui.goRankList = list.Object();
    for (int i = 0; i < UIBattle::kRows; ++i) AddRankRow(list, ui, i);
    ui.btnLeave = SecondaryButton(screen, "btnLeave", at::TopLeft(kEdge, kEdge, 260, kTouch),
                                  {"退出", "LEAVE"}, icons::Leave);

    AddClock(screen, clock);
    // Needs txCountDown, which AddClock has just assigned.
    KeepClearOfOwnTags(screen, *clock.txCountDown, *park.hub->uiSkate->rectAllScore);
    AddMessage(screen, ui);
    AddBump(screen, ui);
    AddEntryList(screen, ui);
    AddBattleResult(screen, ui);
    return ui;
}

}  // namespace tw
