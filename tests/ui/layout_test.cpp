/*
 * Steps through the screens by script and measures the layout after each step, at three window
 * widths and in two languages. The fixture builds a game for one pair of width and language, and
 * its one helper runs a script and then checks the tappable widgets and the labels on the canvas.
 * The scripts of a test share that game, so each starts on the screen where the last one ended and
 * their order matters.
 */
#include "engine/widgets/label.hpp"
#include "engine/widgets/survey.hpp"
#include "ui/screens_fixture.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

// Least length of a tappable widget's shorter side, in canvas units; the check grants 0.1 for
// rounding, so 87.95 passes and 87.8 fails.
constexpr float kLeastTouchUnits = 88;

class LayoutTest : public ScreensTest, public testing::WithParamInterface<std::tuple<int, std::string>> {
protected:
    // GetParam() can be read here because GoogleTest sets the parameter before it constructs the
    // fixture.
    LayoutTest()
        : ScreensTest(
              {.width = std::get<0>(GetParam()), .height = 720, .language = std::get<1>(GetParam())}) {}

    void ExpectSoundLayoutAfter(const std::string& script) {
        SCOPED_TRACE(script);
        game.Run(script + "\n wait 0.1");
        Canvas& canvas = game.CurrentScene().Get<Canvas>();
        for (const survey::Tappable& tappable : survey::Tappables(canvas)) {
            const Box box = tappable.widget->Bounds();
            const Box seen = tappable.widget->VisibleBounds();
            EXPECT_EQ(seen, seen.Within({{}, canvas.Size()})) << tappable.path << " is off the screen";
            EXPECT_GE(std::min(box.Size().x, box.Size().y), kLeastTouchUnits - 0.1f) << tappable.path;
        }
        for (const Handle<Widget>& widget : canvas.Shown()) {
            const auto* label = dynamic_cast<const Label*>(widget.Get());
            if (!label) continue;
            // Text may shrink to fit, but not below three quarters of its style: a style of 40
            // needs lines of at least 30.
            EXPECT_GE(label->Lines().size, 0.75f * label->style.size) << label->Text() << " is squeezed";
        }
    }
};

TEST_P(LayoutTest, EverythingFitsAndIsLargeEnoughToTap) {
    Hub().uiSkate->putHowto();
    for (const char* script :
         {"", "tap btnHowOk", "tap btnHowOk", "tap BtnMenu", "tap btnClass", "tap btnOk\n tap btnSetting",
          "tap btnPolicy", "tap BtnBack\n tap BtnBack\n tap btnEx", "tap btnAddEx",
          "tap btnNo\n tap BtnBack\n tap btnAddCoin"}) {
        ExpectSoundLayoutAfter(script);
    }
}

TEST_P(LayoutTest, TheTrickScreensFitTheLongestNames) {
    constexpr int kLongest[] = {5, 28, 22, 60, 7, 85, 103, 0};
    DBTrick& tricks = Db().dbTrick;
    // Neither algorithm grows its target, so Tricks must already hold 12 entries and queueTrickA
    // as many as kLongest, which is 8.
    std::fill_n(tricks.Tricks.begin(), TrickInfo::kOllie, 12);
    std::ranges::transform(kLongest, tricks.queueTrickA.begin(),
                           [&](int id) { return tricks.GetTrickInfo(id); });
    for (const char* script :
         {"tap BtnMenu\n tap btnEditTrick", "tap btnTglManual", "tap btnHowOk\n tap btnNewTrick",
          "tap btnGachaData", "tap btnGet1\n tap btnYes\n until widgets.btnTap true 6",
          "tap btnTap\n until widgets.btnOkSingle true 6"}) {
        ExpectSoundLayoutAfter(script);
    }
}

TEST_P(LayoutTest, TheParkEditorsBoardsFit) {
    for (const char* script :
         {"tap BtnMenu\n tap btnEditPark", "tap btnAdd", "tap btnsThmObject[2]", "tap btnAddPopYes",
          "tap btnCopy\n tap btnUndo", "tap btnTexAll", "tap btnsTabTex[3]",
          "tap btnTexAll\n tap btnReserve\n tap btnOk\n tap btnRelease", "tap btnOk"}) {
        ExpectSoundLayoutAfter(script);
    }
}

TEST_P(LayoutTest, SoDoesTheReplayScreen) {
    for (const char* script :
         {"wait 9\n tap btnReplay", "tap btnRepShared\n wait 0.3", "tap btnRepList",
          "tap thmVideoSave[0]\n tap btnYes\n wait 1.5\n tap btnOk\n tap thmVideoSave[0]",
          "tap btnRelease\n wait 0.3\n tap btnOk", "tap btnEdit",
          "tap btnRepBack\n tap btnRepShared\n wait 0.3", "tap btnShPlay"}) {
        ExpectSoundLayoutAfter(script);
    }
}

TEST_P(LayoutTest, TheParkBrowserAndTheVisitorListFit) {
    Db().IsAllowMO = -1;
    for (const char* script :
         {"tap BtnMenu\n tap btnGoOther\n wait 0.5", "tap thmPark[0]",
          "key escape\n tap btnTabNew\n wait 0.5", "tap btnTabToll", "key escape\n tap btnVisitor"}) {
        ExpectSoundLayoutAfter(script);
    }
    // Without this the visitor list shows no bars, whatever visits there are.
    Db().SetLastRelease();
    // A wide twelve-letter name, stamped with the present time because the list leaves out old
    // visits.
    Db().Visitors.emplace_back(std::string(32, 'a'), "ABCDEFGHIJKL", std::string(Wear::kDefaultText), "",
                               12345, Db().GetUtcTime(false).ToNumber(), false);
    // The list was opened before the visit was added, so it is closed and opened anew.
    ExpectSoundLayoutAfter("key escape\n tap btnVisitor");
    ExpectSoundLayoutAfter("tap VisitorBar[0]");
}

// Three widths by two languages run each test six times; at a height of 720 the widths span 4:3,
// 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         testing::Combine(testing::Values(960, 1280, 1600), testing::Values("en", "ja")));

}  // namespace
}  // namespace tw
