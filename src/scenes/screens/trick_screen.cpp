/*
 * Builds the screen for arranging tricks: a ring of eight slots, the list of owned tricks, and an
 * explanation of the manual mode. AddTrickScreen makes the UIEditTrick component and links it with
 * the hub, then the builders store their widgets in it. The objects goAuto and goManual stand for
 * the two modes, and the marks on the slots read goManual to follow the mode. The order of
 * kSlotCells ties it together: one index gives a slot's place in the ring, its arrow and its
 * position in tableTricks.
 */
#include "scenes/screens/trick_screen.hpp"

#include <array>

#include "scenes/kit/follow.hpp"
#include "scenes/kit/trick_parts.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_edit_trick.hpp"
#include "ui/ui_trick_box.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr Vec2 kSlotSize{310, 188};
constexpr float kSlotGap = 15;

/// Each slot lies in the direction in which the stick chooses it: clockwise from the top.
constexpr std::array<Vec2, 8> kSlotCells{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// The arrow icon points right when unturned, and positive angles go clockwise. Slot 0 gets -90 and
// points up, slot 2 gets 0 and points right, slot 4 gets 90 and points down.
void AddStickArrow(Widget& parent, const Place& place, size_t slot, Color tint) {
    Symbol(parent, place, icons::Arrow, tint).rotation = 45 * static_cast<float>(slot) - 90;
}

/// Its number, or in the manual mode its direction.
void AddSlotMark(Widget& card, size_t slot, const UIEditTrick& ui) {
    Widget& mark = Group(card, "", at::TopLeft(16, 14, 44, 44));
    Label& number = Caption(mark, at::Fill(), std::to_string(slot + 1), Tinted(Sized(kTitle, 34), kMuted));
    Widget& arrow = Group(mark);
    AddStickArrow(arrow, at::Fill(3), slot, kAccent);
    // Sits on the mark, which stays active, and not on the number or the arrow, which it switches
    // off in turn. It reads goManual when called, so a change of mode needs no call to the slots.
    // ui and both widgets are held by reference and must live as long as the mark.
    mark.Object().Add<Follow>([&ui, &number, &arrow] {
        number.SetActive(!ui.goManual->IsActive());
        arrow.SetActive(ui.goManual->IsActive());
    });
}

// Measures everything from the width of the place, so the place should be square. The ring uses it
// at 132 and the explanation at 380.
void AddStick(Widget& parent, const Place& place) {
    Panel& base = Plate(parent, place, kWellSkin);
    const float side = place.size.x;
    Plate(base, at::Sized(0.36f * side, 0.36f * side), Rounded(kPrimarySkin));
    for (size_t slot = 0; slot < kSlotCells.size(); ++slot) {
        // Diagonal cells such as {1, 1} are 1.41 long. Without normalising, their arrows would
        // stand at 0.49 of the side, almost on the rim, and not at 0.35 like the others.
        const Vec2 tip = glm::normalize(kSlotCells[slot]) * 0.35f * side;
        AddStickArrow(base, at::Centre(tip.x, tip.y, 0.17f * side, 0.17f * side), slot, kWhite);
    }
}

// As large as a slot and set in the middle of the ring, the one cell of the three by three grid
// that kSlotCells leaves free.
Widget& AddModeLabel(Widget& ring, std::string name, const Words& words) {
    Widget& label = Group(ring, std::move(name), at::Sized(kSlotSize.x, kSlotSize.y));
    label.entrance = kPunch;
    Caption(label, at::BottomBand(4, 36), words, kSmall);
    return label;
}

void AddRing(Widget& room, UIEditTrick& ui) {
    // Three rows and two gaps: 3 * 188 + 2 * 15 = 594.
    Widget& ring = Group(room, "", at::TopBand(0, 3 * kSlotSize.y + 2 * kSlotGap));
    Widget& inOrder = AddModeLabel(ring, "goAuto", {"順番に繰り出す", "One after another"});
    Symbol(Plate(inOrder, at::Top(0, 8, 132, 132), kWellSkin), at::Fill(26), icons::Rotate, kAccent);
    ui.goAuto = inOrder.Object();
    // Hidden at first while goAuto isn't, which agrees with btnTglAuto being selected in AddSet.
    // It must be stored before anything calls the lambda in AddSlotMark, which reads it unchecked.
    Widget& byStick = Hidden(AddModeLabel(ring, "goManual", {"スティックで選ぶ", "Picked with the stick"}));
    AddStick(byStick, at::Top(0, 8, 132, 132));
    ui.goManual = byStick.Object();

    for (size_t slot = 0; slot < kSlotCells.size(); ++slot) {
        // The gap is added to both sides of the slot size, giving steps of 325 and 203. Slot 3, at
        // {1, 1}, is centred at {325, 203}, and slot 7 at {-325, -203}.
        const Vec2 centre = kSlotCells[slot] * (kSlotSize + kSlotGap);
        UITrickBox& box = TrickBox(ring, Indexed("tableTricks", slot),
                                   at::Centre(centre.x, centre.y, kSlotSize.x, kSlotSize.y));
        // The slots appear in turn: the last waits 7 * 0.025 = 0.175 seconds and is done at 0.375.
        box.button->entrance = {
            .seconds = 0.2f, .fromScale = 0.8f, .delay = 0.025f * static_cast<float>(slot)};
        AddSlotMark(*box.button, slot, ui);
        // Appended in slot order, so the index in the table is the slot. A second call would add
        // eight more behind these.
        ui.tableTricks.emplace_back(&box);
    }
}

void AddSet(Widget& table, UIEditTrick& ui) {
    Widget& room = TitledSheet(table, kTrickPage, {"トリックセット", "TRICK SET"}, icons::Ollie);
    // The parent of the room is the sheet with the title, so the total stands in the header and
    // takes no space from the ring.
    Panel& total = Plate(*room.Parent(), at::TopRight(kMargin, 26, 340, 72), kWellSkin);
    Caption(total, at::LeftBand(30, 110), {"合計", "TOTAL"}, Left(kSmall));
    ui.txTotal = Text(total, "txTotal", at::RightBand(30, 170), Right(Tinted(Sized(kTitle, 46), kGold)));
    AddRing(room, ui);

    Panel& modes = Plate(room, at::BottomLeft(0, 0, 480, kTouch), kWellSkin);
    ui.btnTglAuto = Tab(modes, "btnTglAuto", at::Left(0, 0, 220, kTouch), {"オート", "AUTO"});
    ui.btnTglManual = Tab(modes, "btnTglManual", at::Right(0, 0, 260, kTouch), {"マニュアル", "MANUAL"});
    // The tabs give up their own skins because the plate behind serves both; 220 + 260 fill its
    // width of 480 exactly.
    ui.btnTglAuto->skin = ui.btnTglManual->skin = {};
    ui.btnTglAuto->isSelected = true;
    ui.btnNewTrick = PrimaryButton(room, "btnNewTrick", at::BottomRight(0, 0, 450, kTouch),
                                   {"新トリック", "NEW TRICK"}, icons::Cards);
}

void AddInventory(Widget& table, UIEditTrick& ui) {
    constexpr float kCloseSide = 84;
    Widget& room =
        TitledSheet(table, kTrickListPage, {"所持トリック", "YOUR TRICKS"}, icons::List, kCloseSide + kGap);
    // Hides the sheet and not just the room inside it, or the title and the frame would stay on
    // view.
    Widget& sheet = Hidden(*room.Parent());
    sheet.entrance = SlideFrom(90, 0);
    ui.goInventory = sheet.Object();
    // The header has no back button while the list is open.
    IconButton(sheet, "btnCloseList", at::TopRight(kMargin, 20, kCloseSide, kCloseSide), icons::Close)
        .onTap.Set(ui, &UIEditTrick::endSelect);
    ui.listAir = List(room, "listAir", at::Fill(0, 0, -16, kTouch + kGap));
    ui.btnLvUp = SecondaryButton(room, "btnLvUp", at::BottomBand(0, kTouch),
                                 {"レベルを最大にする", "LEVEL UP TO MAX"}, icons::LevelUp);
}

// Goes on a screen of its own in the popup layer, so it doesn't depend on the tab. That screen is
// left active; the backdrop is what hides and shows.
void AddExplanation(Scene& scene, UIEditTrick& ui) {
    Panel& backdrop = Hidden(Backdrop(Screen(scene, "UIEditTrick", kPopup), "goHowManual"));
    ui.goHowManual = backdrop.Object();
    Widget& room =
        TitledSheet(backdrop, at::Centre(0, 20, 1400, 760), {"マニュアルモード", "MANUAL MODE"}, icons::Hand);
    AddStick(room, at::TopLeft(20, 40, 380, 380));

    // The stick ends at 20 + 380 = 400, which leaves 60 before the text. Both languages use this
    // same place and neither is hidden here, so one must be switched off.
    constexpr Place kText = at::Fill(460, 0, 0, kTouch + 2 * kGap);
    constexpr TextStyle kStyle = Left(Wrapped(kBody));
    ui.goTxHowEn = Caption(room, kText,
                           "Tilt the right stick and let go to jump the trick in that direction's slot. "
                           "Without a tilt you jump a plain ollie. With keys, use the arrows.\n\n"
                           "To spin, flick the stick again once you are in the air.\n\n"
                           "A trick that you have just used scores less, so mix them up!",
                           kStyle)
                       .Object();
    ui.goTxHowJp = Caption(room, kText,
                           "右スティックを倒して離すと、その方向のスロットの\nトリックを繰り出します。倒さな"
                           "ければオーリーです。\n"
                           "キーボードでは矢印キーを使います。\n\n"
                           "スピンは空中でもう一度スティックをはじきます。\n\n"
                           "同じトリックを続けるとスコアが下がります。\nいろいろ混ぜてみましょう！",
                           kStyle)
                       .Object();
    Widget& answers = Row(room, at::BottomBand(0, kTouch), kGap, 0.5f);
    ui.btnHowOkDont = SecondaryButton(answers, "btnHowOkDont", at::Sized(560, kTouch),
                                      {"今後表示しない", "DON'T SHOW AGAIN"});
    ui.btnHowOk = Bind(PrimaryButton(answers, "btnHowOk", at::Sized(400, kTouch), "OK"), Key::Enter);
}

}  // namespace

void AddTrickScreen(ParkScene& park) {
    Widget& screen = Screen(park.scene, "UIEditTrick");
    UIEditTrick& ui = screen.Object().Add<UIEditTrick>();
    ui.uiController = park.hub;
    park.hub->uiEditTrick = ui;

    // As wide as the screen, for the skater stands off its middle whatever its width.
    constexpr Place kTab{.anchorMin = {0, 0.5f},
                         .anchorMax = {1, 0.5f},
                         .pivot = {1, 0.5f},
                         .position = {0, kHeaderHeight / 2},
                         .size = {0, 880}};
    Widget& tab = Hidden(Group(screen, "goTrick", kTab));
    ui.goTrick = tab.Object();
    ui.rectTrick = tab;
    // Holds the list and the set but not the draw page, so the two can be switched off together
    // while the draw page stays.
    Widget& table = Group(tab, "goTable");
    ui.goTable = table.Object();
    AddInventory(table, ui);
    AddSet(table, ui);
    AddDrawPage(tab, ui);
    AddExplanation(park.scene, ui);
}

}  // namespace tw
