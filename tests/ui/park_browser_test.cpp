/*
 * Tests the browser of other players' parks, the card of a single park and the visitor list
 * against a service run by the test itself. Parks are published to that service as other players
 * would do it, while visits are put straight into the game's own state. Scripts then open lists,
 * cards and parks, and the checks compare the widgets and Db() with what was published. Several
 * tests shut the service down halfway, to tell what the game has kept from what it must fetch
 * again.
 */
#include <atomic>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/image/image.hpp"
#include "engine/platform/game_data.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "net/cloud/featured_parks.hpp"
#include "online/connect.hpp"
#include "park/park_editor.hpp"
#include "service/service.hpp"
#include "skater/skater_edit.hpp"
#include "support/bot_tally.hpp"
#include "support/cloud_player.hpp"
#include "support/temp_dir.hpp"
#include "ui/screens_fixture.hpp"
#include "ui/ui_other_park.hpp"
#include "ui/ui_pop_go_park.hpp"

namespace tw {
namespace {

// A readable park of one object, hence the "expect objects 1" wherever it is visited.
const std::string kOneBox = R"({"idmg":3,"parkInfo":[{"a":0,"sx":100,"sy":100,"sz":100}]})";
// Ends in a newline, as kFailure does, so that further steps can be appended directly.
const std::string kOpenBrowser = "tap BtnMenu\n tap btnGoOther\n wait 0.5\n";
const std::string kFailure = "until dialog \"Failed to data connection.\" 1\n tap btnOk\n";

// The service and the clock it reads. This must be the first base of the fixture: the game is then
// built after the service, whose address it needs, and destroyed before it. The clock callback
// captures this, so the object must stay where it was built.
struct ClockedService {
    TempDir folder;
    // Atomic, so that a test may move the time while the service reads it from another thread.
    std::atomic<std::int64_t> nowMs = DateTime::FromNumber(kNoon)->UnixMilliseconds();
    // Optional, so that a test can take the service away with reset() and leave the game without a
    // server.
    std::optional<service::Service> service{
        std::in_place, service::ServiceSettings{.dataFolder = folder.Path("service"),
                                                .operatorFolder = game_data::Path(cloud::kOperatorFolder),
                                                .rates = service::Rates::Unbounded(),
                                                .clockMs = [this] { return nowMs.load(); }}};
};

/// A player who has declined multiplayer.
class ParkBrowser : protected ClockedService, public ScreensTest {
protected:
    ParkBrowser() : ScreensTest({.server = service->Address()}) { Db().IsAllowMO = -1; }

    UIOtherPark& Browser() const { return *Hub().uiOtherPark; }
    UIPopGoPark& Card() const { return *Hub().uiPopGoPark; }

    /// The later a park is published, the earlier it is listed.
    void Publish(const std::string& owner, const std::string& park, bool hasPicture) {
        CloudPlayer player(service->Address(), owner);
        player.Upload(cloud::bucket::kJsonPark, "pj_" + owner + ".json", park);
        const std::string picture(AsText(EncodeJpeg(Image(64, 64, kWhite))));
        if (hasPicture) player.Upload(cloud::bucket::kImgPark, "p_" + owner + ".jpg", picture);
        // Stamps rise by one with each call, kNoon + 1 and then kNoon + 2, so the park published
        // last is at index 0. A failed ASSERT leaves only this function, not the test that called
        // it.
        ASSERT_TRUE(player.Put(cloud::table::kParkNew, ParkRow(owner, kNoon + ++published_)).Ok());
    }

    // Brings a cell of the featured grid into view so that it can be tapped; the frame lets the
    // scrolling take effect. An index past the active cells throws.
    void ScrollToFeatured(int index) {
        const Widget& grid = Browser().goContentPick->Get<Widget>();
        dynamic_cast<ScrollView&>(*grid.Parent()).Reveal(*grid.ActiveChildren().at(index));
        game.Frame();
    }

    // The stamp is a date written as digits, from the year down to the milliseconds, and the shown
    // name is the first three characters of the visitor's ID.
    void AddVisit(const std::string& visitor, std::int64_t stamp, bool isOpen,
                  const std::string& wear = kSomeWear) {
        Db().Visitors.emplace_back(visitor, visitor.substr(0, 3), wear, kSomeTricks, 7, stamp, isOpen);
    }

private:
    int published_ = 0;
};

TEST_F(ParkBrowser, EveryFeaturedParkHasAPictureAndItsOwnerLandsTricksInIt) {
    std::set<std::string> looks;
    for (int i = 0; i < UIOtherPark::kPickCells; ++i) {
        game.Run(kOpenBrowser);
        const CloudParkPick park = Db().ListParkInfoPick.at(i);
        SCOPED_TRACE(park.OwnerDisplayName);
        EXPECT_TRUE(Browser().imgThmsPick[i]->texture);
        // The look must parse before it is put in the set, and insert() reports false for a look
        // seen before, so two owners dressed alike fail here.
        EXPECT_TRUE(Wear::Parse(park.OwnerWear) && looks.insert(park.OwnerWear).second);

        ScrollToFeatured(i);
        game.Run(fmt::format("tap thmPark[{}]\n tap btnGoPark\n until camera SKATE 1\n wait 0.5", i));
        EXPECT_EQ(Db().CurrentParkOwnerName, park.OwnerName);
        // Between 21 and 200 objects, and two skaters: the player and the owner, who is the second
        // in the list.
        game.Run(
            "expect mode OTHERPARK\n expect objects >20\n expect objects <201\n expect skaters.length 2");
        EXPECT_EQ(Db().Skaters[1]->skedi->numCurrentPerson, Wear::FromText(park.OwnerWear).Persons);

        // Watches in slices of 5 seconds and stops at the second landed trick, so 120 seconds are
        // spent only when the owner hardly lands any.
        int landed = 0;
        for (int seconds = 0; landed < 2 && seconds < 120; seconds += 5)
            landed += WatchBots(game, 5)[0].landed;
        EXPECT_GE(landed, 2);
    }
    EXPECT_EQ(game.Errors(), 0);
}

TEST_F(ParkBrowser, BackClosesTheCardThenTheBrowserAndGoingWhereOneIsOnlyClosesThem) {
    game.Run(kOpenBrowser + R"(
        tap thmPark[1]
        expect widgets.btnTabNew false
        key escape
        expect widgets.btnTabNew true
        key escape
        tap btnGoOther
        tap thmPark[1]
        tap btnGoPark
        until mode OTHERPARK 1)");
    // From here a download would fail, so going to the park where the player already is has to
    // work without one.
    service.reset();
    // The visitor list must not take over the closing of the browser.
    Db().SetLastRelease();
    game.Run("tap BtnMenu\n tap btnVisitor\n key escape\n tap btnGoOther\n tap thmPark[1]\n tap btnGoPark");
    game.Run("wait 0.2\n expect dialog \"\"\n expect camera SKATE\n expect widgets.btnTabNew false");
}

TEST_F(ParkBrowser, AParkWithoutAPictureHoldsNothingUpAndAnEmptyCellDoesNothing) {
    Publish(kBob, kOneBox, true);
    Publish(kAnn, kOneBox, false);
    game.Run(kOpenBrowser + "tap btnTabNew\n until dialog \"\" 1\n wait 0.2");
    // Ann published last and so comes first. The cells below rely on this: 0 has no picture, 1 has
    // one, and 2 is empty.
    ASSERT_EQ(Db().ListParkInfoNew.at(0).OwnerName, kAnn);
    EXPECT_FALSE(Browser().imgThms[0]->texture);
    EXPECT_TRUE(Browser().imgThms[1]->texture);

    game.Run("tap thmPark[2]\n expect widgets.btnGoPark false");
    game.Run("tap thmPark[0]\n tap btnGoPark\n until mode OTHERPARK 1\n expect objects 1");

    // A good list is kept for a while.
    service.reset();
    game.Run(kOpenBrowser + "tap btnTabNew\n wait 0.2\n expect dialog \"\"");
    EXPECT_TRUE(Browser().imgThms[1]->texture);
}

TEST_F(ParkBrowser, AFailedListOrDownloadOrAnUnreadableParkLeavesThePlayerAtHome) {
    // Valid JSON, but with a number where the list of objects belongs, so the download succeeds
    // and the reading fails.
    Publish(kAnn, R"({"parkInfo":7})", true);
    game.Run(kOpenBrowser + "tap btnTabNew\n until dialog \"\" 1\n tap thmPark[0]\n tap btnGoPark");
    game.Run("until widgets.btnOk true 1\n tap btnOk");

    service.reset();
    // Ends the keeping of the list fetched above; otherwise the tab would show it again and never
    // notice that the service is gone.
    Db().SetTimeUpdateParkList(false);
    game.Run("tap btnTabNew\n" + kFailure + "tap thmPark[0]\n expect widgets.btnGoPark false");
    // A failure is not kept: coming back to the tab asks again, and fails again.
    game.Run("tap btnTabPick\n tap btnTabNew\n" + kFailure);
    // The featured cards still open without the service, but their parks cannot be fetched, so the
    // player stays at home.
    game.Run("tap btnTabPick\n tap thmPark[0]\n tap btnGoPark\n" + kFailure + "expect mode MYPARK");
    EXPECT_NE(Db().CurrentParkOwnerName, kAnn);
    EXPECT_FALSE(Db().connect->visitCache);
}

TEST_F(ParkBrowser, AParkThatCannotBeReadLeavesThePlaceOfTheOneThere) {
    Publish(kAnn, kOneBox, true);
    // Published after Ann's and so listed before it: the good park is cell 1 and the unreadable
    // one cell 0.
    Publish(kBob, R"({"parkInfo":7})", true);
    game.Run(kOpenBrowser + "tap btnTabNew\n until dialog \"\" 1\n tap thmPark[1]\n tap btnGoPark");
    game.Run("until mode OTHERPARK 1\n expect objects 1");
    game.Run(kOpenBrowser + "tap btnTabNew\n tap thmPark[0]\n tap btnGoPark\n until widgets.btnOk true 1");
    game.Run("expect dialog \"This park could not be read.\"\n tap btnOk\n expect mode OTHERPARK");
    EXPECT_EQ(Db().CurrentParkOwnerName, kAnn);

    // As the return from a trick draw or a video puts the park back.
    ParkEditor& editor = *Hub().parkEditor;
    // Hiding the park and building it again shows which park data the editor holds. One object
    // means that it is still Ann's and that the failed reading did not replace it.
    editor.HidePark();
    EXPECT_TRUE(editor.AppearPark());
    game.Run("expect objects 1");
}

TEST_F(ParkBrowser, TheOwnCardAsksBeforeGoingHomeOnlyFromAnotherPark) {
    Db().SetLastRelease();
    // A visit under the player's own ID, whose bar in the list opens the player's own card.
    AddVisit(Db().UserID, kNoon, true);
    const std::string goByOwnCard = "tap BtnMenu\n tap btnVisitor\n tap VisitorBar[0]\n tap btnGoPark\n";
    // At home the card leads back to riding without a question. The same steps from another park,
    // below, must ask first.
    game.Run(goByOwnCard + "expect camera SKATE\n expect dialog \"\"");
    game.Run(kOpenBrowser + "tap thmPark[0]\n tap btnGoPark\n until mode OTHERPARK 1");
    game.Run(goByOwnCard + "expect dialog ~MyPark\n tap btnYes\n expect mode MYPARK");
    EXPECT_EQ(Db().CurrentParkOwnerName, Db().UserID);
}

TEST_F(ParkBrowser, TheThirdTabLeadsToTheAmusementPark) {
    game.Run(kOpenBrowser + R"(
        tap btnTabToll
        tap btnAmusementPark
        until scene AmusementPark 1
        expect mode TOLL
        expect errors 0)");
}

using VisitorList = ParkBrowser;

TEST_F(VisitorList, ShowsALastCalendarMonthOnceTheParkIsPublished) {
    // A calendar month before 31 March falls on 28 February, the last day of that month, at the
    // same hour. So the visit at 12:01 is still listed and the one at 11:59 is not.
    nowMs = DateTime::FromNumber(20260331120000000)->UnixMilliseconds();
    // Restarted after the clock is moved, so that the game starts out with the new time.
    game.Restart();
    AddVisit(kAnn, 20260228120100000, false);
    AddVisit(kBob, 20260228115900000, true);
    game.Run(
        "tap BtnMenu\n tap btnVisitor\n expect texts.txCloseA ~release\n expect widgets.VisitorBar[0] false");

    // Until now the list only asked for a release and showed no bar, although both visits were
    // there.
    Db().SetLastRelease();
    // One bar is left, and its visit was added with isOpen false, so the card opens without a way
    // to the park.
    game.Run(R"(
        key escape
        tap btnVisitor
        expect widgets.VisitorBar[1] false
        tap VisitorBar[0]
        expect widgets.btnGoPark false
        key escape
        expect widgets.VisitorBar[0] true)");
    EXPECT_EQ(Card().currentUserName, kAnn);
}

TEST_F(VisitorList, ALatePictureStaysOffTheNextCardAndALeftVisitIsWritten) {
    Publish(kAnn, kOneBox, true);
    Publish(kBob, kOneBox, false);
    Db().SetLastRelease();
    AddVisit(kAnn, kNoon, true);
    AddVisit(kBob, kNoon, true);
    // No frame runs between the two calls, so Bob's card takes over before Ann's picture can
    // arrive. Bob has none, and a texture on the card could only be hers.
    for (const std::string& owner : {kAnn, kBob})
        Card().ShowPopup(true, owner, "", kSomeWear, kSomeTricks, nullptr);
    game.Wait(0.2);
    EXPECT_FALSE(Card().imgPark->texture);
    Card().ToPopClose();

    // Opened by itself, Ann's card does get its picture, so the empty card above was not due to a
    // missing upload.
    game.Run("tap BtnMenu\n tap btnVisitor\n tap VisitorBar[0]\n wait 0.2");
    EXPECT_TRUE(Card().imgPark->texture);
    game.Run("tap btnGoPark\n until camera SKATE 1");
    // Going on to Bob's park ends the visit to Ann's; the short wait leaves time for it to be
    // written.
    game.Run(
        "tap BtnMenu\n tap btnVisitor\n tap VisitorBar[1]\n tap btnGoPark\n until camera SKATE 1\n wait 0.1");
    EXPECT_EQ(Db().CurrentParkOwnerName, kBob);
    // Read back from the service as Ann: exactly one row, so the visit was neither lost nor
    // written twice.
    EXPECT_THAT(CloudPlayer(service->Address(), kAnn).Read({cloud::table::kVisit, kAnn}).rows,
                testing::SizeIs(1));
}

}  // namespace
}  // namespace tw
