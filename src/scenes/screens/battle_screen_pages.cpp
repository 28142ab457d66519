// The entry list before a battle, and the result after it.

#include "engine/platform/text.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/screens/battle_screen.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_battle.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr int kCardsInColumn = 5;
// Cards are 148 high and stand 164 apart, which leaves 16 between them.
constexpr float kCardWidth = 560, kCardHeight = 148, kCardPitch = 164;

// Rows are 78 high at a pitch of 84, so 6 stays free between them. A tenth row would end at 136 +
// 9 * 84 + 78 = 970, still inside the sheet's height of 1000.
constexpr float kResultWidth = 760, kResultHeight = 1000, kResultRow = 78, kResultPitch = 84;
// Measured from the screen's left edge: margin, sheet, margin. A child of the sheet needs only
// kResultWidth + kMargin for the same spot, as in AddOwnStanding.
constexpr float kBesideResult = kMargin + kResultWidth + kMargin;

constexpr Skin kBannerSkin{.fill = kPrimarySkin.fill,
                           .fillBottom = kPrimarySkin.fillBottom,
                           .radius = 14,
                           .shadow = kInk.WithAlpha(0.4f),
                           .shadowBlur = 16,
                           .shadowDrop = 8,
                           .slant = kSlant};

// The number is sized to 62% of the disc's height. From the fourth place on the disc is clear and
// the number muted, as MedalColor covers only the places 1 to 3.
void AddMedal(Widget& parent, const Place& where, int place) {
    const bool isPaid = place <= 3;
    Panel& disc = Plate(parent, where, {.fill = isPaid ? MedalColor(place) : kClear, .radius = Skin::kRound});
    Caption(disc, at::Fill(), std::to_string(place),
            Tinted(Sized(kHeading, where.size.y * 0.62f), isPaid ? kInk : kMuted));
}

/// Five on either side of the podium, at which the camera looks.
void AddEntryCard(Widget& page, UIBattle& ui, int index) {
    // Index 7 falls on the right in row 2, the middle one, so its centre lies at (640, 80); index
    // 0 lies at (-640, -248). The inner edges of the cards are 360 from the middle, which leaves
    // room for the prize board, 330 to either side.
    const float side = index < kCardsInColumn ? -1 : 1;
    const auto row = static_cast<float>(index % kCardsInColumn);
    Panel& card = Plate(page, at::Centre(side * 640, 80 + (row - 2) * kCardPitch, kCardWidth, kCardHeight),
                        Rounded(kSheetSkin, 28));
    // Each column slides in from its own side, and the two cards of a row share a delay: 0.25 s
    // for the top row, 0.73 s for the fifth.
    card.entrance = SlideFrom(side * 700, 0, 0.25f + 0.12f * row);
    ui.imgEntryFaces[index] = Thumbnail(card, "", at::Left(12, 0, 124, 124), icons::Person);
    ui.txEntryNames[index] =
        Text(card, Indexed("txEntryNames", index), at::Fill(160, 20, 104, 64), Left(Sized(kTitle, 46)));
    const Label& rank = *(ui.txEntryClass[index] = Text(card, Indexed("txEntryClass", index),
                                                        at::Fill(160, 86, 104, 20), Left(Sized(kBody, 28))));
    Label& badge = ClassBadge(card, "", at::Right(18, 0, 80, 80));
    // The badge shows what follows the last space of the class text, so "CLASS B" gives "B".
    // Without a space rfind returns npos, and npos + 1 wraps to 0, so the whole text is shown.
    card.Object().Add<Follow>(
        [&badge, &rank] { badge.SetText(rank.Text().substr(rank.Text().rfind(' ') + 1)); });
    MarkWhenOwn(card, *ui.txEntryNames[index]);
}

void AddPrizes(Widget& page, UIBattle& ui) {
    Panel& board = Plate(page, at::Centre(0, 396, 660, 172), Rounded(kSheetSkin, 28));
    board.entrance = SlideFrom(0, 200, 0.9f);
    // The winner stands in the middle, the second on the left, the third on the right. The texts
    // are 196 wide at a spacing of 210, so neighbours stay 14 apart.
    constexpr float kAsOnPodium[] = {0, -210, 210};
    for (int k = 0; k < 3; ++k) {
        AddMedal(board, at::Top(kAsOnPodium[k], 20, 64, 64), k + 1);
        ui.txAchieves[k] = Text(board, Indexed("txAchieves", k), at::Top(kAsOnPodium[k], 92, 196, 62),
                                Tinted(Sized(kTitle, k == 0 ? 54 : 42), MedalColor(k + 1)));
    }
}

/// The last place comes in first.
void AddResultRow(Widget& sheet, UIBattle& ui, int index) {
    const auto place = static_cast<float>(index);
    Panel& row =
        Plate(sheet, at::TopBand(136 + place * kResultPitch, kResultRow, 28), Rounded(kCardSkin, 18));
    // Here place counts from 0. The last row waits 0.28 s, and each row above it 0.08 s longer
    // than the one below.
    row.entrance = SlideFrom(-200, 0, 0.2f + 0.08f * (UIBattle::kRows - place));
    AddMedal(row, at::Left(14, 0, 56, 56), index + 1);
    ui.imgResultFaces[index] = Thumbnail(row, "", at::Left(86, 0, 68, 68), icons::Person);
    ui.txNamesR[index] =
        Text(row, Indexed("txNamesR", index), at::Fill(174, 0, 290, 0), Left(Sized(kHeading, 36)));
    ui.txResultClass[index] = ClassBadge(row, Indexed("txResultClass", index), at::Right(214, 0, 58, 58));
    ui.txResultClass[index]->style = Outlined(ui.txResultClass[index]->style);
    ui.txScoresR[index] =
        Text(row, Indexed("txScoresR", index), at::RightBand(24, 176), Right(Sized(kTitle, 42)));
    MarkWhenOwn(row, *ui.txNamesR[index]);
}

// The English endings hold for places 1 to 20, 11 to 13 included.
std::string OrdinalSuffix(int place) {
    return Tr("位", place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th");
}

/// The player's own place, and the class that it leads to.
void AddOwnStanding(Widget& sheet, UIBattle& ui) {
    // A child of the sheet although it stands beside it, so it is shown and hidden together with
    // goRankListR.
    Panel& card = Plate(sheet, at::TopLeft(kResultWidth + kMargin, 0, 560, 240), kSheetSkin);
    card.entrance = kPunch;
    card.entrance.fromOpacity = 0;
    // With ten rows the winner's row would wait 0.2 + 0.08 * 10 = 1.0 s, and this card follows
    // just after it.
    card.entrance.delay = 1.1f;
    Picture& emblem = Symbol(card, at::Left(26, 0, 100, 100), icons::Trophy);
    Label& place = Text(card, "txMyRank", at::Left(128, 0, 156, 200), Sized(kDisplay, 160));
    Label& suffix = Text(card, "", at::Left(282, 42, 90, 70), Left(kTitle));
    ui.txMyRank = place;
    Caption(card, at::TopRight(24, 36, 140, 36), {"クラス", "CLASS"}, kSmall);
    Label& letter = ClassBadge(card, "txMyClass", at::TopRight(34, 80, 120, 120));

    // The place is read back from the text of txMyRank, so writing that one label also updates the
    // emblem, the colours and the suffix. The captures are references to widgets, which outlive
    // this function; a local value captured this way would dangle.
    card.Object().Add<Follow>([&] {
        const int rank = text::ParseInt(place.Text()).value_or(0);
        const bool isPaid = rank <= 3;
        emblem.icon = isPaid ? icons::Trophy : icons::Flag;
        emblem.tint = place.style.color = suffix.style.color = isPaid ? MedalColor(rank) : kWhite;
        suffix.SetText(OrdinalSuffix(rank));
        // The class letter comes from the player's rank history in the DB. Its label is not handed
        // to ui, so this is where it gets its text.
        letter.SetText(DB::instance().GetClass(DB::instance().CurrentRankHistory));
    });
}

void AddTips(Widget& screen, UIBattle& ui) {
    // Parented to the screen and not to the result sheet, so that it can be shown and hidden
    // separately.
    Panel& tips = Hidden(Sheet(screen, at::Right(kMargin, 130, 600, 400), "goTips"));
    ui.goTips = tips.Object();
    Symbol(tips, at::TopLeft(32, 30, 52, 52), icons::Info, kAccent);
    Caption(tips, at::TopLeft(100, 26, 400, 60), {"ヒント", "TIPS"}, Left(Sized(kTitle, 44)));
    // Takes plain words, not a pair of translations: each language gets an object of its own. Both
    // fill the same area of the sheet, so only one may be active at a time.
    const auto advice = [&tips](const char* words) -> SceneObject& {
        return Caption(tips, at::Fill(36, 100, 32, 28), words, Left(Wrapped(Sized(kBody, 30)))).Object();
    };
    ui.goTipsTxJa = advice(
        "平地のトリックは点が伸びません。\n勢いをつけてランプで高く跳び、\n回転を加えましょう。\n"
        "下り斜面への着地はボーナス！");
    ui.goTipsTxEn = advice(
        "Tricks on flat ground earn little. Hit a ramp at speed, fly high and add a spin. "
        "Land on a downslope for a bonus.");
}

}  // namespace

void AddEntryList(Widget& screen, UIBattle& ui) {
    Panel& page = Hidden(Plate(
        screen, at::Fill(), {.fill = kInk.WithAlpha(0.25f), .fillBottom = kInk.WithAlpha(0)}, "goEntryList"));
    ui.goEntryList = page.Object();
    Panel& banner = Plate(page, at::Centre(0, -440, 900, 120), kBannerSkin);
    banner.entrance = kPunch;
    Caption(banner, at::Fill(32, 0, 32, 0), {"トリックバトル", "TRICK BATTLE"}, Sized(kDisplay, 80));
    Caption(page, at::Centre(0, -338, 680, 56), {"60秒の合計スコアで勝負！", "60 seconds. Top score wins!"},
            Outlined(Sized(kTitle, 38)))
        .entrance = SlideFrom(0, -30, 0.2f);
    for (int i = 0; i < UIBattle::kRows; ++i) AddEntryCard(page, ui, i);
    AddPrizes(page, ui);
}

void AddBattleResult(Widget& screen, UIBattle& ui) {
    Panel& sheet = Hidden(Sheet(screen, at::Left(kMargin, 0, kResultWidth, kResultHeight), "goRankListR"));
    ui.goRankListR = sheet.Object();
    Caption(Plate(sheet, at::Top(0, 26, 460, 88), kBannerSkin), at::Fill(), {"リザルト", "RESULT"},
            Sized(kDisplay, 60));
    for (int i = 0; i < UIBattle::kRows; ++i) AddResultRow(sheet, ui, i);
    AddOwnStanding(sheet, ui);
    AddTips(screen, ui);

    // The offset is from the vertical middle: (1000 - 120) / 2 = 440 puts the button's lower edge
    // at 440 + 60 = 500, level with the foot of the sheet.
    const Place besideTheFoot = at::Left(kBesideResult, (kResultHeight - 120) / 2, 560, 120);
    ui.btnEnd = Hidden(
        Bind(PrimaryButton(screen, "btnEnd", besideTheFoot, {"終了", "FINISH"}, icons::Home), Key::Enter));
    ui.btnEnd->entrance = kRise;
}

}  // namespace tw
