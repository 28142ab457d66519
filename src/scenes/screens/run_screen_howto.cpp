/*
 * Builds the sheet that teaches the tricks: two pages of three cards, each page made once in
 * English and once in Japanese. FirstPage and SecondPage supply the content as plain data, and
 * AddPage turns each Lesson into a card in one language. A card carries two sets of instructions,
 * and ShowForKeys picks the one for touch or for keyboard. The pages share one band and start
 * hidden, as does the backdrop behind them, so whoever opens the sheet must show the backdrop and
 * a single page.
 */
#include <array>

#include "scenes/kit/kit.hpp"
#include "scenes/screens/run_screen.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using namespace kit;

/// One card of a page: what happens, and how to do it by touch and by keys.
struct Lesson {
    Icon figure;
    // In degrees: 14 tilts the GRIND figure, and -130 tips the FLIP one over.
    float figureTurn;
    Words title, byTouch, byKeys;
    // Zero leaves the thumb in the middle, for a plain press.
    Vec2 drag;  ///< Which way the thumb goes, y down.
    // Drawn as a row of caps in this order.
    std::vector<Key> keys;
};

using Page = std::array<Lesson, 3>;

// Keys are taken from the sticks' own bindings, so a key changed there shows on the cards without
// an edit here.
Page FirstPage() {
    return {{
        {icons::Ride,
         0,
         {"進む", "RIDE"},
         {"左スティックの上でプッシュ\n左右でターン、下でブレーキ",
          "Left stick up to push, sideways to turn, down to brake."},
         {"プッシュ、左ターン\nブレーキ、右ターン", "Push, turn left, brake and turn right."},
         {0, -1},
         {kPushKeys.up, kPushKeys.left, kPushKeys.down, kPushKeys.right}},
        {icons::Ollie,
         0,
         {"跳ぶ", "POP"},
         {"オーリーを押してしゃがみ\n離すとジャンプしてトリック",
          "Hold OLLIE to crouch, and let go to pop your next trick."},
         {"押してしゃがみ\n離すとジャンプしてトリック", "Hold to crouch, and let go to pop your next trick."},
         {},
         {kOllieKeys.press}},
        {icons::Ride,
         14,
         {"グラインド", "GRIND"},
         {"レールや角に降りて滑り\nもう一度跳んでコンボ",
          "Land on a rail or an edge to grind. Pop again for a combo."},
         {"レールや角に降りて滑り\nもう一度跳んでコンボ",
          "Land on a rail or an edge to grind. Pop again for a combo."},
         {},
         {kOllieKeys.press}},
    }};
}

// Where a text names two directions the thumb shows one of them: SPIN drags right, FLIP drags
// down.
Page SecondPage() {
    return {{
        {icons::Rotate,
         0,
         {"スピン", "SPIN"},
         {"オーリーを左右に倒しながら\n離すとスピン\n大きく倒すほど速く回る",
          "Drag OLLIE left or right as you let go. Farther is faster."},
         {"左右のキーを押しながら\n跳ぶと 360\n跳んだ直後に押すと 180",
          "Hold left or right as you pop for a 360. Tap it just after for a 180."},
         {1, 0},
         {kOllieKeys.press, kOllieKeys.left, kOllieKeys.right}},
        {icons::Ollie,
         -130,
         {"フリップ", "FLIP"},
         {"しゃがんでから大きく\n上でフロントフリップ\n下でバックフリップ",
          "Crouch, then drag far up for a front flip, down for a backflip."},
         {"しっかりしゃがんで\n上でフロントフリップ\n下でバックフリップ",
          "Crouch, holding up for a front flip, down for a backflip."},
         {0, 1},
         {kOllieKeys.press, kOllieKeys.up, kOllieKeys.down}},
        {icons::Check,
         0,
         {"着地", "LAND"},
         {"空中で逆に倒して離すと\n回転が止まります\nまっすぐ降りよう",
          "Flick the other way in the air to stop turning. Land straight!"},
         {"空中で逆のキーを押すと\n回転が止まります\nまっすぐ降りよう",
          "Tap the other way in the air to stop turning. Land straight!"},
         {-1, 0},
         {kOllieKeys.left, kOllieKeys.right}},
    }};
}

// The text starts at 436, 30 below the gesture band, which ends at 270 + 136 = 406. Aligning it to
// the top keeps the first lines of neighbouring cards level, however many lines each wraps to.
void AddExplanation(Widget& parent, const std::string& text) {
    TextStyle style = Wrapped(Sized(kBody, 30));
    style.align.y = 0;
    Caption(parent, at::Fill(24, 436, 24, 12), text, style);
}

// The pointer to member picks one string out of each Words, so the card's text is fixed in that
// language once built. That is why each page exists twice.
void AddLesson(Widget& page, const Lesson& lesson, std::string Words::*language) {
    constexpr Place kGesture = at::TopBand(270, 136);
    Panel& card = Plate(page, at::Sized(460, 580));
    Caption(card, at::TopBand(24, 56, 20), lesson.title.*language, Tinted(Sized(kTitle, 46), kAccent));
    Symbol(card, at::Top(0, 96, 160, 160), lesson.figure).rotation = lesson.figureTurn;

    Widget& touch = Group(card);
    ShowForKeys(touch, false);
    Widget& ring = Plate(Group(touch, "", kGesture), at::Sized(128, 128), kWellSkin);
    // A drag of {0, -1} puts the thumb's centre 38 above the middle. With its radius of 32 it
    // reaches 70, which is 6 past the ring's radius of 64, so the push is plain to see.
    const Vec2 thumb = lesson.drag * 38.f;
    Plate(ring, at::Centre(thumb.x, thumb.y, 64, 64), Rounded(kPrimarySkin));
    Symbol(ring, at::Centre(thumb.x + 6, thumb.y + 20, 64, 64), icons::Hand);
    AddExplanation(touch, lesson.byTouch.*language);

    Widget& keyboard = Group(card);
    ShowForKeys(keyboard);
    Widget& caps = Row(keyboard, kGesture, 14, 0.5f);
    for (const Key key : lesson.keys) KeyCap(caps, at::Sized(68, 68), key);
    AddExplanation(keyboard, lesson.byKeys.*language);
}

// The lessons passed by AddHowtoPages are temporaries that end with the call, so nothing built
// here may keep a reference into them.
SceneObject& AddPage(Widget& room, std::string name, const Page& lessons, std::string Words::*language) {
    Widget& page = Hidden(Group(room, std::move(name), at::TopBand(0, 580)));
    page.flow = Flow::Row(kGap);
    page.entrance = SlideFrom(60, 0);
    for (const Lesson& lesson : lessons) AddLesson(page, lesson, language);
    return page.Object();
}

}  // namespace

void AddHowtoPages(Widget& screen, UISkate& ui) {
    Panel& backdrop = Hidden(Backdrop(screen, "goHowto"));
    backdrop.layer = 1;
    ui.goHowto = backdrop.Object();
    Widget& room =
        TitledSheet(backdrop, at::Sized(1500, 864), {"トリックのやり方", "HOW TO TRICK"}, icons::Question);
    ui.goHowFirst = AddPage(room, "goHowFirst", FirstPage(), &Words::english);
    ui.goHowFirstJp = AddPage(room, "goHowFirstJp", FirstPage(), &Words::japanese);
    ui.goHowSecond = AddPage(room, "goHowSecond", SecondPage(), &Words::english);
    ui.goHowSecondJp = AddPage(room, "goHowSecondJp", SecondPage(), &Words::japanese);
    // Hangs from the room and not from a page, so one button serves all four.
    ui.btnHowOk = Bind(PrimaryButton(room, "btnHowOk", at::Bottom(0, 0, 400, kTouch), "OK"), Key::Enter);
}

}  // namespace tw
