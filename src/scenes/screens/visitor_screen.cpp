/*
 * Builds the popup that lists the visitors of a park, and registers the template for one row of
 * it. AddVisitorList makes the screen hidden, links the UIVisitor and the park's hub to each
 * other, and puts the widgets into the UIVisitor's fields. The room holds the headings with the
 * list, a note for an empty list, and a card named goClose that fills the whole room. The empty
 * note switches itself on and off by the state of the other two.
 */
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/owner_card_screen.hpp"
#include "scenes/screens/screens.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_visitor.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr float kRowHeight = 138, kHeadingsHeight = 48;

// The columns, from the left.
constexpr float kNameAt = 156, kTimeAt = 600, kExAt = 960;

// The offsets of the columns are shared with AddHeadings, so a column moves together with its
// heading. The face ends at 14 + 112 = 126, which leaves 30 before the name at 156, and the name
// and the time each end kGap short of the next column.
void MakeBar(SceneObject& root) {
    Button& button = CardButton(root, at::Row(kRowHeight));
    button.pressedScale = 0.98f;
    UIVisitorBar& bar = root.Add<UIVisitorBar>();
    bar.btnThis = button;
    bar.imgFace = Thumbnail(button, "imgFace", at::Left(14, 0, 112, 112), icons::Person);
    bar.txName = Text(button, "txName", at::Left(kNameAt, 0, kTimeAt - kNameAt - kGap, 64), Left(kHeading));
    bar.txTime =
        Text(button, "txTime", at::Left(kTimeAt, 0, kExAt - kTimeAt - kGap, 48), Left(Sized(kSmall, 30)));
    bar.txEx = Amount(button, "txEx", at::Left(kExAt, 0, 204, 64), icons::Ex);
}

void AddHeadings(Widget& room, UIVisitor& ui) {
    Widget& headings = Hidden(Group(room, "goTxLists", at::TopBand(0, kHeadingsHeight)));
    ui.goTxLists = headings.Object();
    Caption(headings, at::Left(kNameAt, 0, 400, 36), {"名前", "SKATER"}, Left(kSmall));
    Caption(headings, at::Left(kTimeAt, 0, 320, 36), {"日時", "DATE"}, Left(kSmall));
    Caption(headings, at::Left(kExAt, 0, 204, 36), {"獲得EX", "EX EARNED"}, kSmall);
}

/// For a published park that nobody has come to lately.
void AddEmptyNote(Widget& room, UIVisitor& ui) {
    Widget& note = Group(room);
    Symbol(note, at::Centre(0, -90, 160, 160), icons::People, kMuted);
    Caption(note, at::Centre(0, 80, 1080, 130),
            {"最近のビジターはいません\n遊びに来た人のEXは、次の起動時に受け取れます",
             "No visitors lately.\nThe EX that they earn reaches you when you next start the game."},
            Wrapped(Tinted(Sized(kBody, 32), kMuted)));
    // The check hangs on the room, so it is not switched off together with the note that it hides.
    room.Object().Add<Follow>([&note, &ui] {
        // Reads goClose and goListContent whenever it runs, so AddVisitorList fills both before it
        // adds this note. Only active children count: a list whose bars are all switched off is
        // empty too.
        note.SetActive(!ui.goClose->IsActive() && ui.goListContent->Get<Widget>().ActiveChildren().empty());
    });
}

void AddNote(Widget& room, UIVisitor& ui) {
    Panel& note = Hidden(Plate(room, at::Fill(), kCardSkin, "goClose"));
    ui.goClose = note.Object();
    Symbol(note, at::Centre(0, -180, 200, 200), icons::Ramp, kAccent);
    ui.txCloseA = Text(note, "txCloseA", at::Centre(0, -10, 1080, 76), kTitle);
    ui.txCloseB = Text(note, "txCloseB", at::Centre(0, 150, 1080, 190), Wrapped(Tinted(kBody, kMuted)));
}

}  // namespace

void RegisterVisitorBarTemplate() {
    // The factory ignores its argument, so the same kind of template comes back whatever it is
    // given.
    Resources::Register<Template>(UIVisitorBar::kTemplate, [](std::string_view) {
        return std::make_shared<Template>("VisitorBar", MakeBar);
    });
}

void AddVisitorList(ParkScene& park) {
    Widget& screen = Hidden(Screen(park.scene, "UIVisitor", kPopup));
    UIVisitor& ui = screen.Object().Add<UIVisitor>();
    ui.uiController = park.hub;
    park.hub->uiVisitor = ui;

    Widget& room = TitledSheet(Backdrop(screen), kOwnerCardPlace, {"ビジター", "VISITORS"}, icons::People);
    Widget& sheet = *room.Parent();
    // The caption is set in from the right by the margin, the 260 of the number and a gap, so it
    // ends just before the number.
    Caption(sheet, at::TopRight(kMargin + 260 + kGap, 44, 200, 36), {"合計", "TOTAL"}, Right(kSmall));
    ui.txVisitorNum = Amount(sheet, "txVisitorNum", at::TopRight(kMargin, 26, 260, 72), icons::People);
    AddHeadings(room, ui);
    // What is kept is the content inside the list, where the bars belong, and not the list around
    // it.
    ui.goListContent = List(room, "listVisitors", at::Fill(0, kHeadingsHeight, 0, 0)).Content().Object();
    AddNote(room, ui);
    AddEmptyNote(room, ui);
}

}  // namespace tw
