/*
 * Dresses the skater through the look editor and checks prices, unlocks and the textures that are
 * kept, mainly around leaving unpaid, failing to save and outfits that hide part of themselves.
 * LookEditor opens the editor in its constructor, and Open() moves between categories. The last
 * test uses the plain screen fixture to check the thumbnail of a video slot.
 */
#include "ui/ui_edit_skater.hpp"

#include "engine/image/image.hpp"
#include "engine/platform/files.hpp"
#include "replay/picture_controller.hpp"
#include "skater/skater.hpp"
#include "skater/skater_edit.hpp"
#include "support/full_disk.hpp"
#include "ui/avater.hpp"
#include "ui/screens_fixture.hpp"

namespace tw {
namespace {

using enum UIEditSkater::Category;

class LookEditor : public ScreensTest {
protected:
    LookEditor() { game.Run("tap BtnMenu\n tap btnEditSkater"); }

    // While the thumbnails of one category are open, the back key has to close them before another
    // category can be tapped.
    void Open(int category) {
        if (Editor().IsThmActive()) game.Run("key escape");
        game.Tap("btnsWearSelect[" + std::to_string(category) + "]");
    }

    UIEditSkater& Editor() { return *Hub().uiEditSkater; }
    SkaterEdit& Look() { return *game.OwnSkater().skedi; }
};

// The price follows what shows: 300 for one top, 600 once btnsType[1] shows both, and 300 again
// with btnsType[0]. In the end both are bought, and 700 - 600 leaves 100 coins.
TEST_F(LookEditor, ALockedShirtIsPaidForOnlyWhileItShowsUnderOuterWear) {
    Db().CurrentCoin = 700;
    Open(kTops);
    game.Run(R"(tap btnsTex[3]
                tap btnsTex[9]
                expect texts.txCheckNum "300"
                tap btnsType[1]
                expect texts.txCheckNum "600"
                tap btnsType[0]
                expect texts.txCheckNum "300"
                tap btnsType[2]
                tap btnInnerSelector
                expect texts.txCheckNum "300"
                tap btnsTex[9]
                tap BtnCheck
                tap btnYes
                expect coin 100)");
    EXPECT_TRUE(Db().ClothUnlocks[kTops][3] && Db().ClothUnlocks[kTops][9]);
    EXPECT_FALSE(Look().avater->IsWearingUnlock());
}

TEST_F(LookEditor, LeavingUnpaidUndoesFreeChangesTooAndTheyCanBeChosenAgain) {
    Open(kPants);
    game.Run("tap btnsTex[1]");
    Open(kTops);
    game.Run("tap btnsTex[3]\n tap btnsTex[9]\n tap btnsType[1]");
    Open(kPersons);
    game.Run("tap btnsTex[1]\n expect dialog ~cannot\n tap btnOk\n key escape\n key escape\n tap btnYes");
    // Stores what the avatar wears now, so that the values read next tell whether leaving has
    // really undone both the free trousers and the unpaid tops.
    Look().avater->ReserveTextures();
    EXPECT_EQ(Db().Textures.TexPants, 2);
    EXPECT_EQ(Db().Textures.TexTops, 1);

    game.Tap("btnEditSkater");
    Open(kPants);
    game.Run("tap btnsTex[1]\n expect widgets.BtnCheck !true");
    EXPECT_EQ(Look().avater->numCurrentTexPants, 1);
    Open(kDecks);
    game.Run("tap btnsTex[1]\n tap BtnCheck\n tap btnYes");
    // Paying for the deck must not also unlock the shirt that was tried on earlier and given up.
    EXPECT_FALSE(Db().ClothUnlocks[kTops][3]);
}

// While the mascot is worn, a category such as button 1 is hidden and the deck's stays. Going back
// to person 0 takes away BtnCheck, since nothing is left to pay for.
TEST_F(LookEditor, AMascotOffersOnlyBodyAndDeckAndCanBeSwappedUnpaid) {
    Open(kPersons);
    game.Run(R"(tap btnsTex[2]
                expect texts.txCheckNum "600"
                expect widgets.btnsColor[5] !true
                key escape
                expect widgets.btnsWearSelect[1] !true
                expect widgets.btnsWearSelect[5] true
                tap btnsWearSelect[0]
                tap btnsTex[0]
                expect widgets.BtnCheck !true
                expect errors 0)");
}

TEST_F(LookEditor, APurchaseThatCannotBeSavedIsNotMade) {
    Open(kShoes);
    game.Run("tap btnsTex[7]\n tap BtnCheck");
    {
        // Only the confirmation meets the full disk. Coins and unlock must stay as they were, and
        // BtnCheck must still be there for another try.
        const FullDisk disk;
        game.Tap("btnYes");
    }
    game.Run("expect dialog !\"\"\n tap btnOk\n expect coin 300\n expect widgets.BtnCheck true");
    EXPECT_FALSE(Db().ClothUnlocks[kShoes][7]);
    // The restart reads the data from disk again, which proves that nothing of the failed purchase
    // was written.
    game.Restart();
    EXPECT_FALSE(Db().ClothUnlocks[kShoes][7]);
}

// A new colour of trousers requests no picture on leaving, but a new colour in the kHeads category
// does.
TEST_F(LookEditor, OnlyAChangeOfFaceIsPhotographed) {
    Open(kPants);
    game.Run("tap btnsColor[1]\n key escape\n key escape");
    EXPECT_FALSE(Hub().onCapture);
    game.Tap("btnEditSkater");
    Open(kHeads);
    game.Run("tap btnsColor[3]\n key escape\n key escape");
    EXPECT_TRUE(Hub().onCapture);
    game.Run("wait 1\n expect errors 0");
}

using Pictures = ScreensTest;

TEST_F(Pictures, AVideoSlotGetsASquareJpeg) {
    Db().SelectVideoSlot = 2;
    Hub().pictureController->TakeVideo();
    // One frame has to be enough to write the picture, because the file is read right after it.
    // Slot 2 gives the name v2.jpg.
    game.Frame();
    const std::string file = files::Read(game.DataFolder() + "/v2.jpg");
    const Image picture = DecodeImage(Bytes(file.begin(), file.end())).value();
    EXPECT_EQ(picture.width, 256);
    EXPECT_EQ(picture.height, 256);
}

}  // namespace
}  // namespace tw
