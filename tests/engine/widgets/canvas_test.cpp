/*
 * Feeds finger, key, wheel and text events into the input and checks how widgets on a canvas
 * answer them. Events are queued and taken as frames run, so each test sends them, lets the frames
 * pass and then looks at the taps, releases, values or axes noted by the handlers. The survey
 * helpers find widgets by path and say where they can be tapped, which also shows whether they are
 * covered or clipped. Positions are in pixels, and the fixture picks a screen size at which these
 * equal canvas units.
 */
#include "engine/widgets/canvas.hpp"

#include <gmock/gmock.h>

#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/stick.hpp"
#include "engine/widgets/survey.hpp"
#include "engine/widgets/text_field.hpp"

namespace tw {
namespace {

using testing::ElementsAre;
using Kind = FingerEvent::Kind;

/// A screen on which a pixel is a canvas unit.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() { Renderer::Current().SetScreenSize(Canvas::kLeastSize); }

    /// Runs frames until all of the events have been taken.
    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) input.Push(event);
        // Runs at least one frame even without events, so an empty Send simply lets a frame pass.
        // Events may take several frames, which is why the queue is asked again.
        do {
            runtime.Frame(1.0 / 60);
        } while (input.HasQueuedEvents());
    }

    void Tap(Vec2 at) { Send({FingerEvent{Kind::Down, 0, at}, FingerEvent{Kind::Up, 0, at}}); }
    void Hit(Key key) { Send({KeyEvent{key, true}, KeyEvent{key, false}}); }

    Button& AddButton(Widget& parent, const std::string& name, const Place& place) {
        Button& button = parent.Add<Button>(name, place);
        // The handler belongs to the root and lasts as long as it does; setting another one later
        // takes its place.
        button.onTap.Set(root, [this, name] { taps.push_back(name); });
        return button;
    }

    /// Its releases are noted as the axes that they saw.
    Stick& AddStick(const std::string& name, const Place& place, const Stick::Keys& keys = {}) {
        Stick& stick = root.Add<Stick>(name, place);
        stick.axisX = name + "X";
        stick.axisY = name + "Y";
        stick.keys = keys;
        // Reads the axes during the release itself, since they are back at zero afterwards.
        stick.onRelease.Set(root, [this, name](const Pointer&) { flicks.push_back(Axes(name)); });
        return stick;
    }

    Vec2 Axes(const std::string& name) const { return {input.Axis(name + "X"), input.Axis(name + "Y")}; }

    Runtime runtime;
    Input& input = Input::Current();
    Canvas& canvas = runtime.CurrentScene().Get<Canvas>();
    Widget& root = canvas.Root();
    std::vector<std::string> taps;
    std::vector<Vec2> flicks;
};

TEST_F(CanvasTest, GrowsInOneDirectionAndKeepsWidgetsToTheirEdges) {
    const Button& corner = AddButton(root, "corner", at::BottomRight(20, 20, 200, 100));
    const std::pair<Vec2, Vec2> cases[] = {
        {{960, 540}, {900, 505}}, {{960, 720}, {900, 685}}, {{4800, 2160}, {4560, 2020}}};
    for (const auto& [screen, pixel] : cases) {
        Renderer::Current().SetScreenSize(screen);
        EXPECT_EQ(survey::TapPoint(corner), pixel);
    }
}

TEST_F(CanvasTest, AButtonActsOnlyWhileItIsUppermostAndItsOwnerLives) {
    Button& button = AddButton(root, "button", at::TopLeft(0, 0, 200, 100));
    button.key = Key::Enter;
    Tap({50, 50});
    Hit(Key::Enter);
    EXPECT_EQ(taps.size(), 2u);

    // A press that is let go outside the button is no tap.
    Send({FingerEvent{Kind::Down, 0, {50, 50}}, FingerEvent{Kind::Up, 0, {500, 50}}});
    Send({FingerEvent{Kind::Down, 0, {50, 50}}});
    Widget& cover = root.Add("cover", at::Fill());
    cover.isSolid = true;
    // The finger went down on the button, but by now the cover lies on top, so letting go does not
    // count either.
    Send({FingerEvent{Kind::Up, 0, {50, 50}}});
    Tap({50, 50});
    Hit(Key::Enter);
    EXPECT_FALSE(survey::TapPoint(button));

    // Replaces the handler with one owned by the cover. Once the cover is gone, the tap reaches
    // the button but runs neither handler.
    button.onTap.Set(cover, [this] { taps.push_back("dangling"); });
    cover.Object().Destroy();
    // Lets a frame pass, so that the cover is really gone before the tap.
    Send({});
    Tap({50, 50});
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(CanvasTest, FingersOffTheWidgetsAreLeftToTheWorld) {
    AddButton(root, "button", at::TopLeft(0, 0, 200, 100));
    Send({FingerEvent{Kind::Down, 1, {900, 500}}, FingerEvent{Kind::Down, 2, {1000, 500}}});
    Send({FingerEvent{Kind::Move, 2, {1030, 500}}});
    EXPECT_FALSE(input.IsPointerOverInterface());
    // The fingers were 100 pixels apart and are now 130; the pinch is the change.
    EXPECT_EQ(input.Pinch(), 30);

    Send({FingerEvent{Kind::Up, 1, {}}, FingerEvent{Kind::Up, 2, {}}});
    Send({WheelEvent{1, {900, 500}}});
    EXPECT_GT(input.Pinch(), 0);
    Send({WheelEvent{1, {50, 50}}});
    EXPECT_TRUE(input.IsPointerOverInterface());
    // A wheel turned over a widget is the interface's own, so the world gets no pinch from it.
    EXPECT_EQ(input.Pinch(), 0);
}

TEST_F(CanvasTest, TwoSticksAndAButtonWorkAtOnce) {
    AddStick("left", at::TopLeft(0, 0, 400, 400));
    AddStick("right", at::TopLeft(1000, 0, 400, 400));
    AddButton(root, "button", at::TopLeft(500, 0, 100, 100));
    Send({FingerEvent{Kind::Down, 1, {100, 300}}, FingerEvent{Kind::Down, 2, {1200, 200}},
          FingerEvent{Kind::Move, 1, {100, 250}}});
    Tap({550, 50});
    // The finger has left the stick's area but still belongs to it, and its 500 units to the right
    // are held to 1.
    Send({FingerEvent{Kind::Up, 2, {1700, 200}}});

    EXPECT_THAT(taps, ElementsAre("button"));
    EXPECT_THAT(flicks, ElementsAre(Vec2(1, 0)));
    // The thumb is measured from where the finger landed, not from the stick's middle: 50 units up
    // from there give 0.5, with up as positive.
    EXPECT_EQ(Axes("left"), Vec2(0, 0.5f));
    EXPECT_EQ(Axes("right"), Vec2(0));
}

TEST_F(CanvasTest, KeysStandInForTheThumb) {
    Stick& stick =
        AddStick("stick", at::Sized(400, 400), {Key::Up, Key::Left, Key::Down, Key::Right, Key::Space});
    Hit(Key::Space);
    Hit(Key::Left);
    // The press key lifts the thumb, and the direction's own release then does nothing more.
    Send({KeyEvent{Key::Down, true}});
    Hit(Key::Space);
    Send({KeyEvent{Key::Down, false}});
    // The press key alone releases a centred thumb. The third entry is the only one from Down,
    // although two keys were let go.
    EXPECT_THAT(flicks, ElementsAre(Vec2(0), Vec2(-1, 0), Vec2(0, -1)));

    Send({KeyEvent{Key::Up, true}, KeyEvent{Key::Right, true}});
    Send({KeyEvent{Key::Up, false}});
    // Up came up a frame earlier, so the release has to remember the diagonal that was held just
    // before.
    Send({KeyEvent{Key::Right, false}});
    EXPECT_NEAR(flicks.back().y, 0.707f, 0.001f) << "a diagonal survives keys that come up unevenly";

    Send({});
    Send({KeyEvent{Key::Up, true}});
    EXPECT_EQ(Axes("stick"), Vec2(0, 1));
    // A stick shrunk to nothing lets its thumb go although the key is still down.
    stick.scale = 0;
    Send({});
    EXPECT_EQ(Axes("stick"), Vec2(0));
}

TEST_F(CanvasTest, AListTakesADragOverFromItsItemsAndClipsThem) {
    ScrollView& list = root.Add<ScrollView>("list", at::TopLeft(0, 0, 430, 300));
    // Two items of 200 with a gap of 10 fit into 430, so there are two columns, and rows start 100
    // apart.
    list.MakeContent(Flow::Grid(10, 0));
    for (int i = 0; i < 20; ++i)
        AddButton(list.Content(), "item[" + std::to_string(i) + "]", at::Sized(200, 90));
    Tap({250, 150});
    // Item 6 would be here, but the list ends at 300 and what lies beyond cannot be tapped.
    Tap({50, 350});
    // Starts on item 4; once the list has taken the drag over, letting go no longer taps that
    // item.
    Send({FingerEvent{Kind::Down, 0, {50, 280}}, FingerEvent{Kind::Move, 0, {50, 230}}});
    EXPECT_EQ(list.Offset(), 50);
    Send({FingerEvent{Kind::Up, 0, {50, 230}}});
    EXPECT_THAT(taps, ElementsAre("item[3]"));

    const Widget& last = *survey::Find(canvas, "list/item[19]");
    EXPECT_FALSE(survey::TapPoint(last));
    survey::ScrollIntoView(last);
    // The last item is in the tenth row, with its middle at 945. The content is 990 high and
    // scrolls by at most 690, which leaves 255.
    EXPECT_EQ(survey::TapPoint(last), Vec2(310, 255));

    Send({WheelEvent{50, {50, 50}}});
    // Gives the scrolling half a second to settle; it must stop at the top, however far the wheel
    // was turned.
    for (int frame = 0; frame < 30; ++frame) Send({});
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(CanvasTest, ASliderReportsThePlayerButNotTheGame) {
    Slider& slider = root.Add<Slider>("slider", at::TopLeft(0, 0, 56, 456));
    std::vector<float> values;
    slider.onChange.Set(root, [&](float value) { values.push_back(value); });
    slider.SetValue(0.9f);
    // Fits a travel of 400 units between 28 and 428, counted from below: (428 - 328) / 400 = 0.25.
    // The release lies far above the top and is held to 1.
    Send({FingerEvent{Kind::Down, 0, {28, 328}}, FingerEvent{Kind::Up, 0, {300, -50}}});
    EXPECT_THAT(values, ElementsAre(0.25f, 1));
}

TEST_F(CanvasTest, AFieldEditsCharactersAndSilencesTheKeys) {
    AddButton(root, "bound", at::TopLeft(0, 0, 100, 100)).key = Key::Enter;
    TextField& field = root.Add<TextField>("field", at::Sized(400, 100));
    std::vector<std::string> ended;
    field.onEndEdit.Set(root, [&](const std::string& text) { ended.push_back(text); });
    field.maxLength = 4;

    Tap({960, 540});
    // The line break is dropped, and the second text is still being composed, so it does not
    // become part of the field's text.
    Send({TextEvent{"a\n"}, TextEvent{"にほん", true}});
    Hit(Key::Enter);  // Belongs to the input method.
    // Only four characters fit, counted as characters and not as bytes, so "a日本語" remains.
    Send({TextEvent{"日本語です"}});
    Hit(Key::Left);
    // The caret stands before the last character, so this removes 本.
    Hit(Key::Backspace);
    Hit(Key::Enter);
    EXPECT_TRUE(taps.empty());

    field.Focus();
    Send({TextEvent{"x"}, KeyEvent{Key::Escape, true}});
    EXPECT_FALSE(input.WasPressed(Key::Escape));
    // Escape ends the edit too, but reports the text as it was before the "x".
    EXPECT_THAT(ended, ElementsAre("a日語", "a日語"));
    EXPECT_FALSE(input.Typing());
}

TEST_F(CanvasTest, TheSurveyTellsNamesakesApart) {
    for (const std::string screen : {"UIOne", "UITwo"}) {
        Widget& group = root.Add(screen, screen == "UIOne" ? at::LeftBand(0, 400) : at::RightBand(0, 400));
        // The widget in between has no name and so leaves no part in the path.
        Button& button = AddButton(group.Add("", at::Fill()), "btnYes", at::Fill());
        button.Add<Label>("tx" + screen, at::Fill()).SetText(screen);
    }
    EXPECT_EQ(survey::Tappables(canvas).at(1).path, "UITwo/btnYes");
    EXPECT_EQ(survey::TextAt(canvas, "UITwo/txUITwo"), "UITwo");
    survey::Find(canvas, "UIOne")->SetActive(false);
    EXPECT_FALSE(survey::TextAt(canvas, "txUIOne"));
    EXPECT_EQ(survey::Find(canvas, "btnYes"), survey::Find(canvas, "UITwo/btnYes"));
    // With the first screen inactive, the label's own name is enough to tell it apart, so the path
    // is no longer than that.
    EXPECT_THAT(survey::Texts(canvas), ElementsAre(testing::Pair("txUITwo", "UITwo")));
}

}  // namespace
}  // namespace tw
