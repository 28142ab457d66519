/*
 * Works the park editor as a player would, by adding, texturing, undoing, saving and uploading,
 * and checks coins, stock, the saved file and the screen. EditorHands supplies the game and the
 * hand movements, and EditorScreen opens the editor before each test. The first tests run offline,
 * where an upload must fail; Publishing brings its own service so that one can succeed.
 */
#include "ui/ui_edit_park.hpp"

#include <gmock/gmock.h>

#include "engine/image/image.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/renderer.hpp"
#include "engine/widgets/widget.hpp"
#include "service/service.hpp"
#include "support/cloud_player.hpp"
#include "support/editor_hands.hpp"
#include "support/full_disk.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

class EditorScreen : public testing::Test, protected EditorHands {
protected:
    explicit EditorScreen(DriverSettings settings = {.isOffline = true}) : EditorHands(std::move(settings)) {
        Open();
        LookAt({250, 0, 250}, 40);
    }

    static DB& Db() { return DB::instance(); }
    UIEditPark& Screen() const { return *Editor().uiEditPark; }

    // Leaves a saved change behind, without which btnRelease answers with the message about
    // customizing.
    void AddAndSave() {
        Add(5);
        TapGround();
        game.Run("tap btnReserve\n tap btnOk");
    }
};

// The first object 60 comes from stock and leaves the 300 coins alone; the second is bought and
// takes them all. Removing one then shows "1 / 2", one left of the two owned.
TEST_F(EditorScreen, SellsWhatIsUsedUpAndRefusesWithoutCoinsOrRoom) {
    Add(60);
    EXPECT_EQ(Db().CurrentCoin, 300) << "the first is in stock";
    TapGround();
    game.Run(R"(tap btnAdd
                tap btnsThmObject[60]
                expect texts.txAddPopCoinNum "300"
                tap btnAddPopYes
                wait 0.4)");
    EXPECT_EQ(Db().CurrentCoin, 0);
    EXPECT_EQ(Editor().SelectIdp, 60);
    game.Run(R"(tap btnRemove
                tap btnAdd
                expect texts.txHaveNum[60] "1 / 2"
                tap btnsThmObject[58]
                tap btnAddPopNo
                tap btnsThmObject[59]
                tap btnAddPopYes
                expect dialog ~COIN
                tap btnOk)");
    EXPECT_TRUE(Screen().addPop->IsShown());

    Db().CurrentCoin = 300;
    // Leaves room for exactly one more object. A pair needs two places, so it is refused before
    // any coins are taken, and the single object added afterwards fills the last place, so that
    // btnCopy is refused as well.
    Editor().NumJibMax = List().GetJibsCount() + 1;
    game.Run("tap btnAddPopYes\n expect dialog ~maximum\n tap btnOk\n key escape");
    EXPECT_EQ(Db().CurrentCoin, 300) << "a pair of gates does not fit";
    Add(45);
    EXPECT_EQ(Editor().SelectIdp, 500);
    game.Run("tap btnCopy\n expect dialog ~maximum");

    // The park was never saved, yet the bought object is still owned after a restart: a purchase
    // is stored by itself.
    game.Restart();
    EXPECT_EQ(Db().dbJib.GetStockInfo(60)->Stock, 2);
}

TEST_F(EditorScreen, AFailedSaveSaysSoAndKeepsTheEdits) {
    const std::string saved = files::Read(Db().GetParkJsonPath());
    const int work = Db().GetParkMove();
    Add(5);
    TapGround();
    {
        // The disk is full only inside this block, so the second save further down can succeed.
        const FullDisk disk;
        game.Tap("btnReserve");
    }
    EXPECT_THAT(game.Value("dialog").AsString(), testing::HasSubstr("could not be saved"));
    EXPECT_EQ(files::Read(Db().GetParkJsonPath()), saved);
    EXPECT_EQ(Db().GetParkMove(), work);

    // Undo and redo must still work after the failed save, which shows that it did not clear the
    // history.
    game.Run("tap btnOk\n tap btnUndo\n tap btnRedo");
    TapGround();
    game.Run("tap btnReserve\n tap btnOk\n expect widgets.btnRelease true");
    // Exactly one object more than before, so neither the failed save nor the undo and redo has
    // doubled or lost it.
    EXPECT_EQ(JibListForJson::Parse(files::Read(Db().GetParkJsonPath()))->parkInfo.size(),
              JibListForJson::Parse(saved)->parkInfo.size() + 1);
}

TEST_F(EditorScreen, TexturesOpenOnTheTabThatSuitsAndNeedSaving) {
    game.Run("tap btnTexAll\n tap btnsThmTex[7]\n tap btnsTabTex[0]\n tap btnsThmTex[6]");
    TapGround();
    game.Run("tap btnReserve\n tap btnOk");
    const auto park = JibListForJson::Parse(Db().dbJib.JsonParkMy);
    // Texture 6 was chosen on tab 0 and is saved for the whole park in idmg. Texture 7 was chosen
    // on the tab that opened first and is saved in f of the objects.
    EXPECT_EQ(park->idmg, 6);
    EXPECT_EQ(park->parkInfo.front().f, 7);

    // The first pair spells out its type, and the bare braces after it take that type over.
    for (const auto& [thumbnail, tab] : {std::pair{25, 3}, {44, 4}, {5, 1}, {53, 3}}) {
        Add(thumbnail);
        game.Tap("btnTexEach");
        EXPECT_EQ(Screen().nowTabTex, tab);
        TapGround();
        EXPECT_FALSE(Screen().TextureBoard->IsShown());
    }
}

// Three presses of the same key do three things in turn: close the texture board and keep the new
// object, undo the adding, and leave the editor.
TEST_F(EditorScreen, BackClosesBoardsUndoesAndThenLeaves) {
    const int count = List().GetJibsCount();
    Add(5);
    game.Run("tap btnTexEach\n key escape");
    EXPECT_EQ(List().GetJibsCount(), count + 1);
    game.Run("key escape\n expect camera DESIGN");
    EXPECT_EQ(List().GetJibsCount(), count);
    game.Run("key escape\n expect camera TABTOP\n expect widgets.btnEditPark true");
    EXPECT_FALSE(Editor().OnDesign);
}

TEST_F(EditorScreen, LeavingWithoutSavingPutsBackTheSavedParkWithItsStock) {
    const std::string saved = List().GetDataForJson().ToText();
    const int remain = Db().dbJib.GetStockInfo(60)->Remain;
    Add(60);
    Pull(kRight, 6);
    TapGround();
    game.Run("tap btnTexAll\n tap btnsTabTex[0]\n tap btnsThmTex[6]\n tap btnTexAll");
    // Without this check the comparison after leaving would also pass if the edits had changed
    // nothing.
    ASSERT_NE(List().GetDataForJson().ToText(), saved);

    game.Run("tap btnEnd\n tap btnNo\n expect camera TABTOP");
    EXPECT_EQ(List().GetDataForJson().ToText(), saved);
    // The added object was taken from stock, so dropping the edits must put it back there too.
    EXPECT_EQ(Db().dbJib.GetStockInfo(60)->Remain, remain);
    EXPECT_FALSE(List().IsUndo() || Screen().isChangeTex);
    EXPECT_EQ(game.Errors(), 0);
}

TEST_F(EditorScreen, AFailedUploadMayBeTriedAgain) {
    game.Run("tap btnRelease\n expect dialog ~customize\n tap btnOk");
    AddAndSave();
    game.Run("tap btnRelease\n wait 0.2\n tap btnOk\n tap btnCapture\n until dialog ~Failed 1\n tap btnOk");
    // The failed attempt must not use up the permission to release, or a second try would be
    // refused.
    EXPECT_TRUE(Db().IsParkReleaseDate());
    game.Run("tap btnCaptureCancel\n expect widgets.btnRelease true\n expect widgets.sliderH true");
}

// A base class of its own, because bases are built in the order they are listed: the service must
// be running before EditorScreen's constructor is given its address, and it is destroyed after the
// game. Inside, the folder comes before the service that stores its data there.
struct OwnService {
    TempDir folder;
    service::Service service{{.dataFolder = folder.Path("service")}};
};

class Publishing : protected OwnService, public EditorScreen {
protected:
    Publishing() : EditorScreen({.server = service.Address()}) {}
};

// Compares the red channel only. Reds of 10 and 20 against 13 and 19 give (3 + 1) / 2 = 2. The
// images must not be empty, and b needs at least as many pixels as a.
float MeanDifference(const Image& a, const Image& b) {
    float sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i].r - b.pixels[i].r);
    return sum / a.pixels.size();
}

TEST_F(Publishing, UploadsTheParkWithAPictureOfItAloneOnceADay) {
    AddAndSave();
    LookAt(kZero, 70, 25);
    game.Run(
        "tap btnRelease\n wait 0.2\n tap btnOk\n tap btnCapture\n key escape\n until dialog ~released 1\n "
        "tap btnOk");
    // Captured at once, while the controls are still hidden, as a square of the same size as the
    // uploaded picture.
    const Image bare = Renderer::Current().Capture().Cropped(280, 0, 720, 720).Scaled(512, 512);
    // The result was dismissed before the controls came back.
    game.Run("wait 1.5\n tap btnRelease\n expect dialog ~once");

    // A second player fetches the picture, so the test checks what the service hands out and not a
    // local copy.
    CloudPlayer visitor(service.Address(), kAnn);
    const std::string jpeg = visitor.Download(cloud::bucket::kImgPark, "p_" + Db().UserID + ".jpg").body;
    const Image picture = DecodeImage(Bytes(jpeg.begin(), jpeg.end())).value();
    // Must hold before the comparison, which walks both images with one index.
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(512, 512));
    EXPECT_LT(MeanDifference(picture, bare), 4);
    EXPECT_TRUE(Db().IsParkOpen);
    EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
}  // namespace tw
