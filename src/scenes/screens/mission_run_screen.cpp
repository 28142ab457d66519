/*
 * Builds what is on screen during a mission: the clock and countdown, the result, the experience
 * award and an offer of new tricks. AddMissionRun creates the MissionManager, links it with the
 * hub both ways, and passes it to four helpers that fill in its widget handles. Each of these
 * parts starts hidden. Two Follow functions read the manager's state to keep the target score and
 * the result sheet current, and both need its info to point at a mission when they run.
 */
#include "bots/db_mission.hpp"
#include "bots/mission_manager.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/kit/trick_parts.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "state/db_trick.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_trick_bar.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr TextStyle kVerdict = Outlined(Sized(kDisplay, 140));

/// The result stands beside the skater, who has the middle of the screen.
constexpr float kResultX = 530, kResultWidth = 780;

void AddClock(Widget& screen, MissionManager& run) {
    Panel& timer = Hidden(Plate(screen, at::TopLeft(kMargin, 20, 480, 96), kGlassSkin, "goTimer"));
    timer.entrance = SlideFrom(0, -120);
    run.goTimer = timer;
    Symbol(timer, at::Left(22, 0, 60, 60), icons::Clock, kAccent);
    // Ends at 88 + 160 = 248, just short of the target score, whose box begins at 480 - 26 - 200 =
    // 254.
    run.txLastSec = Text(timer, "txLastSec", at::LeftBand(88, 160), Sized(kDisplay, 76));
    Caption(timer, at::TopRight(26, 9, 200, 32), {"目標スコア", "TARGET"}, Right(kSmall));
    Label& target = Text(timer, "txTarget", at::BottomRight(26, 6, 200, 52), Right(Sized(kTitle, 44)));
    target.Object().Add<Follow>([&target, &run] { target.SetNumber(run.info->MissionScore); });

    // The rules write it in black and in red.
    TextStyle count = Outlined(Sized(kDisplay, 220));
    // A light outline, to set off the dark and red digits.
    count.outline = kWhite;
    run.txCountDown = Hidden(Text(screen, "txCountDown", at::Top(0, 90, 1000, 280), count));
    run.txCountDown->entrance = kPunch;
}

Label& AddVerdict(Widget& panel, std::string name, Vec2 centre, const Words& words, Color color) {
    const Place place = at::Centre(centre.x, centre.y, kResultWidth, 200);
    Label& verdict = Hidden(Caption(panel, place, words, Tinted(kVerdict, color)));
    // Caption takes no object name, so it is set afterwards.
    verdict.Object().name = std::move(name);
    verdict.entrance = kPunch;
    return verdict;
}

void AddResult(Widget& screen, MissionManager& run) {
    Widget& panel = Hidden(Group(screen, "goFinish"));
    run.goFinish = panel;
    run.goTxFinish = AddVerdict(panel, "goTxFinish", {0, -310}, "FINISH!", kWhite);
    // Success and failure share one place, so at most one of them may be active at a time.
    run.goTxSuccess = AddVerdict(panel, "goTxSuccess", {kResultX, -250}, {"クリア！", "SUCCESS!"}, kGold);
    run.goTxFailed = AddVerdict(panel, "goTxFailed", {kResultX, -250}, {"失敗…", "FAILED"}, kBad);

    Panel& sheet = Hidden(Sheet(panel, at::Centre(kResultX, 100, kResultWidth, 440)));
    Caption(sheet, at::TopBand(28, 40), {"スコア", "SCORE"}, Sized(kSmall, 30));
    run.txRecord = Text(sheet, "txRecord", at::TopLeft(kMargin, 76, 420, 130), Right(Sized(kDisplay, 112)));
    run.txMisScore =
        Text(sheet, "txMisScore", at::TopRight(kMargin, 122, 264, 76), Left(Tinted(kTitle, kMuted)));
    Panel& meter = Meter(sheet, "", at::TopBand(226, 28, kMargin));
    Panel& best =
        Plate(sheet, at::TopRight(24, -24, 280, 56), {.fill = kGold, .radius = 10, .slant = kSlant});
    Caption(best, at::Fill(), {"記録更新！", "NEW RECORD!"}, Tinted(Sized(kTitle, 32), kInk));
    // The button needs both its own flag and the sheet to be active before it appears. It shares
    // the Enter key with btnAchieve and btnEnd, so showing one of the three at a time keeps the
    // key's meaning clear.
    run.btnNext = Hidden(Bind(
        PrimaryButton(sheet, "btnNext", at::BottomBand(kMargin, 108, 160), {"次へ", "NEXT"}), Key::Enter));

    // Attached to the panel and not to the sheet, because it must still run while the sheet is
    // inactive in order to switch it on.
    panel.Object().Add<Follow>([&run, &sheet, &meter, &best] {
        // The casts keep the fraction, which a division of whole numbers would drop: a record of
        // 750 against a target of 1000 gives 0.75.
        const float share = static_cast<float>(run.record) / static_cast<float>(run.info->MissionScore);
        sheet.SetActive(run.CurrentPhase == MissionManager::PhaseMission::RECORD);
        // The bar's right edge follows the share and stops at the full width; 1200 of 1000 still
        // draws as 1. The colour below uses the share before this limit, so reaching the target
        // exactly already counts as good.
        meter.anchorMax.x = std::min(share, 1.0f);
        meter.skin.fill = share >= 1 ? kGood : kAccent;
        // Only a strictly higher score is a new record; equalling the old one is not.
        best.SetActive(run.record > run.preRecord);
    });
}

// A captioned card whose number is left empty; the returned label is what gets filled in later.
Label& AddSum(Widget& column, std::string name, const Words& words, const TextStyle& style) {
    Panel& card = Plate(column, at::Row(190));
    Caption(card, at::TopBand(20, 40), words, Sized(kSmall, 30));
    Label& sum = Text(card, std::move(name), at::Fill(20, 60, 20, 14), style);
    sum.entrance = kPunch;
    return sum;
}

void AddAward(Widget& screen, MissionManager& run) {
    run.goExTrick = Hidden(Backdrop(screen, "goExTrick"));
    Widget& room =
        TitledSheet(*run.goExTrick, at::Sized(1400, 960), {"経験値ゲット", "EXPERIENCE"}, icons::LevelUp);

    Widget& side = Group(room, "", at::LeftBand(0, 440));
    Widget& sums = Column(side, at::Fill());
    run.txAchieve = AddSum(sums, "txAchieve", {"獲得", "EARNED"}, Tinted(kDisplay, kGood));
    run.txHaveEx = AddSum(sums, "txHaveEx", {"所持 EX", "YOUR EX"}, Sized(kDisplay, 76));
    Caption(sums, at::Row(150),
            {"セット中のトリックも\n同じだけ成長します", "Every trick in your set\ngains the same EX."},
            Wrapped(Sized(kSmall, 30)));
    // Both buttons below take this place and both start hidden, so the foot of the column can pass
    // from one to the other.
    constexpr Place kFoot = at::BottomBand(0, 116);
    run.btnAchieve =
        Hidden(Bind(PrimaryButton(side, "btnAchieve", kFoot, {"受け取る", "GET"}, icons::Ex), Key::Enter));
    run.btnEnd = Hidden(Bind(PrimaryButton(side, "btnEnd", kFoot, "OK", icons::Check), Key::Enter));

    Widget& table = Column(room, at::Fill(440 + kMargin, 0, 0, 0), 8);
    for (int slot = 0; slot < DBTrick::kSlots; ++slot) {
        // Bars are added in slot order, so tableTricks[slot] shows that slot. Each takes 93 plus a
        // gap of 8, and a larger kSlots makes the table taller by 101 a slot.
        run.tableTricks.emplace_back(TrickBar(table, Indexed("tableTricks", slot), at::Row(93)));
    }
}

void AddOffer(Widget& screen, MissionManager& run) {
    run.goToTrick = Hidden(Backdrop(screen, "goToTrick"));
    Panel& sheet = Sheet(*run.goToTrick, at::Sized(1000, 580));
    Symbol(sheet, at::Top(0, kMargin, 140, 140), icons::Cards, kAccent);
    // The return type is spelled out because a lambda would otherwise deduce a plain Label and
    // return a copy, not the label on the sheet.
    const auto say = [&sheet](const char* name, const char* text) -> Label& {
        Label& label = Text(sheet, name, at::TopBand(196, 200, kMargin), Wrapped(Sized(kBody, 40)));
        label.SetText(text);
        return label;
    };
    // Each language has a label of its own in the same place, unlike the captions, which carry
    // both texts. The manager keeps the two handles separately and neither label is hidden here.
    run.goTxToJa =
        say("goTxToJa",
            "スコアが足りませんか？\n強いトリックほど高得点が狙えます。\n新しいトリックを手に入れましょう！");
    run.goTxToEn = say(
        "goTxToEn", "Short of points?\nStronger tricks score far more.\nWould you like to draw a new one?");
    run.btnToNo =
        SecondaryButton(sheet, "btnToNo", at::BottomLeft(kMargin, kMargin, 450, 108), {"あとで", "NOT NOW"});
    run.btnToYes = PrimaryButton(sheet, "btnToYes", at::BottomRight(kMargin, kMargin, 450, 108),
                                 {"手に入れる", "GET TRICKS"});
}

}  // namespace

void AddMissionRun(ParkScene& park) {
    Widget& screen = Screen(park.scene, "MissionManager");
    MissionManager& run = screen.Object().Add<MissionManager>();
    run.uiController = park.hub;
    // The handles are linked before any part is built, and the helpers then write straight into
    // this same manager.
    park.hub->missionManager = run;

    AddClock(screen, run);
    AddResult(screen, run);
    AddAward(screen, run);
    AddOffer(screen, run);
}

}  // namespace tw
